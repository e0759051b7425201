/*
 * Tests the installation log: the text of a line and the daily file name, lines queued before a
 * directory is set, the writer thread and the drain done by shutdown, the order of each thread's
 * lines under load, appending across runs on one day, messages kept as typed and whole, and what
 * happens when the directory cannot be made or is never set. The helpers build fixed times, locate
 * today's file and strip the three bracketed fields, so the checks compare messages only. The
 * tests call setDirectory, then the writes, then startWriter, then shutdown, and some leave out
 * steps of that order.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "base/file_utils.h"
#include "base/text.h"
#include "base/unique_handle.h"
#include "foundation/install_log.h"
#include "test_support.h"

using SetUp::CInstallLog;
using namespace TestSupport;

namespace {

// Only the date and time-of-day fields are set; zero-initialisation leaves the weekday and
// milliseconds at 0.
SYSTEMTIME timeOf(int y, int mo, int d, int h, int mi, int s) {
    SYSTEMTIME t = {};
    t.wYear = y;
    t.wMonth = mo;
    t.wDay = d;
    t.wHour = h;
    t.wMinute = mi;
    t.wSecond = s;
    return t;
}

// Names the file from the local date at the moment of reading, so a run that crosses midnight
// would look for the next day's file.
std::string todaysFile(const std::string& dir) {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return dir + "/" + CInstallLog::fileNameFor(now);
}

// The message part of a stored line: what follows "] [name] [line] ".
std::string messageOf(const std::string& line) {
    // Steps past three "] " separators, after the time, the name and the line number. For
    // "[2021-12-03 15:38:21] [A::b] [7] hi" the result is "hi". It returns "" when fewer than
    // three are found, and a "] " inside the message itself is kept.
    size_t pos = 0;
    for (int field = 0; field < 3; ++field) {
        pos = line.find("] ", pos);
        if (pos == std::string::npos) return "";
        pos += 2;
    }
    return line.substr(pos);
}

}  // namespace

// Hour, month and day take a leading zero, but minutes and seconds below ten take a blank: 9:05:07
// becomes "09: 5: 7". An empty message still leaves the space after the line-number field.
TEST(InstallLogFormat, MinutesAndSecondsArePaddedWithBlanks) {
    EXPECT_EQ(
        CInstallLog::formatLine(timeOf(2020, 8, 11, 9, 5, 7), "CsetupApp::InitInstance", 104, "## product type: 9"),
        "[2020-08-11 09: 5: 7] [CsetupApp::InitInstance] [104] ## product type: 9");
    EXPECT_EQ(CInstallLog::formatLine(timeOf(2021, 12, 3, 15, 38, 21), "A::b", 7, ""),
              "[2021-12-03 15:38:21] [A::b] [7] ");
    EXPECT_EQ(CInstallLog::fileNameFor(timeOf(2020, 8, 1, 0, 0, 0)), "log_2020-08-01.log");
}

// The path mixes backslashes and a slash, and its parent folders do not exist yet. The line queued
// before setDirectory must reach the file ahead of the banner.
TEST(InstallLog, LinesQueuedBeforeTheDirectoryAreWrittenFirst) {
    std::string dir = makeScratchDir("log_early") + "\\nested/install_log";
    CInstallLog log;
    log.writeText("Early::line", 1, "before directory");
    log.setDirectory(dir);
    ASSERT_TRUE(Base::pathExists(dir)) << "setDirectory creates the directory with its parents";
    log.writeText("Banner::line", 2, "banner");
    log.startWriter();
    log.shutdown();
    auto lines = splitLines(readFile(todaysFile(dir)));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(messageOf(lines[0]), "before directory");
    EXPECT_EQ(messageOf(lines[1]), "banner");
}

// 4 threads of 2500 lines give 10000 lines. Threads may interleave freely, but next[t] requires
// each thread's indices to arrive as 0, 1, 2 and so on, with no gap.
TEST(InstallLog, KeepsEachThreadsOrderAndLosesNothingUnderLoad) {
    std::string dir = makeScratchDir("log_threads");
    CInstallLog log;
    log.setDirectory(dir);
    log.startWriter();
    constexpr int kThreads = 4, kLines = 2500;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&log, t] {
            for (int i = 0; i < kLines; ++i) log.writef("T::run", __LINE__, "thread %d line %d", t, i);
        });
    for (auto& th : threads) th.join();
    log.shutdown();  // the drain must deliver whatever the writer has not written yet

    auto lines = splitLines(readFile(todaysFile(dir)));
    ASSERT_EQ(lines.size(), static_cast<size_t>(kThreads * kLines));
    std::vector<int> next(kThreads, 0);
    for (const auto& line : lines) {
        int t = -1, i = -1;
        // Both numbers must parse, so a line that is garbled or merged with another fails here.
        ASSERT_EQ(sscanf(messageOf(line).c_str(), "thread %d line %d", &t, &i), 2) << line;
        ASSERT_TRUE(t >= 0 && t < kThreads);
        ASSERT_EQ(i, next[t]) << "lines of one thread reach the file in the order they were written";
        ++next[t];
    }
}

// Each run is a separate log object on the same directory; the second run's line must follow the
// first's, not replace the file.
TEST(InstallLog, SameDayRunsAppendToOneFile) {
    std::string dir = makeScratchDir("log_append");
    for (int run = 0; run < 2; ++run) {
        CInstallLog log;
        log.setDirectory(dir);
        log.writef("Run::main", 1, "run %d", run);
        log.startWriter();
        log.shutdown();
    }
    auto lines = splitLines(readFile(todaysFile(dir)));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(messageOf(lines[0]), "run 0");
    EXPECT_EQ(messageOf(lines[1]), "run 1");
}

// startWriter is never called here, so shutdown itself must write the queued lines. The %s, %d and
// %n in the plain text must stay literal, and the 20000-character argument rules out a fixed-size
// buffer.
TEST(InstallLog, MessagesAreNeverFormattedTwiceNorTruncated) {
    std::string dir = makeScratchDir("log_text");
    CInstallLog log;
    log.setDirectory(dir);
    const std::string percent = "100% done, %s %d %n kept as typed";
    const std::string longText(20000, 'x');
    log.writeText("Text::plain", 1, percent);
    log.writef("Text::format", 2, "%s|%lu", longText.c_str(), 42ul);
    log.shutdown();
    auto lines = splitLines(readFile(todaysFile(dir)));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(messageOf(lines[0]), percent);
    EXPECT_TRUE(messageOf(lines[1]) == longText + "|42") << "the 20,000-character message arrives whole";
}

// A file stands where the log directory's parent should be: the directory cannot be made and no
// log file can be opened. The lines are dropped: nothing is written elsewhere (beside it, over the
// file, into the current folder), every thread's calls return, and the shutdown drains and ends.
TEST(InstallLog, AnUnusableDirectoryDropsLinesSilently) {
    const std::string scratch = makeScratchDir("log_unusable");
    const std::string blocker = scratch + "\\occupied";
    writeFile(blocker, "not a folder");
    const std::string directory = blocker + "\\install_log";
    {
        CInstallLog log;
        log.setDirectory(directory);
        log.writeText("Drop::early", 1, "queued before the writer");
        log.startWriter();
        std::vector<std::thread> threads;
        for (int t = 0; t < 3; ++t)
            threads.emplace_back([&log, t] {
                for (int i = 0; i < 200; ++i) log.writef("Drop::me", __LINE__, "thread %d line %d", t, i);
            });
        for (auto& thread : threads) thread.join();
        log.shutdown();
    }  // the destructor waits for the writer thread: a writer stuck on the failed file hangs here

    EXPECT_EQ(readFile(blocker), "not a folder") << "the file in the way is left as it was";
    EXPECT_FALSE(Base::pathExists(directory));
    WIN32_FIND_DATAW entry;
    // Lists the scratch folder, skipping "." and "..", to show that the blocking file is its only
    // entry.
    Base::UniqueFindHandle find(FindFirstFileW(Base::toWide(scratch + "\\*").c_str(), &entry));
    ASSERT_TRUE(find);
    std::vector<std::wstring> names;
    do {
        if (wcscmp(entry.cFileName, L".") != 0 && wcscmp(entry.cFileName, L"..") != 0) names.push_back(entry.cFileName);
    } while (FindNextFileW(find.get(), &entry));
    EXPECT_EQ(names, std::vector<std::wstring>{L"occupied"}) << "no log file appears beside the file in the way";
    SYSTEMTIME now;
    GetLocalTime(&now);
    // A relative name, so this checks the current folder.
    EXPECT_FALSE(Base::pathExists(CInstallLog::fileNameFor(now))) << "nor in the current folder";
}

// With no setDirectory the line stays queued. The "/" form checks the root of the current drive,
// and the bare name checks the current folder.
TEST(InstallLog, WithoutADirectoryNothingReachesTheDisk) {
    std::string cwdFile = "log_probe_check";
    CInstallLog log;
    log.writeText("No::directory", 1, "kept in memory");
    log.shutdown();
    SYSTEMTIME now;
    GetLocalTime(&now);
    EXPECT_FALSE(Base::pathExists("/" + CInstallLog::fileNameFor(now)));
    EXPECT_FALSE(Base::pathExists(CInstallLog::fileNameFor(now)));
}
