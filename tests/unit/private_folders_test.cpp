/*
 * Tests the folder-security code of the installer. It checks the DACLs built for the two kinds of
 * rights, the preparation of the per-user temporary folder and its lock, tree removal, which
 * installation roots get "Program Files" rights, and how the install log treats a link in place of
 * its file. RightsRecorder hooks the global folder-rights observer, so a test can see each path
 * given rights and in what order. The TempFolder cases depend on their order: the first one must
 * run before this process holds the folder's lock. Two probe functions go through the
 * handle-attributes seam to make files appear as links, because Wine cannot create them.
 */
#include <gtest/gtest.h>

#include <windows.h>
#include <sddl.h>

#include <mutex>
#include <utility>
#include <vector>

#include "base/crash_handler.h"
#include "base/file_utils.h"
#include "base/folder_security.h"
#include "base/temp_folder.h"
#include "base/text.h"
#include "engine/protected_folders.h"
#include "foundation/install_log.h"
#include "foundation/install_scope.h"
#include "foundation/product_config.h"
#include "test_support.h"

using Base::FolderRights;
using namespace TestSupport;

namespace {

// The user SID string comes from the process token; EXPECT is used because the helper returns a
// value, and the 512-byte buffer is assumed to hold TOKEN_USER.
std::string userSid() {
    Base::UniqueHandle token;
    EXPECT_TRUE(OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, token.put()));
    BYTE buffer[512];
    DWORD size = sizeof(buffer);
    EXPECT_TRUE(GetTokenInformation(token.get(), TokenUser, buffer, size, &size));
    wchar_t* text = nullptr;
    EXPECT_TRUE(ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(buffer)->User.Sid, &text));
    std::string sid = Base::toNarrow(text);
    // ConvertSidToStringSidW allocates the string with LocalAlloc, so it is freed with LocalFree
    // after being copied into the narrow string.
    LocalFree(text);
    return sid;
}

// Records every folder given rights while it lives.
class RightsRecorder {
public:
    RightsRecorder() {
        // The observer is process-wide and captures this, so the recorder must outlive any rights
        // applied while it is set; the destructor unhooks it.
        Base::setFolderRightsObserver([this](const std::string& path, FolderRights rights) {
            // The lock lets rights applied from other threads be recorded while the test reads
            // applied().
            std::lock_guard<std::mutex> lock(mutex_);
            applied_.emplace_back(path, rights);
        });
    }
    ~RightsRecorder() { Base::setFolderRightsObserver(nullptr); }
    // Returns a copy taken under the lock, so the caller can compare it without holding the mutex.
    std::vector<std::pair<std::string, FolderRights>> applied() {
        std::lock_guard<std::mutex> lock(mutex_);
        return applied_;
    }

private:
    std::mutex mutex_;
    std::vector<std::pair<std::string, FolderRights>> applied_;
};

// What the temporary folder holds before a run: a script, a program, a read-only file, a subfolder.
void plantInto(const std::string& folder) {
    Base::createDirectories(folder + "\\sub");
    writeFile(folder + "\\killprocess.bat", "@echo planted");
    writeFile(folder + "\\7za.exe", "planted");
    writeFile(folder + "\\sub\\readonly.txt", "planted");
    // A read-only file makes a plain delete fail, so each removal path must clear the attribute to
    // empty the tree.
    SetFileAttributesW(Base::toWide(folder + "\\sub\\readonly.txt").c_str(), FILE_ATTRIBUTE_READONLY);
}

}  // namespace

