/*
 * Drives the setup program from the outside for the end-to-end tests. SetupProcess starts or
 * adopts a process and polls its visible top-level windows until a page with the wanted control
 * ids, title or client size appears, giving up early once the process has exited. Free helpers
 * then read and operate that page's controls with posted messages, capture its pixels to BMP or
 * PNG, and read the install log. The setupWith* and setupAsProduct helpers build patched copies of
 * setup.exe with replaced resources. The marker helpers list and clear the files the test payloads
 * leave behind. Every wait passes its timeout through scaledTimeout except SetupProcess::child.
 */
#include "driver.h"

#include <tlhelp32.h>

#include "test_support.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "base/file_utils.h"

#include "base/text.h"
#include "base/unique_handle.h"
#include "control_ids.h"
#include "foundation/install_log.h"

namespace E2E {

std::string setupExePath() { return windowsPathFromEnv("SETUP_EXE"); }

// An unset variable gives an empty path rather than a null pointer.
std::string windowsPathFromEnv(const char* variable) {
    const char* path = std::getenv(variable);
    return windowsPath(path ? path : "");
}

// Turns a Unix path into the Windows form under the Z: drive, for example "/home/ci/setup.exe"
// becomes "Z:\home\ci\setup.exe"; a relative path only has its slashes flipped.
std::string windowsPath(const std::string& unixPath) {
    std::string text = unixPath;
    for (char& c : text)
        if (c == '/') c = '\\';
    if (!text.empty() && text[0] == '\\') text = "Z:" + text;
    return text;
}

// Stretches a timeout by the whole factor in SETUP_E2E_TIME_SCALE, which is read once per process;
// a missing, non-numeric or smaller-than-2 value means 1. With scale 3, 500 ms becomes 1500 ms.
// INFINITE passes through unchanged, and a product that would reach INFINITE is held at INFINITE -
// 1, so a finite wait never turns endless.
DWORD scaledTimeout(DWORD timeoutMs) {
    static const DWORD scale = [] {
        const char* text = std::getenv("SETUP_E2E_TIME_SCALE");
        const int value = text ? std::atoi(text) : 1;
        return static_cast<DWORD>(value > 1 ? value : 1);
    }();
    if (timeoutMs == INFINITE) return timeoutMs;
    const unsigned long long stretched = static_cast<unsigned long long>(timeoutMs) * scale;
    return stretched < INFINITE ? static_cast<DWORD>(stretched) : INFINITE - 1;
}

// Quotes the executable path so that folders with spaces work, then appends the arguments
// unquoted. Only the process handle and id are kept: the thread handle is closed at once. When
// CreateProcessW fails, process_ stays empty.
SetupProcess::SetupProcess(const std::string& arguments, const std::string& exePath) {
    std::wstring commandLine = L"\"" + Base::toWide(exePath) + L"\"";
    if (!arguments.empty()) commandLine += L" " + Base::toWide(arguments);
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION info = {};
    const BOOL created =
        CreateProcessW(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info);
    if (created) {
        process_.reset(info.hProcess);
        CloseHandle(info.hThread);
        pid_ = info.dwProcessId;
    }
}

// Polls every 100 ms for a visible top-level window of this process that holds every listed
// control. Returns nullptr on timeout, or as soon as the process has exited. The loop counts
// sleeps rather than clock time, so slow enumeration lengthens the real wait.
HWND SetupProcess::waitForControls(const std::vector<int>& controlIds, DWORD timeoutMs) const {
    timeoutMs = scaledTimeout(timeoutMs);
    for (DWORD waited = 0; waited <= timeoutMs; waited += 100) {
        for (HWND window : topWindows())
            if (hasControls(window, controlIds) && IsWindowVisible(window)) return window;
        if (!running()) return nullptr;
        Sleep(100);
    }
    return nullptr;
}

// A setup still running when its test ends is killed with exit code 1, and the destructor waits up
// to 5 s so that it does not outlive the test.
SetupProcess::~SetupProcess() {
    if (running()) {
        TerminateProcess(process_.get(), 1);
        WaitForSingleObject(process_.get(), 5000);
    }
}

// Returns STILL_ACTIVE both when nothing was started and when the wait times out, so a caller
// cannot tell either case from a real exit code of 259.
DWORD SetupProcess::waitForExit(DWORD timeoutMs) {
    if (!process_) return STILL_ACTIVE;
    if (WaitForSingleObject(process_.get(), scaledTimeout(timeoutMs)) != WAIT_OBJECT_0) return STILL_ACTIVE;
    DWORD code = 0;
    GetExitCodeProcess(process_.get(), &code);
    return code;
}

// Adopts the first process it can open whose parent id is this process's id, taking a fresh
// snapshot every 100 ms. A process reporting itself as its own parent is skipped. The rights
// requested are enough to wait on, query and terminate the child. The timeout is not scaled, and
// failure gives a SetupProcess with no handle and id 0.
SetupProcess SetupProcess::child(DWORD timeoutMs) const {
    for (DWORD waited = 0; waited <= timeoutMs; waited += 100) {
        Base::UniqueHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
        PROCESSENTRY32W entry = {};
        entry.dwSize = sizeof(entry);
        for (BOOL more = snapshot && Process32FirstW(snapshot.get(), &entry); more;
             more = Process32NextW(snapshot.get(), &entry)) {
            if (entry.th32ParentProcessID != pid_ || entry.th32ProcessID == pid_) continue;
            Base::UniqueHandle process(OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION | PROCESS_TERMINATE,
                                                   FALSE, entry.th32ProcessID));
            if (process) return SetupProcess(std::move(process), entry.th32ProcessID);
        }
        Sleep(100);
    }
    return SetupProcess(Base::UniqueHandle(), 0);
}

