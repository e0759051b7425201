// The real setup.exe started twice on one day: each run writes its banner into the day's log
// under the brand's public folder, after the line it queued before the log directory was known.
#include <gtest/gtest.h>

#include <regex>

#include "base/text.h"
#include "driver.h"
#include "foundation/install_log.h"
#include "test_support.h"

using namespace TestSupport;

namespace {

// Builds the path from today's local date through CInstallLog::fileNameFor, so the test reads the
// same per-day file the installer appends to; each test therefore sees every earlier run of that
// day as well.
std::string todaysLogPath() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return "C:\\users\\Public\\Zelvanthor\\install_log\\" + SetUp::CInstallLog::fileNameFor(now);
}

// Runs setup.exe to its end; any window it shows meanwhile is closed as a user would.
DWORD runSetupToEnd(const std::string& arguments) {
    // The loop polls at most 600 times with 100 ms sleeps, about a minute, posting WM_CLOSE to
    // each top window every round, and only then waits for the exit.
    E2E::SetupProcess setup(arguments);
    EXPECT_TRUE(setup.started()) << E2E::setupExePath();
    for (int i = 0; i < 600 && setup.running(); ++i) {
        for (HWND window : setup.topWindows()) PostMessageW(window, WM_CLOSE, 0, 0);
        Sleep(100);
    }
    return setup.waitForExit(10000);
}

// Groups: 1 is the logging function's name, 2 a number, 3 the message; minute and second may be
// padded with a space instead of a zero, as in " 5".
const std::regex kLine(R"(^\[\d{4}-\d\d-\d\d \d\d:[ \d]\d:[ \d]\d\] \[([^\]]+)\] \[(\d+)\] (.*)$)");

struct Line {
    std::string name, message;
};

// A line that does not match fails the expectation but is skipped rather than kept, so later
// indexes count only well-formed lines.
std::vector<Line> parse(const std::vector<std::string>& lines) {
    std::vector<Line> parsed;
    for (const auto& text : lines) {
        std::smatch m;
        EXPECT_TRUE(std::regex_match(text, m, kLine)) << "malformed log line: " << text;
        // A successful match holds the whole line plus three groups, so the size is 4; after a
        // failed match the results are empty.
        if (m.size() == 4) parsed.push_back({m[1], m[3]});
    }
    return parsed;
}

// One run needs eight lines from `first`: the folder line, the configuration line, then six banner
// lines.
void expectRun(const std::vector<Line>& lines, size_t first) {
    ASSERT_GE(lines.size(), first + 8);
    EXPECT_EQ(lines[first].name, "Base::createFolderWithRights");
    EXPECT_NE(lines[first].message.find("InstallationTempFile' with D:P("), std::string::npos)
        << "the temporary folder is made anew before anything is written to it, and its line comes first";
    ++first;
    EXPECT_EQ(lines[first].name, "Base::CFileUtils::liberateFileToTargetDir");
    EXPECT_NE(lines[first].message.find("SetupClientAndServer.xml', write size ["), std::string::npos)
        << "the configuration is written out before the log directory is set";
    // The nullptr slot is the compile-time line, whose text varies; it sits at lines[first + 2]
    // because `first` has already moved past the folder line.
    const char* banner[] = {"#######################################",
                            nullptr,
                            "## start runing......",
                            "## product type: 9",
                            "##   brand type: 0",
                            "#######################################"};
    for (size_t i = 0; i < 6; ++i) {
        const Line& line = lines[first + 1 + i];
        EXPECT_EQ(line.name, "CsetupApp::InitInstance");
        if (banner[i]) {
            EXPECT_EQ(line.message, banner[i]);
        }
    }
    // Requires two capitalised three-letter words, a day that may be space-padded, a time and a
    // four-digit year.
    EXPECT_TRUE(
        std::regex_match(lines[first + 2].message,
                         std::regex(R"(## Complile Time: [A-Z][a-z]{2} [A-Z][a-z]{2} [ \d]\d \d\d:\d\d:\d\d \d{4})")))
        << lines[first + 2].message;
}

