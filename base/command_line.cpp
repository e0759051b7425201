/*
 * Builds the program-and-argument lines for process starts. cmd and the listed system tools get
 * full system-folder paths, every argument follows one quoting rule, and a /c text that begins
 * with a quote is wrapped so that its quotes survive.
 */
#include "base/command_line.h"

#include <windows.h>

#include "base/text.h"

namespace Base {

namespace {
constexpr char kQuote = '"';
constexpr char kBackslash = '\\';
constexpr const char* kCmdProgram = "cmd";
constexpr const char* kCmdRunSwitch = "/c ";
// The system's programs that the recipes' command texts name first; cmd would look for them in the
// current folder before the system folder.
constexpr const char* kSystemTools[] = {"xcopy", "sc", "taskkill", "shutdown", "wmic", "net", "powershell"};

bool sameName(const std::string& a, const char* b) {
    // Ordinal comparison that ignores case, so XCOPY and xcopy both match; -1 means both strings
    // end at their terminator.
    return CompareStringOrdinal(toWide(a).c_str(), -1, toWide(b).c_str(), -1, TRUE) == CSTR_EQUAL;
}

// "xcopy /E ..." becomes "\"<system>\xcopy.exe\" /E ...".
std::string withSystemTool(const std::string& text) {
    // Only the first blank-separated word is checked. With no blank, the whole text is the name:
    // "sc stop x" becomes "<system>\sc.exe" stop x, with the rest kept from the blank on.
    const size_t end = text.find(' ');
    const std::string first = text.substr(0, end);
    for (const char* tool : kSystemTools)
        if (sameName(first, tool))
            return quoteArgument(systemProgram(tool)) + (end == std::string::npos ? "" : text.substr(end));
    return text;
}
}  // namespace

std::string CommandLine::text() const {
    std::string line = quoteArgument(program);
    if (!arguments.empty()) line += " " + arguments;
    return line;
}

std::string systemFolder() {
    wchar_t buffer[MAX_PATH] = {};
    const UINT length = GetSystemDirectoryW(buffer, MAX_PATH);
    // Cannot fail on a working system; the usual folder beats a bare name found by search.
    if (length == 0 || length >= MAX_PATH) return "C:\\Windows\\System32";
    return toNarrow(std::wstring(buffer, length));
}

std::string systemProgram(const std::string& name) { return systemFolder() + "\\" + name + ".exe"; }

std::string quoteArgument(const std::string& text) {
    std::string quoted(1, kQuote);
    for (char c : text) {
        // Only quotes get a backslash: a"b becomes "a\"b", and an empty text becomes two quotes.
        if (c == kQuote) quoted.push_back(kBackslash);
        quoted.push_back(c);
    }
    quoted.push_back(kQuote);
    return quoted;
}

std::string wrapCmdText(const std::string& text) {
    if (!text.empty() && text.front() == kQuote) return kQuote + text + kQuote;
    return text;
}

CommandLine cmdLine(const std::string& text) {
    // withSystemTool's rewrite starts with a quote, so a tool line always gets the extra pair:
    // cmdLine("sc stop x") gives the arguments /c ""<system>\sc.exe" stop x".
    return {systemProgram(kCmdProgram), kCmdRunSwitch + wrapCmdText(withSystemTool(text))};
}

CommandLine programLine(const std::string& program, const std::vector<std::string>& arguments) {
    std::string text;
    for (const std::string& argument : arguments) {
        // Arguments are joined by single blanks; an empty list gives an empty argument text.
        if (!text.empty()) text.push_back(' ');
        text += quoteArgument(argument);
    }
    return {program, text};
}

CommandLine programWithText(const std::string& program, const std::string& argumentText) {
    // The text is taken as it is; quoting is the caller's task.
    return {program, argumentText};
}

}  // namespace Base
