#include <windows.h>

#include <string>

#include "app/setup_app.h"
#include "base/system_library.h"

namespace {
// The text after the program name, as one untokenised string.
std::wstring argumentText() {
    const wchar_t* p = GetCommandLineW();
    if (*p == L'"') {
        ++p;
        while (*p && *p != L'"') ++p;
        if (*p == L'"') ++p;
    } else {
        while (*p && *p != L' ' && *p != L'\t') ++p;
    }
    while (*p == L' ' || *p == L'\t') ++p;
    return p;
}
}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    // Before anything else: no library is looked for beside setup.exe or in the current folder.
    Base::restrictLibrarySearch();
    CsetupApp app(argumentText());
    // The exit code of the road that ended here; the pages end the process with their own.
    return app.InitInstance();
}