// Returns lines.size() when no run start follows `from`, which the caller asserts against.
size_t findRunStart(const std::vector<Line>& lines, size_t from) {
    for (size_t i = from; i < lines.size(); ++i)
        if (lines[i].name == "Base::createFolderWithRights") return i;
    return lines.size();
}

}  // namespace

TEST(Startup, EachRunAppendsItsBannerToTheDaysLog) {
    runSetupToEnd("");
    auto first = parse(splitLines(readFile(todaysLogPath())));
    ASSERT_FALSE(first.empty()) << todaysLogPath();
    expectRun(first, 0);

    runSetupToEnd("");
    auto both = parse(splitLines(readFile(todaysLogPath())));
    ASSERT_GT(both.size(), first.size()) << "the second run appends";
    // Only messages are compared: the earlier lines must survive the second run unchanged.
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(both[i].message, first[i].message);
    // The search starts past the first run's lines, so it finds the second run's folder line.
    size_t second = findRunStart(both, first.size());
    ASSERT_LT(second, both.size());
    expectRun(both, second);
}

TEST(Startup, AnUnreadableConfigurationEndsTheRunWithAMessageAndNoLog) {
    const std::string copy = E2E::setupWith(L"XML", 260, "<Configs><BrandType><Value>0</Value>");
    ASSERT_FALSE(copy.empty()) << "the copy's resource could be replaced";
    // Counted before the damaged copy runs; the final check needs this count unchanged.
    const size_t linesBefore = splitLines(readFile(todaysLogPath())).size();

    E2E::SetupProcess setup("", copy);
    // A window owning an IDCANCEL child is taken as the message box.
    HWND box = setup.waitForWindow([](HWND window) { return GetDlgItem(window, IDCANCEL) != nullptr; });
    ASSERT_NE(box, nullptr) << "a message box";
    // The exact English text is checked only under language ID 0x0409, English (United States).
    if (GetSystemDefaultUILanguage() == 0x0409) {
        EXPECT_EQ(Base::toNarrow(E2E::windowText(GetDlgItem(box, -1))), "Initialization failed.");
    }
    E2E::saveScreenshot(box, "initialization_failed");
    E2E::click(GetDlgItem(box, IDCANCEL));
    EXPECT_EQ(setup.waitForExit(), 1620u) << "the installer's own payload is damaged";
    EXPECT_EQ(splitLines(readFile(todaysLogPath())).size(), linesBefore) << "nothing is logged";
}

TEST(Startup, TheLanguagePackTakesNoCommandLine) {
    // Each run is judged by the lines it appended: the day's log holds every earlier run as well.
    const struct {
        const char* arguments;
        // How many of each refusal line the run is expected to append.
        size_t parameterErrors, unsupported;
    } runs[] = {
        {"/q", 1, 0},  // means nothing to the language pack
        {"s", 0, 1},   // asks for a silent installation it has none of
        {"u", 1, 0},   // means nothing to the language pack
    };
    for (const auto& run : runs) {
        const size_t before = E2E::todaysLogLines().size();
        E2E::SetupProcess setup(run.arguments);
        // All three argument strings end the same way, with exit code 87 and no page shown; only
        // the logged reason differs.
        EXPECT_EQ(setup.waitForExit(), 87u) << run.arguments << ": a parameter error, without a page";
        const std::vector<std::string> lines = E2E::todaysLogLines();
        ASSERT_GT(lines.size(), before) << run.arguments << ": the run logs";
        EXPECT_EQ(E2E::countLogLines(lines, "CsetupApp::InitInstance", "] Slient install param error!", before),
                  run.parameterErrors)
            << run.arguments;
        EXPECT_EQ(E2E::countLogLines(lines, "CsetupApp::InitInstance", "] Don't support slient install", before),
                  run.unsupported)
            << run.arguments;
    }
}
