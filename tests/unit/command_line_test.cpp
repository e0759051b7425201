// The command-line builder: its texts for paths with blanks, parentheses, &, ^ and %, and the same
// lines run through the real cmd, where the script must run and receive its argument whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/child_process.h"
#include "base/command_line.h"
#include "test_support.h"

using namespace TestSupport;

namespace {
// "%" is left out of the folders run for real: cmd expands %name% on any line, inside quotes too,
// and no quoting prevents it (Wine's cmd also drops an undefined %name%, where Windows keeps it).
// Paths with "%" are refused before they reach a command line; the builder's texts keep them as they are.
const std::string kHostile[] = {"Z Dir", "Program Files (x86)", "a&b", "c^d", "p (1) & q ^ r"};
}  // namespace

TEST(CommandLineBuilder, QuotesEveryArgumentByOneRule) {
    struct Row {
        std::string text;
        std::string quoted;
    };
    const std::vector<Row> rows = {
        {"C:\\Program Files (x86)\\Z Dir\\install.bat", "\"C:\\Program Files (x86)\\Z Dir\\install.bat\""},
        {"C:\\a&b\\c^d\\100%", "\"C:\\a&b\\c^d\\100%\""},
        {"C:\\p (1) & q ^ r %x", "\"C:\\p (1) & q ^ r %x\""},
        {"", "\"\""},
        // A folder's final backslash reaches a script's %~1 unchanged.
        {"C:\\dir\\", "\"C:\\dir\\\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
    };
    for (const Row& row : rows) EXPECT_EQ(Base::quoteArgument(row.text), row.quoted) << row.text;
}

TEST(CommandLineBuilder, CmdTextsAreWrappedAndSystemToolsGoByFullPath) {
    const std::string cmd = Base::systemProgram("cmd");
    const std::string xcopy = "\"" + Base::systemProgram("xcopy") + "\"";
    const std::string sc = "\"" + Base::systemProgram("sc") + "\"";
    const std::string shutdown = "\"" + Base::systemProgram("shutdown") + "\"";
    struct Row {
        std::string text;
        std::string arguments;  // after the system's cmd
    };
    const std::vector<Row> rows = {
        // cmd would strip the first and the last quote: a quoted start gets one more pair.
        {"\"C:\\Program Files (x86)\\Z Dir\\install.bat\"", "/c \"\"C:\\Program Files (x86)\\Z Dir\\install.bat\"\""},
        {"\"C:\\P (x86)\\a.bat\" \"arg one\"", "/c \"\"C:\\P (x86)\\a.bat\" \"arg one\"\""},
        {"\"C:\\a&b\\c^d\\100%\\x.bat\" \"%y%\"", "/c \"\"C:\\a&b\\c^d\\100%\\x.bat\" \"%y%\"\""},
        // A text that does not begin with a quote loses nothing in cmd and stays as it is.
        {"cd /d \"C:\\m (x)\" && .\\install.bat \"\"", "/c cd /d \"C:\\m (x)\" && .\\install.bat \"\""},
        {"copy /y \"C:\\a b\" \"C:\\c&d\"", "/c copy /y \"C:\\a b\" \"C:\\c&d\""},
        // The tools of the system folder, named first, by full path (then the text begins with a quote).
        {"xcopy /E /Y /I \"C:\\a\" \"C:\\b c\"", "/c \"" + xcopy + " /E /Y /I \"C:\\a\" \"C:\\b c\"\""},
        {"XCOPY /E", "/c \"" + xcopy + " /E\""},
        {"sc delete \"belvane\"", "/c \"" + sc + " delete \"belvane\"\""},
        {"shutdown -r -t 0 -f", "/c \"" + shutdown + " -r -t 0 -f\""},
        {"scx delete", "/c scx delete"},
        {"start iexplore http://127.0.0.1:80", "/c start iexplore http://127.0.0.1:80"},
    };
    for (const Row& row : rows) {
        const Base::CommandLine line = Base::cmdLine(row.text);
        EXPECT_EQ(line.program, cmd) << row.text;
        EXPECT_EQ(line.arguments, row.arguments) << row.text;
        EXPECT_EQ(line.text(), "\"" + cmd + "\" " + row.arguments) << row.text;
    }
    EXPECT_EQ(Base::programLine("C:\\P (x86)\\Setup.exe", {"C:\\Program Files (x86)\\Z", "/q"}).text(),
              "\"C:\\P (x86)\\Setup.exe\" \"C:\\Program Files (x86)\\Z\" \"/q\"");
}

TEST(CommandLineBuilder, SystemProgramsComeFromTheSystemFolder) {
    const std::string folder = Base::systemFolder();
    ASSERT_GT(folder.size(), 3u);
    EXPECT_NE(folder.back(), '\\');
    EXPECT_EQ(GetFileAttributesA((folder + "\\cmd.exe").c_str()) != INVALID_FILE_ATTRIBUTES, true);
    EXPECT_EQ(Base::systemProgram("cmd"), folder + "\\cmd.exe");
}

// What cmd really does with the lines: the script under each hostile folder runs and receives its
// argument whole, also when the argument holds the same characters.
TEST(CommandLineBuilder, CmdRunsTheScriptWithItsArgumentUnderHostileFolders) {
    const std::string root = makeScratchDir("cmd lines");
    // %~1 is expanded once, inside quotes; delayed expansion writes it without parsing & ^ ( ) again.
    const std::string script =
        "@echo off\r\nset \"ARG=%~1\"\r\nsetlocal enabledelayedexpansion\r\n>\"%~dp0marker.txt\" echo !ARG!\r\n";
    for (const std::string& name : kHostile) {
        const std::string folder = root + "\\" + name;
        ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr)) << folder;
        writeFile(folder + "\\mark it.bat", script);
        const std::string argument = "arg one & (two) ^ " + name;
        const Base::CommandLine line =
            Base::cmdLine(Base::quoteArgument(folder + "\\mark it.bat") + " " + Base::quoteArgument(argument));
        EXPECT_TRUE(Base::runChild(line, 30000).succeeded()) << line.text();
        EXPECT_EQ(readFile(folder + "\\marker.txt"), argument + "\r\n") << line.text();
    }
}