// A readable state for failure messages: "not started", "running", or "ended with <code>".
std::string SetupProcess::outcome() const {
    if (!process_) return "not started";
    DWORD code = STILL_ACTIVE;
    if (running() || !GetExitCodeProcess(process_.get(), &code)) return "running";
    return "ended with " + std::to_string(code);
}

// A zero wait that times out means the process is still alive.
bool SetupProcess::running() const { return process_ && WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT; }

namespace {
// Carried through EnumWindows: the owning process to match, an optional exact class name, and the
// matches in enumeration order.
struct EnumState {
    DWORD pid;
    const wchar_t* windowClass;
    std::vector<HWND> found;
};

// Keeps visible windows of the wanted process and, when a class is given, only those whose class
// name equals it. The name is read into 64 characters, so longer class names are cut off. Always
// returns TRUE so that enumeration covers every top-level window.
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

// Matches on a substring of the window text. An empty title takes the first visible top-level
// window of the process.
HWND SetupProcess::waitForWindow(const std::wstring& title, DWORD timeoutMs) const {
    timeoutMs = scaledTimeout(timeoutMs);
    for (DWORD waited = 0; waited <= timeoutMs; waited += 100) {
        for (HWND window : topWindows())
            if (title.empty() || windowText(window).find(title) != std::wstring::npos) return window;
        if (!running()) return nullptr;
        Sleep(100);
    }
    return nullptr;
}

// Same polling as the title form but every 50 ms, with any predicate; it stops early when the
// process exits.
HWND SetupProcess::waitForWindow(const std::function<bool(HWND)>& match, DWORD timeoutMs) const {
    timeoutMs = scaledTimeout(timeoutMs);
    for (DWORD waited = 0; waited <= timeoutMs; waited += 50) {
        for (HWND window : topWindows())
            if (match(window)) return window;
        if (!running()) return nullptr;
        Sleep(50);
    }
    return nullptr;
}

// A page is recognised by its exact client size plus the presence of its controls, which tells
// apart pages that share ids.
HWND SetupProcess::waitForPage(SIZE size, const std::vector<int>& controlIds, DWORD timeoutMs) const {
    return waitForWindow(
        [&](HWND window) {
            SIZE actual = clientSize(window);
            return actual.cx == size.cx && actual.cy == size.cy && hasControls(window, controlIds);
        },
        timeoutMs);
}

// SendMessageTimeoutW with SMTO_ABORTIFHUNG keeps a hung window from blocking the test for more
// than 2 s. The text is limited to 4095 characters, and a failed send returns an empty string.
std::wstring windowText(HWND window) {
    wchar_t buffer[4096] = {};
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, 4096, reinterpret_cast<LPARAM>(buffer), SMTO_ABORTIFHUNG, 2000, &copied);
    return buffer;
}

