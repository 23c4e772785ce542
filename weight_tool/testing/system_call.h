// A system call's own entry, for a test program's answer that takes over the import the program's
// code calls it through. Found through ntdll, so that GetProcAddress too can be answered.
#pragma once

#ifdef _WIN32
#include <windows.h>
#include <winternl.h>

#include <cstring>

extern "C" NTSTATUS NTAPI LdrGetProcedureAddress(HMODULE module, const ANSI_STRING* name, ULONG ordinal,
                                                 void** address);

namespace paxtrim {

template <typename Call>
Call SystemCall(const wchar_t* module, const char* name) {
  ANSI_STRING text;
  text.Length = static_cast<USHORT>(std::strlen(name));
  text.MaximumLength = static_cast<USHORT>(text.Length + 1);
  text.Buffer = const_cast<char*>(name);
  void* address = nullptr;
  LdrGetProcedureAddress(GetModuleHandleW(module), &text, 0, &address);
  return reinterpret_cast<Call>(address);
}

}  // namespace paxtrim
#endif
