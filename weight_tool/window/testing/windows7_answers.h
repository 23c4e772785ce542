// The loader's calls answered as Windows 7 SP1 without update KB2533623 answers them, for the
// test program's own code, while `asWindows7` is on: there is no SetDefaultDllDirectories (nor
// the rest of that update), LoadLibraryEx refuses the search flags it brought, and a load by a
// name alone leaves the working folder out once SetDllDirectoryW(L"") was called, which Wine
// does not.
#pragma once

namespace paxtrim::window::windows7_answers {

extern bool asWindows7;

}  // namespace paxtrim::window::windows7_answers
