// Text conversions and formatting shared by every subsystem.
#pragma once

#include <cstdarg>
#include <string>

namespace Base {

#if defined(__MINGW32__)
#define SETUP_PRINTF_FORMAT(fmtIndex, argIndex) __attribute__((format(__MINGW_PRINTF_FORMAT, fmtIndex, argIndex)))
#else
#define SETUP_PRINTF_FORMAT(fmtIndex, argIndex) __attribute__((format(printf, fmtIndex, argIndex)))
#endif

// printf-style formatting into a string of exactly the formatted length (never truncated).
std::string formatString(const char* format, ...) SETUP_PRINTF_FORMAT(1, 2);
std::string formatStringV(const char* format, va_list args);
std::wstring formatWide(const wchar_t* format, ...);

// Narrow <-> wide in the user's default (ANSI) code page.
std::wstring toWide(const std::string& narrow);
std::string toNarrow(const std::wstring& wide);
// UTF-8 <-> wide, for the string tables and other UTF-8 files.
std::wstring utf8ToWide(const std::string& utf8);
std::string wideToUtf8(const std::wstring& wide);

}  // namespace Base
