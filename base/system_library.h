// Libraries this process loads at run time come from the system folder by full path, never by
// search: a planted "dbghelp.dll" beside setup.exe or in the folder it was started from is never
// mapped into this (elevated) process.
#pragma once

#include <windows.h>

namespace Base {

// Restricts the loader's search for everything loaded later (also by system code on our behalf)
// to the system folder. Called first thing in wWinMain.
void restrictLibrarySearch();

// Loads `name` (a file name such as L"dbghelp.dll") from the system folder; nullptr when missing.
// The caller owns the handle (Base::UniqueLibrary).
HMODULE loadSystemLibrary(const wchar_t* name);

}  // namespace Base
