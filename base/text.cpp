/*
 * Formats printf-style text into exactly sized strings and converts between narrow and wide text.
 * Narrow formatting measures first and then writes. Wide formatting doubles a buffer until the
 * text fits. Conversions ask Windows for the length, then fill.
 */
#include "base/text.h"

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <vector>

namespace Base {

std::string formatStringV(const char* format, va_list args) {
    va_list probe;
    // vsnprintf consumes a va_list, so the measuring call uses a copy and args stays usable for
    // the real write.
    va_copy(probe, args);
    int needed = std::vsnprintf(nullptr, 0, format, probe);
    va_end(probe);
    // A formatting error (negative count) and an empty result both give an empty string.
    if (needed <= 0) return std::string();
    // One extra char holds the terminator vsnprintf writes, and the resize drops it again: "%d"
    // with 42 gives needed 2, a buffer of 3, and "42".
    std::string out(static_cast<size_t>(needed) + 1, '\0');
    std::vsnprintf(&out[0], out.size(), format, args);
    out.resize(static_cast<size_t>(needed));
    return out;
}

std::string formatString(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string out = formatStringV(format, args);
    va_end(args);
    return out;
}

std::wstring formatWide(const wchar_t* format, ...) {
    // The wide printf family has no size probe: grow until the text fits.
    // The translations are written for the Windows runtime's rules, where %s in a wide format takes
    // a wide string; the C library's vswprintf (ANSI stdio) would read it as a narrow one.
    std::vector<wchar_t> buffer(256);
    for (;;) {
        va_list args;
        va_start(args, format);
        int written = _vsnwprintf(buffer.data(), buffer.size(), format, args);
        va_end(args);
        // A negative count, or one equal to the buffer size, means the text and its terminator did
        // not fit.
        if (written >= 0 && static_cast<size_t>(written) < buffer.size()) return std::wstring(buffer.data(), written);
        // Growth stops once the buffer has passed 2^24 units and still fails, giving an empty
        // string instead of allocating without bound.
        if (buffer.size() > (1u << 24)) return std::wstring();
        buffer.resize(buffer.size() * 2);
    }
}

namespace {

std::wstring multiByteToWide(UINT codePage, const std::string& text) {
    if (text.empty()) return std::wstring();
    // Called without an output buffer, this returns the needed length in wide units; zero means
    // failure, which gives an empty string.
    int len = MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    if (len <= 0) return std::wstring();
    std::wstring out(static_cast<size_t>(len), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), &out[0], len);
    return out;
}

std::string wideToMultiByte(UINT codePage, const std::wstring& text) {
    if (text.empty()) return std::string();
    int len =
        WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    if (len <= 0) return std::string();
    std::string out(static_cast<size_t>(len), '\0');
    WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), &out[0], len, nullptr, nullptr);
    return out;
}

}  // namespace

std::wstring toWide(const std::string& narrow) { return multiByteToWide(CP_ACP, narrow); }
std::string toNarrow(const std::wstring& wide) { return wideToMultiByte(CP_ACP, wide); }
std::wstring utf8ToWide(const std::string& utf8) { return multiByteToWide(CP_UTF8, utf8); }
std::string wideToUtf8(const std::wstring& wide) { return wideToMultiByte(CP_UTF8, wide); }

}  // namespace Base
