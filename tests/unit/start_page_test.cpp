// The start page's directory rules without its window: what a picked folder stands for, the
// free-space figure and its 3 GB threshold, and emptying a directory the user agreed to clear.
#include <gtest/gtest.h>

#include "app/openapi_scenario.h"
#include "base/disk_space.h"
#include "base/file_utils.h"
#include "test_support.h"
#include "ui/start_paths.h"

using namespace TestSupport;

TEST(BrowseResult, BaseDropsTrailingSeparatorAndOwnSuffix) {
    const std::wstring program = L"Zelvanthor";
    const std::wstring database = L"Zelvanthor\\ZOR Servers\\PGData";
    struct Row {
        const wchar_t* picked;
        const std::wstring& suffix;
        const wchar_t* base;
    } rows[] = {
        {L"D:\\Apps", program, L"D:\\Apps"},
        {L"D:\\", program, L"D:"},  // a drive root: no doubled separator
        {L"D:\\Apps\\", program, L"D:\\Apps"},
        {L"D:\\Apps\\Zelvanthor", program, L"D:\\Apps"},  // not repeated
        {L"D:\\Apps\\Zelvanthor\\", program, L"D:\\Apps"},
        {L"D:\\Zelvanthor", program, L"D:"},
        {L"D:\\MyZelvanthor", program, L"D:\\MyZelvanthor"},  // a folder of its own, kept whole
        {L"D:\\Zelvanthor\\Tools", program, L"D:\\Zelvanthor\\Tools"},
        {L"E:\\Data\\Zelvanthor\\ZOR Servers\\PGData", database, L"E:\\Data"},
        {L"E:\\Data\\Zelvanthor\\ZOR Servers", database, L"E:\\Data\\Zelvanthor\\ZOR Servers"},
        {L"E:\\Data\\PGData", database, L"E:\\Data\\PGData"},
        {L"E:\\", database, L"E:"},
    };
    for (const Row& row : rows) {
        const std::wstring base = browseBase(row.picked, row.suffix);
        const std::string picked(row.picked, row.picked + wcslen(row.picked));
        EXPECT_EQ(base, row.base) << "picked " << picked;
        // What the edit then shows never doubles the separator or the suffix.
        const std::wstring shown = base + L"\\" + row.suffix;
        EXPECT_EQ(shown.find(L"\\\\"), std::wstring::npos) << "picked " << picked;
        EXPECT_EQ(shown.find(L"\\" + row.suffix + L"\\" + row.suffix), std::wstring::npos) << "picked " << picked;
    }
}

TEST(FreeSpace, MegabytesFromClusterFigures) {
    struct Row {
        uint64_t clusters, sectorsPerCluster, bytesPerSector;
        int megabytes;
    } rows[] = {
        {0, 8, 512, 0},         {786432, 8, 512, 3072},  // 3 GiB in 4 KiB clusters
        {786431, 8, 512, 3071},                          // one cluster short: truncated, not rounded
        {786176, 8, 512, 3071}, {3145728, 1, 1024, 3072}, {30720000, 8, 512, 120000},  // 120000 MB, shown as 117 GB
    };
    for (const Row& row : rows)
        EXPECT_EQ(Base::freeMegabytes(row.clusters, row.sectorsPerCluster, row.bytesPerSector), row.megabytes)
            << row.clusters << " clusters";
}

TEST(FreeSpace, ThreeGigabytesAreRequired) {
    EXPECT_FALSE(hasRequiredSpace(Base::freeMegabytes(786431, 8, 512)));  // 3071 MB
    EXPECT_TRUE(hasRequiredSpace(Base::freeMegabytes(786432, 8, 512)));   // 3072 MB
    EXPECT_FALSE(hasRequiredSpace(0));                                    // an unreadable drive
}

TEST(FreeSpace, DriveOfThePathIsAsked) {
    EXPECT_GT(driveFreeMegabytes(L"C:\\Program Files (x86)\\Zelvanthor"), 0);
    EXPECT_EQ(driveFreeMegabytes(L""), 0);
    EXPECT_EQ(driveFreeMegabytes(L"Q:\\nowhere"), 0) << "a drive that does not exist counts as full";
}

TEST(ClearDirectory, EmptiesTheDirectoryAndKeepsIt) {
    const std::string directory = makeScratchDir("ClearMe");
    writeFile(directory + "\\a.txt", "a");
    Base::createDirectories(directory + "\\sub\\deeper");
    writeFile(directory + "\\sub\\deeper\\b.txt", "b");
    ASSERT_FALSE(Base::isDirectoryEmpty(directory));

    EXPECT_TRUE(clearDirectory(directory));
    EXPECT_TRUE(Base::pathExists(directory));
    EXPECT_TRUE(Base::isDirectoryEmpty(directory));
    EXPECT_FALSE(clearDirectory(directory + "\\gone")) << "a missing directory was not cleared";
}

TEST(ClearDirectory, AFileHeldOpenIsAFailure) {
    const std::string directory = makeScratchDir("ClearLocked");
    const std::string file = directory + "\\locked.txt";
    writeFile(file, "x");
    HANDLE held = CreateFileA(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(clearDirectory(directory));
    CloseHandle(held);
    EXPECT_TRUE(clearDirectory(directory));
}

// The OpenAPI bundle's view, from what of the platform the machine holds.
TEST(OpenApiScenario, FollowsThePlatformPartsThatExist) {
    struct Row {
        bool platformRecord, systemServer, sacRecord;
        int scenario;
    } rows[] = {
        {false, false, false, 1},
        {false, false, true, 2},
        {true, false, false, 3},
        {true, false, true, 3},  // the platform's root wins over the storage access component's
        {true, true, false, 4},
        {true, true, true, 4},
        {false, true, false, 1},  // a system server without the platform's record names no root
    };
    for (const Row& row : rows) {
        SetUp::OpenApiFacts facts;
        facts.platformRecord = row.platformRecord;
        facts.systemServer = row.systemServer;
        facts.sacRecord = row.sacRecord;
        EXPECT_EQ(SetUp::openApiScenario(facts), row.scenario)
            << row.platformRecord << row.systemServer << row.sacRecord;
    }
}
