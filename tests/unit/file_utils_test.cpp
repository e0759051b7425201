#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <thread>

#include "base/archiver.h"
#include "base/child_process.h"
#include "base/command_line.h"
#include "base/file_utils.h"
#include "base/text.h"
#include "base/unique_handle.h"
#include "test_support.h"

using namespace TestSupport;

namespace {
constexpr int kSampleArchiveId = 405;  // tests/data/sample_archive packed as 7z
}

TEST(Resources, MissingResourceIsLoggedAndLeavesNoFile) {
    std::string target = makeScratchDir("res_missing") + "\\Qx_CheckInfo.bat";
    Base::CFileUtils::liberateFileToTargetDir(target, 471, "BAT");
    EXPECT_FALSE(Base::pathExists(target));
    EXPECT_GE(waitForProcessLogLines("[Base::CFileUtils::liberateFileToTargetDir] ["), 1);
    EXPECT_EQ(waitForProcessLogLines("] find resource[id = 471] failed"), 1);
}

TEST(Resources, WritingAgainOverwritesTheFile) {
    std::string target = makeScratchDir("res_twice") + "\\sample.7z";
    writeFile(target, std::string(1 << 20, 'z'));  // larger than the resource: must be truncated
    Base::CFileUtils::liberateFileToTargetDir(target, kSampleArchiveId, "ZIP");
    std::string first = readFile(target);
    ASSERT_GT(first.size(), 0u);
    ASSERT_LT(first.size(), 1u << 20);
    EXPECT_EQ(first.substr(0, 2), "7z");
    Base::CFileUtils::liberateFileToTargetDir(target, kSampleArchiveId, "ZIP");
    EXPECT_EQ(readFile(target), first);
    EXPECT_GE(
        waitForProcessLogLines("create file '" + target + "', write size [" + std::to_string(first.size()) + "]", 2),
        2);
}

// The bytes are read from the image file at the resource's place, whether the image was started,
// loaded as a plain data file or mapped as an image for its resources.
TEST(Resources, AResourceIsWrittenByteForByteHoweverItsImageIsLoaded) {
    wchar_t own[MAX_PATH] = {};
    ASSERT_GT(GetModuleFileNameW(nullptr, own, MAX_PATH), 0u);
    const std::string image = Base::toNarrow(own);
    HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(kSampleArchiveId), L"ZIP");
    ASSERT_NE(found, nullptr);
    const std::string expected(static_cast<const char*>(LockResource(LoadResource(nullptr, found))),
                               SizeofResource(nullptr, found));
    const std::string folder = makeScratchDir("res_loaded");
    struct Row {
        const char* how;
        DWORD flags;  // 0: the started image itself
    };
    for (const Row& row : {Row{"started", 0}, Row{"data file", LOAD_LIBRARY_AS_DATAFILE},
                           Row{"image resource", LOAD_LIBRARY_AS_IMAGE_RESOURCE | LOAD_LIBRARY_AS_DATAFILE}}) {
        Base::UniqueLibrary loaded(row.flags ? LoadLibraryExW(own, nullptr, row.flags) : nullptr);
        ASSERT_TRUE(row.flags == 0 || loaded) << row.how;
        const std::string target = folder + "\\" + row.how + ".7z";
        EXPECT_TRUE(Base::writeResource(image, loaded.get(), kSampleArchiveId, "ZIP", target)) << row.how;
        EXPECT_EQ(readFile(target), expected) << row.how;
    }
}

// A copy written for later readers is in place at once, and the first reader takes its wait: a
// child started right after it finds it, and awaiting the copies returns no earlier than the wait
// after the last one.
TEST(Resources, ACopyForLaterReadersIsInPlaceAndItsWaitIsTakenBeforeTheyRead) {
    const std::string copy = Base::tempDir() + "read_by_child.7z";
    DeleteFileW(Base::toWide(copy).c_str());
    const std::string_view bytes = Base::liberateToTempLater("read_by_child.7z", kSampleArchiveId, "ZIP");
    ASSERT_NE(bytes.data(), nullptr);
    EXPECT_EQ(readFile(copy), std::string(bytes));
    const Base::ChildResult child =
        Base::runChild(Base::cmdLine("if exist " + Base::quoteArgument(copy) + " (exit 0) else (exit 7)"), 60000);
    ASSERT_TRUE(child.finished);
    EXPECT_EQ(child.exitCode, 0u) << copy << " was not there when the child ran";

    const auto beforeLast = std::chrono::steady_clock::now();
    Base::liberateToTempLater("read_by_child.7z", kSampleArchiveId, "ZIP");
    Base::awaitTempCopies();
    EXPECT_GE(std::chrono::steady_clock::now() - beforeLast, std::chrono::milliseconds(100))
        << "the wait after the last copy was not taken";
    EXPECT_GE(
        waitForProcessLogLines("create file '" + copy + "', write size [" + std::to_string(bytes.size()) + "]", 2), 2);
}

