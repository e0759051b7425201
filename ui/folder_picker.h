// The folder browser the pages open to choose a directory.
#pragma once

#include <windows.h>

#include <string>

// The folder browser (new style, with an edit box and a status line) titled `title`; the chosen
// file-system path, empty when the user cancels or picks something that is not a folder on disk.
std::wstring pickFolder(HWND owner, const std::wstring& title);
