#include <windows.h>

#include <string>

#include "app/setup_app.h"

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
    CsetupApp app(argumentText());
    // The exit code of the road that ended here; the pages end the process with their own.
    return app.InitInstance();
}