// Only direct children, in z-order; grandchildren are not visited.
std::vector<std::wstring> childTexts(HWND window) {
    std::vector<std::wstring> texts;
    for (HWND c = GetWindow(window, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) texts.push_back(windowText(c));
    return texts;
}

// Posted rather than sent, so the click takes effect asynchronously; callers wait for its result,
// as with waitUntil on a check state.
void click(HWND button) { PostMessageW(button, BM_CLICK, 0, 0); }

HWND child(HWND parent, int controlId) { return GetDlgItem(parent, controlId); }

// Writes a 24-bit BMP of the client area. A positive biHeight keeps the rows bottom-up, matching
// BMP file order, so the DIB bits are written unchanged. When PrintWindow fails, it falls back to
// copying from the window DC, which shows whatever covers the window. Returns whether every write
// succeeded.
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
    // BMP rows are padded to 4 bytes: a 101-pixel row of 303 bytes takes 304.
    DWORD stride = ((width * 3 + 3) / 4) * 4;
    DWORD imageSize = stride * height;
    BITMAPFILEHEADER file = {};
    // The "BM" signature read as a little-endian WORD.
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

SIZE clientSize(HWND window) {
    RECT rect = {};
    GetClientRect(window, &rect);
    return SIZE{rect.right - rect.left, rect.bottom - rect.top};
}

// An empty id list is satisfied by any window.
bool hasControls(HWND window, const std::vector<int>& controlIds) {
    for (int id : controlIds)
        if (!GetDlgItem(window, id)) return false;
    return true;
}

bool clickControl(HWND page, int controlId) {
    HWND control = GetDlgItem(page, controlId);
    if (!control) return false;
    click(control);
    return true;
}

// Returns a BST_* value; result starts at 0, so a send that fails or a missing control reads as
// BST_UNCHECKED.
int checkState(HWND page, int controlId) {
    DWORD_PTR result = 0;
    SendMessageTimeoutW(GetDlgItem(page, controlId), BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, 2000, &result);
    return static_cast<int>(result);
}

bool controlVisible(HWND page, int controlId) {
    HWND control = GetDlgItem(page, controlId);
    return control && IsWindowVisible(control);
}

bool controlEnabled(HWND page, int controlId) {
    HWND control = GetDlgItem(page, controlId);
    return control && IsWindowEnabled(control);
}

std::wstring controlText(HWND page, int controlId) { return windowText(GetDlgItem(page, controlId)); }

// Posts the key straight to the window's queue instead of real keyboard input. The lParam carries
// a repeat count of 1 and the scan code in bits 16–23; key-up also sets bit 30 (previously down)
// and bit 31 (being released).
void pressKey(HWND window, UINT virtualKey) {
    UINT scan = MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC);
    PostMessageW(window, WM_KEYDOWN, virtualKey, 1 | (scan << 16));
    PostMessageW(window, WM_KEYUP, virtualKey, 1 | (scan << 16) | (1u << 30) | (1u << 31));
}

// The control's screen rectangle mapped into the page's client coordinates; both corners are
// converted as two POINTs. A missing control gives an all-zero rect.
RECT controlRect(HWND page, int controlId) {
    RECT rect = {};
    HWND control = GetDlgItem(page, controlId);
    if (!control) return rect;
    GetWindowRect(control, &rect);
    MapWindowPoints(HWND_DESKTOP, page, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// Counts pixels of the area, clipped to the image, whose red, green and blue bytes each lie within
// `tolerance` of `colour`. Colours are 0x00RRGGBB as captureClient stores them, which the shifts
// 16, 8 and 0 pick apart.
int pixelsNear(const Image& image, const RECT& area, uint32_t colour, int tolerance) {
    auto within = [tolerance](uint32_t a, uint32_t b, int shift) {
        return std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) <= tolerance;
    };
    int count = 0;
    for (int y = std::max(0L, area.top); y < std::min(static_cast<LONG>(image.height), area.bottom); ++y)
        for (int x = std::max(0L, area.left); x < std::min(static_cast<LONG>(image.width), area.right); ++x) {
            const uint32_t pixel = image.at(x, y);
            if (within(pixel, colour, 16) && within(pixel, colour, 8) && within(pixel, colour, 0)) ++count;
        }
    return count;
}

// The focus is looked up on the GUI thread that owns the page, so it works for another process's
// window; nullptr when there is no focus or the query fails.
HWND focusedControl(HWND page) {
    GUITHREADINFO info = {};
    info.cbSize = sizeof(info);
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(page, nullptr), &info)) return nullptr;
    return info.hwndFocus;
}