TEST(Archiver, UnpacksWithFullPathsAndOverwrites) {
    std::string out = makeScratchDir("unpacked");
    writeFile(out + "\\readme.txt", "stale content that must be replaced");
    Base::liberateToTemp("sample.7z", kSampleArchiveId, "ZIP");

    // Two first uses at once: the archiver is written out exactly once.
    std::thread other([] { Base::prepareArchiver(); });
    Base::prepareArchiver();
    other.join();
    Base::prepareArchiver();
    EXPECT_EQ(waitForProcessLogLines("7za.exe', write size ["), 1);

    ASSERT_TRUE(Base::unpackArchive(out, Base::tempDir() + "sample.7z"));
    EXPECT_EQ(readFile(out + "\\readme.txt"), "first version\n");
    EXPECT_EQ(readFile(out + "\\nested\\inner.txt"), "nested file\n");
}

// A nested installer shares the temporary folder with the one that started it, and both write the
// same helpers: one may run a helper (held open without write sharing) while the other prepares it.
TEST(Archiver, AHelperWithOurBytesIsTakenAsItLiesAndAnyOtherIsWrittenOver) {
    const std::string name = "shared_helper.7z";
    const std::string path = Base::tempDir() + name;
    ASSERT_TRUE(Base::CFileUtils::liberateFileToTargetDir(path, kSampleArchiveId, "ZIP"));  // the other image's
    {
        Base::UniqueHandle running(CreateFileW(Base::toWide(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        ASSERT_TRUE(running);
        bool written = true;
        EXPECT_TRUE(Base::prepareHelper(name, kSampleArchiveId, "ZIP", &written)) << "the same bytes serve";
        EXPECT_FALSE(written);
    }
    writeFile(path, "7z but planted");
    bool written = false;
    EXPECT_TRUE(Base::prepareHelper(name, kSampleArchiveId, "ZIP", &written));
    EXPECT_TRUE(written) << "other bytes are never run";
    EXPECT_NE(readFile(path), "7z but planted");
}

// cmd is the child; the program it starts is the grandchild, and it must end with it.
TEST(CommandRunner, HiddenRunEndsAtItsTimeOut) {
    const std::string pidFile = makeScratchDir("time out") + "\\sleeper.pid";
    auto start = std::chrono::steady_clock::now();
    // Long enough for cmd and the program to start on a busy machine.
    ASSERT_TRUE(Base::runHidden(selfPath(), "--pid-file=\"" + pidFile + "\" --sleep-ms=60000", 10000));
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(seconds, 9.9);
    EXPECT_LT(seconds, 40.0);

    const DWORD pid = static_cast<DWORD>(std::stoul("0" + readFile(pidFile)));
    ASSERT_NE(pid, 0u) << "the program that cmd started ran";
    Base::UniqueHandle grandchild(OpenProcess(SYNCHRONIZE, FALSE, pid));
    if (grandchild) {
        EXPECT_EQ(WaitForSingleObject(grandchild.get(), 5000), WAIT_OBJECT_0) << "the grandchild ended too";
    }
}

TEST(CommandRunner, HiddenRunWaitsForAQuickProgram) {
    std::string dir = makeScratchDir("run_quick");
    writeFile(dir + "\\mark.bat", "@echo off\r\necho %~1> \"%~dp0marker.txt\"\r\n");
    ASSERT_TRUE(Base::runHidden(dir + "\\mark.bat", "hello", 30000));
    EXPECT_EQ(readFile(dir + "\\marker.txt"), "hello\r\n");
}

TEST(CommandRunner, BatchRunsInItsDirectory) {
    std::string dir = makeScratchDir("run batch dir");
    writeFile(dir + "\\make marker.bat", "@echo off\r\necho ran> here.txt\r\n");
    ASSERT_TRUE(Base::runBatchInDir(dir, "make marker.bat"));
    EXPECT_EQ(readFile(dir + "\\here.txt"), "ran\r\n");
}

TEST(Paths, DeleteEmptyAndExistingPaths) {
    EXPECT_FALSE(Base::deletePath("", false)) << "an empty path is a failure";
    std::string dir = makeScratchDir("to_delete");
    writeFile(dir + "\\a.txt", "a");
    Base::createDirectories(dir + "\\sub\\deeper");
    EXPECT_TRUE(Base::deletePath(dir, false)) << "true means deleted";
    EXPECT_FALSE(Base::pathExists(dir));
}

TEST(Paths, DirectoryEmptiness) {
    std::string dir = makeScratchDir("emptiness");
    EXPECT_TRUE(Base::isDirectoryEmpty(dir));
    EXPECT_TRUE(Base::isDirectoryEmpty(dir + "\\does not exist"));
    writeFile(dir + "\\f", "");
    EXPECT_FALSE(Base::isDirectoryEmpty(dir));
}

TEST(Paths, CreateDirectoriesAcceptsBothSeparators) {
    std::string root = makeScratchDir("mkdirs");
    std::string forward = root;
    for (char& c : forward)
        if (c == '\\') c = '/';
    Base::createDirectories(forward + "/a/b\\c/");
    EXPECT_TRUE(Base::pathExists(root + "\\a"));
    EXPECT_TRUE(Base::pathExists(root + "\\a\\b"));
    EXPECT_TRUE(Base::pathExists(root + "\\a\\b\\c"));
    Base::createDirectories("");  // does nothing, and does not fail
}

TEST(Paths, TempDirEndsInBackslashAndExists) {
    std::string dir = Base::tempDir();
    ASSERT_FALSE(dir.empty());
    EXPECT_EQ(dir.back(), '\\');
    EXPECT_NE(dir.find("\\InstallationTempFile\\"), std::string::npos);
    EXPECT_TRUE(Base::pathExists(dir));
}