// The descriptors as advapi32 writes them back. Wine neither keeps nor enforces a folder's DACL
// (it reads back one made up from the Unix mode), so the descriptor itself is what is checked.
TEST(FolderDescriptors, EachKindGrantsExactlyItsRules) {
    const std::string user = userSid();
    const struct {
        FolderRights rights;
        bool elevated;
        std::string sddl;
    } cases[] = {
        {FolderRights::PrivateToUser, false, "D:P(A;OICI;FA;;;" + user + ")"},
        {FolderRights::PrivateToUser, true, "D:P(A;OICI;FA;;;" + user + ")(A;OICI;FA;;;BA)(A;OICI;FA;;;SY)"},
        // "Program Files" without CREATOR OWNER: Administrators and SYSTEM full, Users read & execute.
        {FolderRights::ProgramFilesLike, false, "D:P(A;OICI;FA;;;BA)(A;OICI;FA;;;SY)(A;OICI;0x1200a9;;;BU)"},
        {FolderRights::ProgramFilesLike, true, "D:P(A;OICI;FA;;;BA)(A;OICI;FA;;;SY)(A;OICI;0x1200a9;;;BU)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sddl);
        // PrivateToUser adds Administrators and SYSTEM only when elevated; ProgramFilesLike gives
        // the same ACL either way.
        const auto descriptor = Base::buildFolderDescriptor(c.rights, c.elevated);
        ASSERT_TRUE(descriptor);
        EXPECT_TRUE(IsValidSecurityDescriptor(descriptor->get()));
        SECURITY_DESCRIPTOR_CONTROL control = 0;
        DWORD revision = 0;
        ASSERT_TRUE(GetSecurityDescriptorControl(descriptor->get(), &control, &revision));
        // SE_DACL_PROTECTED is the control bit behind the "P" in "D:P" that each expected string
        // begins with.
        EXPECT_TRUE(control & SE_DACL_PROTECTED) << "nothing may be inherited from the parent";
        EXPECT_EQ(descriptor->daclSddl(), c.sddl);
    }
}

// First of its suite: the later cases leave this process holding the lock.
TEST(TempFolder, ALockOfAnotherOwnerDoesNotKeepTheFolder) {
    const std::string folder = Base::defaultTempFolder();
    plantInto(folder);
    // Another user's process squats the lock's name.
    BYTE guests[SECURITY_MAX_SID_SIZE];
    DWORD size = sizeof(guests);
    // Builtin Guests becomes the owner, so the mutex belongs to someone other than this process's
    // user.
    ASSERT_TRUE(CreateWellKnownSid(WinBuiltinGuestsSid, nullptr, guests, &size));
    SECURITY_DESCRIPTOR descriptor;
    ASSERT_TRUE(InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION));
    ASSERT_TRUE(SetSecurityDescriptorOwner(&descriptor, guests, FALSE));
    SECURITY_ATTRIBUTES attributes = {sizeof(attributes), &descriptor, FALSE};
    const Base::UniqueHandle squatter(CreateMutexW(&attributes, FALSE, Base::tempFolderLockName(folder).c_str()));
    ASSERT_TRUE(squatter);
    // GetLastError is read straight after CreateMutexW; ERROR_ALREADY_EXISTS would mean this
    // process already holds the lock, which breaks the premise of the test.
    ASSERT_NE(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS)) << "runs before this process holds the lock";
    // The lock's owner is not this user, so it is not taken for a parent's lock, and the folder is
    // emptied and made again.
    EXPECT_EQ(Base::prepareTempFolder().outcome, Base::TempFolderOutcome::Created);
    EXPECT_TRUE(Base::isDirectoryEmpty(folder));
}

TEST(TempFolder, WithoutAParentRunTheFolderIsMadeAnewWithPrivateRights) {
    const std::string folder = Base::defaultTempFolder();
    plantInto(folder);
    // The recorder starts after planting, so only the rights applied by prepareTempFolder are
    // recorded.
    RightsRecorder recorder;
    const Base::TempFolderPreparation preparation = Base::prepareTempFolder();
    EXPECT_EQ(preparation.outcome, Base::TempFolderOutcome::Created);
    EXPECT_EQ(preparation.folder, folder);
    EXPECT_TRUE(Base::pathExists(folder));
    EXPECT_TRUE(Base::isDirectoryEmpty(folder)) << "what was planted before the run is gone";
    // tempDir returns the prepared folder with a trailing backslash, which later paths are
    // appended to.
    EXPECT_EQ(Base::tempDir(), folder + "\\");
    const auto applied = recorder.applied();
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0].first, folder);
    EXPECT_EQ(applied[0].second, FolderRights::PrivateToUser);
}

