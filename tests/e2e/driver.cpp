#include "driver.h"

#include <cstdlib>
#include <fstream>

#include "base/text.h"

namespace E2E {

std::string setupExePath() {
    const char* path = std::getenv("SETUP_EXE");
    std::string text = path ? path : "";
    for (char& c : text)
        if (c == '/') c = '\\';
    if (!text.empty() && text[0] == '\\') text = "Z:" + text;
    return text;
}

SetupProcess::SetupProcess(const std::string& arguments, const std::string& exePath) {
    std::wstring commandLine = L"\"" + Base::toWide(exePath) + L"\"";
    if (!arguments.empty()) commandLine += L" " + Base::toWide(arguments);
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION info = {};
    if (CreateProcessW(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info)) {
        process_.reset(info.hProcess);
        CloseHandle(info.hThread);
        pid_ = info.dwProcessId;
    }
}

SetupProcess::~SetupProcess() {
    if (running()) {
        TerminateProcess(process_.get(), 1);
        WaitForSingleObject(process_.get(), 5000);
    }
}

DWORD SetupProcess::waitForExit(DWORD timeoutMs) {
    if (!process_) return STILL_ACTIVE;
    if (WaitForSingleObject(process_.get(), timeoutMs) != WAIT_OBJECT_0) return STILL_ACTIVE;
    DWORD code = 0;
    GetExitCodeProcess(process_.get(), &code);
    return code;
}

bool SetupProcess::running() const {
    return process_ && WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT;
}

namespace {
struct EnumState {
    DWORD pid;
    const wchar_t* windowClass;
    std::vector<HWND> found;
};

BOOL CALLBACK collectWindow(HWND window, LPARAM param) {
    auto* state = reinterpret_cast<EnumState*>(param);
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    if (pid != state->pid || !IsWindowVisible(window)) return TRUE;
    if (state->windowClass) {
        wchar_t cls[64] = {};
        GetClassNameW(window, cls, 64);
        if (wcscmp(cls, state->windowClass) != 0) return TRUE;
    }
    state->found.push_back(window);
    return TRUE;
}
}  // namespace

std::vector<HWND> SetupProcess::topWindows(const wchar_t* windowClass) const {
    EnumState state{pid_, windowClass, {}};
    EnumWindows(collectWindow, reinterpret_cast<LPARAM>(&state));
    return state.found;
}

HWND SetupProcess::waitForWindow(const std::wstring& title, DWORD timeoutMs) const {
    for (DWORD waited = 0; waited <= timeoutMs; waited += 100) {
        for (HWND window : topWindows())
            if (title.empty() || windowText(window).find(title) != std::wstring::npos) return window;
        if (!running()) return nullptr;
        Sleep(100);
    }
    return nullptr;
}

std::wstring windowText(HWND window) {
    wchar_t buffer[4096] = {};
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, 4096, reinterpret_cast<LPARAM>(buffer), SMTO_ABORTIFHUNG, 2000, &copied);
    return buffer;
}

std::vector<std::wstring> childTexts(HWND window) {
    std::vector<std::wstring> texts;
    for (HWND c = GetWindow(window, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) texts.push_back(windowText(c));
    return texts;
}

void click(HWND button) { PostMessageW(button, BM_CLICK, 0, 0); }

HWND child(HWND parent, int controlId) { return GetDlgItem(parent, controlId); }

bool captureWindow(HWND window, const std::string& bmpPath) {
    RECT rect;
    if (!GetClientRect(window, &rect)) return false;
    int width = rect.right - rect.left, height = rect.bottom - rect.top;
    if (width <= 0 || height <= 0) return false;
    HDC windowDc = GetDC(window);
    HDC memoryDc = CreateCompatibleDC(windowDc);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(windowDc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memoryDc, bitmap);
    // PrintWindow renders the window even when something covers it.
    if (!PrintWindow(window, memoryDc, PW_CLIENTONLY)) BitBlt(memoryDc, 0, 0, width, height, windowDc, 0, 0, SRCCOPY);
    GdiFlush();
    DWORD stride = ((width * 3 + 3) / 4) * 4;
    DWORD imageSize = stride * height;
    BITMAPFILEHEADER file = {};
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof(file) + sizeof(info.bmiHeader);
    file.bfSize = file.bfOffBits + imageSize;
    info.bmiHeader.biSizeImage = imageSize;
    std::ofstream out(Base::toWide(bmpPath).c_str(), std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof(file));
    out.write(reinterpret_cast<const char*>(&info.bmiHeader), sizeof(info.bmiHeader));
    out.write(static_cast<const char*>(bits), imageSize);
    SelectObject(memoryDc, old);
    DeleteObject(bitmap);
    DeleteDC(memoryDc);
    ReleaseDC(window, windowDc);
    return static_cast<bool>(out);
}

}  // namespace E2E
