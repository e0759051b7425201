// Directory choices of the start page: what a folder picked in the browser (ui/folder_picker.h)
// stands for, the free space of a path's drive, and the clearing of a directory the user agreed to empty.
#pragma once

#include <windows.h>

#include <string>

// Free space each of the program and database drives must offer.
constexpr int kRequiredFreeMB = 3072;

// The base a picked folder stands for: a trailing "\" dropped, then a trailing "\" + `suffix`
// (the part the page appends itself) dropped, so that base + "\" + suffix never doubles either.
std::wstring browseBase(const std::wstring& picked, const std::wstring& suffix);

// Free megabytes (Base::freeMegabytes) of the drive "X:\" named by the path's first character;
// 0 when unreadable.
int driveFreeMegabytes(const std::wstring& path);
bool hasRequiredSpace(int freeMB);

// Deletes everything inside `directory` and keeps the directory; true when it is empty afterwards.
bool clearDirectory(const std::string& directory);