TEST(TempFolder, ARunStartedByAParentOfOursKeepsTheParentsFolder) {
    const std::string folder = Base::defaultTempFolder();
    // The folder is first prepared as this run's own, so the staged file below sits in a folder
    // this run made.
    ASSERT_EQ(Base::prepareTempFolder().outcome, Base::TempFolderOutcome::Created);
    writeFile(folder + "\\ADS.7z", "staged by the parent");
    // The parent's own lock, as a parent run holds it while its child runs.
    const Base::UniqueHandle parentLock = Base::createTempFolderLock(folder);
    ASSERT_TRUE(parentLock);
    RightsRecorder recorder;
    EXPECT_EQ(Base::prepareTempFolder().outcome, Base::TempFolderOutcome::KeptForParent);
    EXPECT_EQ(readFile(folder + "\\ADS.7z"), "staged by the parent");
    EXPECT_TRUE(recorder.applied().empty());
}

TEST(TempFolder, AFolderThatCannotBeRemovedIsRefusedAndNothingIsWrittenIntoIt) {
    const std::string folder = Base::defaultTempFolder();
    plantInto(folder);
    // Held open without delete sharing by another program.
    const Base::UniqueHandle held(CreateFileW(Base::toWide(folder + "\\7za.exe").c_str(), GENERIC_READ, FILE_SHARE_READ,
                                              nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(held);
    const Base::TempFolderPreparation preparation = Base::prepareTempFolder();
    EXPECT_EQ(preparation.outcome, Base::TempFolderOutcome::CannotRemove);
    const std::string standIn = Base::tempDir();
    EXPECT_NE(standIn, folder + "\\") << "the refusing run reads only what it writes, elsewhere";
    EXPECT_TRUE(Base::liberateToTemp("SetupClientAndServer.xml", 260, "XML"));
    EXPECT_TRUE(Base::pathExists(standIn + "SetupClientAndServer.xml"));
    EXPECT_FALSE(Base::pathExists(folder + "\\SetupClientAndServer.xml"));
    Base::removeRefusedTempFolder();
    EXPECT_FALSE(Base::pathExists(standIn));
}

TEST(TempFolder, LinksAreRemovedNotFollowed) {
    // Wine can hold no link (CreateSymbolicLinkW creates nothing, FSCTL_SET_REPARSE_POINT is not
    // supported): what it can check is that a tree with a read-only file goes entirely.
    const std::string tree = makeScratchDir("tree");
    plantInto(tree);
    EXPECT_TRUE(Base::removeTreeNoFollow(tree));
    EXPECT_FALSE(Base::pathExists(tree));
    // Removing a tree that is already gone still returns true.
    EXPECT_TRUE(Base::removeTreeNoFollow(tree)) << "nothing there is nothing left";
}

// Which installation roots get the rights of "Program Files".
TEST(ProtectedFolders, OnlyAPerMachineRootCreatedOutsideProgramFilesIsProtected) {
    wchar_t programFiles[MAX_PATH] = {};
    // A return of 0 means the variable is missing or could not be read.
    ASSERT_GT(GetEnvironmentVariableW(L"ProgramFiles", programFiles, MAX_PATH), 0u);
    const std::string inside = Base::toNarrow(programFiles) + "\\Zelvanthor";
    const struct {
        std::string root;
        bool createdNow;
        bool perMachine;
        bool protects;
    } cases[] = {
        {"D:\\Zelvanthor", true, true, true},
        {"C:\\Programs\\Zelvanthor", true, true, true},
        {"D:\\Zelvanthor", false, true, false},  // the user's own folder keeps its rights
        {"D:\\Zelvanthor", true, false, false},  // per user
        {inside, true, true, false},             // "Program Files" has those rights already
        {Base::toNarrow(programFiles) + "X\\Zelvanthor", true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.root);
        // A root is protected only when it is created now, per machine, and not inside Program
        // Files; the "ProgramFilesX" case shows the test is on a path component, not a raw string
        // prefix.
        EXPECT_EQ(SetUp::protectsInstallRoot(c.root, c.createdNow, c.perMachine), c.protects);
    }
}

TEST(ProtectedFolders, APerMachineInstallationProtectsItsDataFolderDumpFolderAndNewRoot) {
    // InstallScope is a singleton, so this setting lasts beyond the test; the per-user test below
    // sets it back to false.
    SetUp::InstallScope::instance().setPerMachine(true);
    const std::string root = makeScratchDir("roots") + "\\new root";
    // This root exists before createInstallRoot runs, so it is not created now and gets no rights.
    const std::string existing = makeScratchDir("existing root");
    const std::string dataFolder = SetUp::publicRootDir() + SetUp::CProductConfig::instance().brandName();
    RightsRecorder recorder;
    SetUp::protectProductDataFolder();
    SetUp::createInstallRoot(root);
    SetUp::createInstallRoot(existing);
    EXPECT_TRUE(Base::pathExists(root));
    const std::string dumps = Base::CCrashHandler::dumpFolder();
    ASSERT_FALSE(dumps.empty());
    const std::vector<std::pair<std::string, FolderRights>> expected = {{dataFolder, FolderRights::ProgramFilesLike},
                                                                        {dumps, FolderRights::ProgramFilesLike},
                                                                        {root, FolderRights::ProgramFilesLike}};
    // The order is part of the check: the data folder, then the dump folder, then the new root;
    // the root that already existed is absent.
    EXPECT_EQ(recorder.applied(), expected);
}

TEST(ProtectedFolders, APerUserInstallationKeepsTheUsersRights) {
    SetUp::InstallScope::instance().setPerMachine(false);
    const std::string root = makeScratchDir("user roots") + "\\new root";
    RightsRecorder recorder;
    SetUp::protectProductDataFolder();
    SetUp::createInstallRoot(root);
    EXPECT_TRUE(Base::pathExists(root));
    // A per-user installation applies no rights at all, to the data folder or to the new root.
    EXPECT_TRUE(recorder.applied().empty());
}

namespace {
// Stands in for a file system that holds links: the first file opened is reported as one.
std::atomic<int> g_linksReported{0};
// Only the first call after the counter is reset reports a reparse point; later calls return the
// handle's real attributes, or INVALID_FILE_ATTRIBUTES when they cannot be read.
unsigned long firstOpenIsALink(HANDLE file) {
    if (g_linksReported.fetch_add(1) == 0) return FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_ARCHIVE;
    BY_HANDLE_FILE_INFORMATION info = {};
    return GetFileInformationByHandle(file, &info) ? info.dwFileAttributes : INVALID_FILE_ATTRIBUTES;
}
// Each handle reads as a link, so each file the log opens looks like one.
unsigned long alwaysALink(HANDLE) { return FILE_ATTRIBUTE_REPARSE_POINT; }
}  // namespace

// Wine cannot make a link (measured: CreateSymbolicLinkW creates nothing, a junction's
// FSCTL_SET_REPARSE_POINT ends with error 50), so the seam reports the planted file as one.
TEST(LogFiles, ALinkInPlaceOfTheLogIsReplacedNotWrittenThrough) {
    const std::string dir = makeScratchDir("log_link");
    SYSTEMTIME now;
    GetLocalTime(&now);
    // The name comes from today's local time, the same name the log picks for its own file.
    const std::string file = dir + "/" + SetUp::CInstallLog::fileNameFor(now);
    writeFile(file, "planted link\n");
    // The counter is reset so that the planted file is the first open and the one reported as a
    // link.
    g_linksReported = 0;
    // The probe is set before the log exists and cleared after the log's scope ends, so later
    // tests see real attributes.
    Base::setHandleAttributesProbe(firstOpenIsALink);
    {
        SetUp::CInstallLog log;
        log.setDirectory(dir);
        // This line is written before the writer starts, yet it must still reach the file by
        // shutdown, as the check after the scope shows.
        log.writeText("Test::line", 1, "after the link");
        log.startWriter();
        log.shutdown();
    }
    Base::setHandleAttributesProbe(nullptr);
    const std::string text = readFile(file);
    // The planted text is gone, so the file was replaced rather than appended to through the link.
    EXPECT_EQ(text.find("planted link"), std::string::npos) << "the link was written through";
    EXPECT_NE(text.find("after the link"), std::string::npos);
}

TEST(LogFiles, ALinkThatComesBackIsNotOpened) {
    const std::string dir = makeScratchDir("log_link_again");
    Base::setHandleAttributesProbe(alwaysALink);
    {
        SetUp::CInstallLog log;
        log.setDirectory(dir);
        log.writeText("Test::line", 1, "dropped");
        log.startWriter();
        log.shutdown();
    }
    Base::setHandleAttributesProbe(nullptr);
    // Either no file was made or the one there is empty: nothing was written through something
    // that reads as a link.
    EXPECT_TRUE(fileNames(dir).empty() || readFile(dir + "/" + *fileNames(dir).begin()).empty());
}