bool pressKeyOnFocus(HWND page, UINT virtualKey) {
    HWND focus = focusedControl(page);
    if (!focus) return false;
    pressKey(focus, virtualKey);
    return true;
}

// Presses Tab up to 40 times until the control has focus. Before the first press it waits 200 ms;
// after each press it waits up to 1 s. Each Tab goes to the current focus, or to the page when
// nothing has focus.
bool tabTo(HWND page, int controlId) {
    HWND target = GetDlgItem(page, controlId);
    if (!target) return false;
    for (int presses = 0; presses < 40; ++presses) {
        if (waitUntil([&] { return focusedControl(page) == target; }, presses == 0 ? 200 : 1000)) return true;
        HWND focus = focusedControl(page);
        pressKey(focus ? focus : page, VK_TAB);
    }
    return focusedControl(page) == target;
}

// Tries every usual way to close a window: Enter, Alt+F4 (bit 29 marks Alt as held), WM_CLOSE and
// the system menu's Close. All are posted, so this returns before any of them is handled.
void tryToEnd(HWND window) {
    pressKey(window, VK_RETURN);
    constexpr LPARAM kAltDown = 1 << 29;
    const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyW(VK_F4, MAPVK_VK_TO_VSC)) << 16;
    PostMessageW(window, WM_SYSKEYDOWN, VK_F4, 1 | scan | kAltDown);
    PostMessageW(window, WM_SYSKEYUP, VK_F4, 1 | scan | kAltDown | (1u << 30) | (1u << 31));
    PostMessageW(window, WM_CLOSE, 0, 0);
    PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
}

// True means the page and its process survived every attempt to close them.
bool pageOutlastsEndings(const SetupProcess& process, HWND page) {
    tryToEnd(page);
    Sleep(1000);  // a page that ends hides at once; the process would go soon after
    return IsWindow(page) && IsWindowVisible(page) && process.running();
}

// A message box is the 360×200 client page that has both a message area and the close button. The
// text is read before the click, since the box closes. An empty string means no box appeared
// within the timeout.
std::wstring answerMessageBox(const SetupProcess& process, int buttonId, DWORD timeoutMs) {
    HWND box = process.waitForPage(SIZE{360, 200}, {kMessageArea, kCloseButton}, timeoutMs);
    if (!box) return L"";
    std::wstring message = controlText(box, kMessageArea);
    clickControl(box, buttonId);
    return message;
}

// Checks every 50 ms and once more after the timeout, so even a zero timeout evaluates the
// condition once.
bool waitUntil(const std::function<bool()>& condition, DWORD timeoutMs) {
    timeoutMs = scaledTimeout(timeoutMs);
    for (DWORD waited = 0; waited < timeoutMs; waited += 50) {
        if (condition()) return true;
        Sleep(50);
    }
    return condition();
}

// Reads the log file named for today's local date; it gives no lines when the file cannot be read.
std::vector<std::string> todaysLogLines() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return TestSupport::splitLines(
        TestSupport::readFile("C:\\users\\Public\\Zelvanthor\\install_log\\" + SetUp::CInstallLog::fileNameFor(now)));
}

// Counts lines from index `from` on that hold both the bracketed operation tag and the text.
// Passing an earlier line count counts only entries written since then.
size_t countLogLines(const std::vector<std::string>& lines, const std::string& operation, const std::string& text,
                     size_t from) {
    size_t count = 0;
    for (size_t i = from; i < lines.size(); ++i)
        if (lines[i].find("[" + operation + "]") != std::string::npos && lines[i].find(text) != std::string::npos)
            ++count;
    return count;
}

