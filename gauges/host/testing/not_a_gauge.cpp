// A DLL that is no gauge module: it exports neither Linkage nor ImportTable.
extern "C" __declspec(dllexport) int Answer() { return 42; }
