/*
 * Asks the user for a directory with the shell folder browser and returns its file-system path, or
 * an empty string when COM, the dialog or the path conversion fails.
 */
#include "ui/folder_picker.h"

#include <shlobj.h>

#include "base/com_ptr.h"

std::wstring pickFolder(HWND owner, const std::wstring& title) {
    // The new dialog style needs an apartment-threaded COM on this thread.
    Base::ComApartment apartment;
    if (!apartment.ok()) return {};
    BROWSEINFOW info = {};
    info.hwndOwner = owner;
    info.lpszTitle = title.c_str();
    info.ulFlags = BIF_NEWDIALOGSTYLE | BIF_EDITBOX | BIF_STATUSTEXT;
    Base::UniqueCoTaskMem<ITEMIDLIST> chosen(::SHBrowseForFolderW(&info));
    if (!chosen) return {};
    wchar_t path[MAX_PATH] = {};
    if (!::SHGetPathFromIDListW(chosen.get(), path)) return {};
    return path;
}