// Reads pixels from the screen, not from the window, so the window is raised above others without
// activation and given 300 ms to repaint. Rows are stored top-down as 0x00RRGGBB; the top byte is
// cleared so that pixels compare equal whatever it holds. Returns an empty image when the client
// area is empty or the bitmap cannot be made.
Image captureClient(HWND window) {
    Image image;
    RECT rect;
    if (!GetClientRect(window, &rect)) return image;
    POINT origin = {0, 0};
    ClientToScreen(window, &origin);
    int width = rect.right - rect.left, height = rect.bottom - rect.top;
    if (width <= 0 || height <= 0) return image;
    // Bring it to the front and let it finish painting: the pixels are read from the screen.
    SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SetWindowPos(window, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Sleep(300);

    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap) {
        HGDIOBJ old = SelectObject(memory, bitmap);
        BitBlt(memory, 0, 0, width, height, screen, origin.x, origin.y, SRCCOPY);
        GdiFlush();
        image.width = width;
        image.height = height;
        const uint32_t* source = static_cast<const uint32_t*>(bits);
        image.pixels.assign(source, source + static_cast<size_t>(width) * height);
        for (uint32_t& pixel : image.pixels) pixel &= 0x00FFFFFF;
        SelectObject(memory, old);
        DeleteObject(bitmap);
    }
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return image;
}

// A rectangle that does not lie fully inside the image gives an empty image, not a clipped one.
Image crop(const Image& image, int x, int y, int width, int height) {
    Image part;
    if (x < 0 || y < 0 || x + width > image.width || y + height > image.height) return part;
    part.width = width;
    part.height = height;
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column) part.pixels.push_back(image.at(x + column, y + row));
    return part;
}

namespace {
// Standard reflected CRC-32 with polynomial 0xEDB88320, as PNG chunks need. The table is built on
// the first call. Passing a previous result continues a running CRC.
uint32_t crc32(const std::string& data, uint32_t crc = 0) {
    static uint32_t table[256];
    static bool ready = false;
    if (!ready) {
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[n] = c;
        }
        ready = true;
    }
    crc = ~crc;
    for (unsigned char byte : data) crc = table[(crc ^ byte) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

void putBigEndian(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

// A PNG chunk: big-endian data length, then type and data, then a CRC over type and data only, not
// the length.
void putChunk(std::string& out, const char* type, const std::string& data) {
    putBigEndian(out, static_cast<uint32_t>(data.size()));
    std::string typed = std::string(type, 4) + data;
    out += typed;
    putBigEndian(out, crc32(typed));
}
}  // namespace

// Writes the image as 8-bit RGB PNG. Each row starts with filter byte 0, so a 100×10 image gives
// 10 × (1 + 300) = 3010 raw bytes.
bool savePng(const Image& image, const std::string& pngPath) {
    if (image.empty()) return false;
    // Raw scanlines (filter 0), stored in uncompressed deflate blocks: no compression library needed.
    std::string raw;
    for (int y = 0; y < image.height; ++y) {
        raw.push_back(0);
        for (int x = 0; x < image.width; ++x) {
            uint32_t pixel = image.at(x, y);
            raw.push_back(static_cast<char>((pixel >> 16) & 0xFF));
            raw.push_back(static_cast<char>((pixel >> 8) & 0xFF));
            raw.push_back(static_cast<char>(pixel & 0xFF));
        }
    }
    // zlib header with no preset dictionary. Stored blocks hold at most 65535 bytes each. Every
    // block header is a final-flag byte (BTYPE 00 for stored) followed by LEN and its complement
    // NLEN in little-endian order. The offset == 0 clause forces at least one block.
    std::string deflated = "\x78\x01";
    for (size_t offset = 0; offset < raw.size() || offset == 0; offset += 65535) {
        size_t length = std::min<size_t>(65535, raw.size() - offset);
        bool last = offset + length >= raw.size();
        deflated.push_back(last ? 1 : 0);
        deflated.push_back(static_cast<char>(length & 0xFF));
        deflated.push_back(static_cast<char>(length >> 8));
        deflated.push_back(static_cast<char>(~length & 0xFF));
        deflated.push_back(static_cast<char>((~length >> 8) & 0xFF));
        deflated.append(raw, offset, length);
        if (last) break;
    }
    // The zlib stream ends with the Adler-32 of the raw data, big-endian.
    uint32_t a = 1, b = 0;
    for (unsigned char byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    putBigEndian(deflated, (b << 16) | a);

    std::string header;
    putBigEndian(header, static_cast<uint32_t>(image.width));
    putBigEndian(header, static_cast<uint32_t>(image.height));
    header += std::string("\x08\x02\x00\x00\x00", 5);  // 8-bit RGB, no interlace
    std::string png = "\x89PNG\r\n\x1a\n";
    putChunk(png, "IHDR", header);
    putChunk(png, "IDAT", deflated);
    putChunk(png, "IEND", "");

    // Creates the target folder first; a path without a separator yields the path itself as
    // directory.
    std::string directory = pngPath.substr(0, pngPath.find_last_of("\\/"));
    Base::createDirectories(directory);
    std::ofstream out(Base::toWide(pngPath).c_str(), std::ios::binary);
    out.write(png.data(), static_cast<std::streamsize>(png.size()));
    return static_cast<bool>(out);
}

// Returns -1 when WINEPREFIX is unset, when Z:\proc cannot be listed, or when no matching process
// exists. Otherwise it picks the highest pid whose command line contains `program` and whose
// environment holds exactly this WINEPREFIX; the trailing NUL keeps a longer prefix from matching.
// It then counts the lines of that process's memory map that mention "/SYSV".
int drawingSurfacesOf(const std::string& program) {
    const char* prefix = std::getenv("WINEPREFIX");
    if (!prefix) return -1;
    const std::string ofThisPrefix = "WINEPREFIX=" + std::string(prefix) + '\0';
    long newest = -1;
    WIN32_FIND_DATAW entry = {};
    Base::UniqueFindHandle find(FindFirstFileW(L"Z:\\proc\\*", &entry));
    if (!find) return -1;
    do {
        const long pid = std::wcstol(entry.cFileName, nullptr, 10);
        const std::string folder = "Z:\\proc\\" + std::to_string(pid) + "\\";
        if (pid > newest && TestSupport::readFile(folder + "cmdline").find(program) != std::string::npos &&
            TestSupport::readFile(folder + "environ").find(ofThisPrefix) != std::string::npos)
            newest = pid;
    } while (FindNextFileW(find.get(), &entry));
    if (newest < 0) return -1;
    const std::string map = TestSupport::readFile("Z:\\proc\\" + std::to_string(newest) + "\\maps");
    int surfaces = 0;
    for (const std::string& line : TestSupport::splitLines(map))
        if (line.find("/SYSV") != std::string::npos) ++surfaces;
    return surfaces;
}

// Saves nothing and returns "" when SETUP_SCREENSHOT_DIR is unset. The slash pass also covers
// names given with '/'.
std::string saveScreenshot(HWND window, const std::string& name) {
    std::string directory = windowsPathFromEnv("SETUP_SCREENSHOT_DIR");
    if (directory.empty()) return "";
    std::string path = directory + "\\" + name + ".png";
    for (char& c : path)
        if (c == '/') c = '\\';
    return savePng(captureClient(window), path) ? path : "";
}

// Loads the executable as a data file, so none of its code runs. Returns the resource's bytes, or
// "" when the module or resource is missing.
std::string resourceOf(const std::string& exe, const wchar_t* type, int id) {
    Base::UniqueLibrary module(LoadLibraryExW(Base::toWide(exe).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
    if (!module) return "";
    HRSRC found = FindResourceW(module.get(), MAKEINTRESOURCEW(id), type);
    HGLOBAL loaded = found ? LoadResource(module.get(), found) : nullptr;
    const char* data = loaded ? static_cast<const char*>(LockResource(loaded)) : nullptr;
    return data ? std::string(data, SizeofResource(module.get(), found)) : "";
}

// A copy of setup.exe whose resource (type, id) holds `data`; an empty `data` removes it.
// Empty when the copy could not be made or does not hold what was asked.
// The language the resource compiler gives setup.exe's resources: a replacement in another language
// would sit beside the original instead of taking its place.
constexpr WORD kResourceLanguage = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);

// Passing a null pointer to UpdateResourceW deletes the resource. Reading it back afterwards
// confirms the result; a removed resource reads as "", which matches an empty `data`.
std::string setupWith(const wchar_t* type, int id, const std::string& data) {
    const std::string copy = TestSupport::makeScratchDir("setup_copy") + "\\setup.exe";
    if (!CopyFileW(Base::toWide(E2E::setupExePath()).c_str(), Base::toWide(copy).c_str(), FALSE)) return "";
    HANDLE update = BeginUpdateResourceW(Base::toWide(copy).c_str(), FALSE);
    if (!update) return "";
    UpdateResourceW(update, type, MAKEINTRESOURCEW(id), kResourceLanguage,
                    data.empty() ? nullptr : const_cast<char*>(data.data()), static_cast<DWORD>(data.size()));
    if (!EndUpdateResourceW(update, FALSE)) return "";
    return resourceOf(copy, type, id) == data ? copy : "";
}

// Applies every change to one fresh copy. An empty file name deletes that resource, while a named
// file that reads as empty counts as failure. Any failure discards all updates and returns "", so
// callers never get a partly patched copy.
std::string setupWithResources(const std::vector<ResourceChange>& changes) {
    const std::string copy = TestSupport::makeScratchDir("setup_copy") + "\\setup.exe";
    if (!CopyFileW(Base::toWide(E2E::setupExePath()).c_str(), Base::toWide(copy).c_str(), FALSE)) return "";
    HANDLE update = BeginUpdateResourceW(Base::toWide(copy).c_str(), FALSE);
    if (!update) return "";
    bool complete = true;
    for (const ResourceChange& change : changes) {
        const std::string data = change.file.empty() ? "" : TestSupport::readFile(change.file);
        if (!change.file.empty() && data.empty()) complete = false;
        if (!UpdateResourceW(update, change.type.c_str(), MAKEINTRESOURCEW(change.id), kResourceLanguage,
                             data.empty() ? nullptr : const_cast<char*>(data.data()), static_cast<DWORD>(data.size())))
            complete = false;
    }
    if (!EndUpdateResourceW(update, !complete) || !complete) return "";
    return copy;
}

// The product's XML document replaces resource XML/260. Each kit line "type|id|path" adds one more
// replacement, with its path converted to Windows form; lines without two '|' are skipped. A
// missing or empty kit yields "". `extra` comes last, after the product's XML and the kit changes.
std::string setupAsProduct(const std::string& document, const std::vector<ResourceChange>& extra) {
    std::vector<ResourceChange> changes = {
        {L"XML", 260, windowsPathFromEnv("SETUP_CONFIG_DIR") + "\\" + document + ".xml"}};
    const std::string kit = TestSupport::readFile(windowsPathFromEnv("SETUP_SERVER_KIT"));
    if (kit.empty()) return "";
    for (const std::string& line : TestSupport::splitLines(kit)) {
        const size_t first = line.find('|');
        const size_t second = line.find('|', first + 1);
        if (first == std::string::npos || second == std::string::npos) continue;
        changes.push_back({Base::toWide(line.substr(0, first)), std::stoi(line.substr(first + 1, second - first - 1)),
                           windowsPath(line.substr(second + 1))});
    }
    changes.insert(changes.end(), extra.begin(), extra.end());
    return setupWithResources(changes);
}

namespace {
// The one filler file that leaveFreeOnDriveC writes and releaseDriveC deletes.
constexpr const wchar_t* kDriveCFiller = L"C:\\e2e_filler.bin";
}  // namespace

bool releaseDriveC() { return DeleteFileW(kDriveCFiller) != FALSE; }

// Fills drive C until about `megabytes` MiB plus half a MiB remain free; for example, 100 leaves
// 105,381,888 bytes. Writing goes in 1 MiB chunks. It fails when less than that is free, or when a
// write fails or writes nothing.
bool leaveFreeOnDriveC(int megabytes) {
    ULARGE_INTEGER available = {};
    if (!GetDiskFreeSpaceExW(L"C:\\", &available, nullptr, nullptr)) return false;
    const unsigned long long wanted = static_cast<unsigned long long>(megabytes) * 1048576ull + 524288ull;
    if (available.QuadPart < wanted) return false;
    unsigned long long rest = available.QuadPart - wanted;
    Base::UniqueHandle filler(
        CreateFileW(kDriveCFiller, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!filler) return false;
    const std::string chunk(1 << 20, 'x');
    while (rest > 0) {
        const DWORD part = static_cast<DWORD>(rest < chunk.size() ? rest : chunk.size());
        DWORD written = 0;
        if (!WriteFile(filler.get(), chunk.data(), part, &written, nullptr) || written == 0) return false;
        rest -= written;
    }
    return true;
}

// Marker names are file names in the marker folder, compared against markerOf(path) by the tests.
std::set<std::string> markers() { return TestSupport::fileNames(markerFolder()); }

void clearMarkers() {
    for (const std::string& name : markers()) DeleteFileW(Base::toWide(markerFolder() + "\\" + name).c_str());
}

}  // namespace E2E
