// The removal side for the Client product: what an uninstall may delete when other products share
// the installation root, and the process primitives.
#include <gtest/gtest.h>

#include <windows.h>

#include "base/file_utils.h"
#include "base/processes.h"
#include "base/text.h"
#include "base/unique_handle.h"
#include "engine/process_mgr.h"
#include "foundation/exit_codes.h"
#include "foundation/product_tables.h"
#include "foundation/uninstall_records.h"
#include "records_support.h"
#include "test_support.h"

using SetUp::CProcessMgr;
using namespace TestSupport;

namespace {

// A root shared by the client and the server platform.
struct SharedRoot {
    // The shared root is a Suite folder inside a fresh scratch directory, holding one file for the
    // client and one for the server platform, so a removal can be judged by which of the two files
    // survives.
    std::string path = makeScratchDir("shared") + "\\Suite";
    SharedRoot() {
        Base::createDirectories(path + "\\Client");
        Base::createDirectories(path + "\\ZOR Servers\\SYS");
        writeFile(path + "\\Client\\client.txt", "client");
        writeFile(path + "\\ZOR Servers\\SYS\\server.txt", "server");
    }
};

// Writes an uninstall record under the machine Wow location, keyed by the GUID of the product
// type's install type at index 0, so that the engine sees that product as installed.
void seedInstalled(int productType) {
    const std::string guid = SetUp::productGuidByType(SetUp::installTypeFor(productType, 0));
    RecordsTest::seedRecord(RecordsTest::Where::MachineWow, guid, {{SetUp::RegeditNames::kProductGuid, guid}});
}

}  // namespace

TEST(ProcessRemoval, ClientBesideAPlatformRemovesOnlyItsOwnFolder) {
    // Starts with no records, so that in the first block no other product shares the root and the
    // whole root is the removal folder.
    RecordsTest::wipeRecords();
    {
        SharedRoot alone;
        CProcessMgr engine;
        EXPECT_EQ(engine.removalFolder(alone.path), alone.path);
    }
    // With a FULL product recorded beside the client, removal is narrowed to the Client subfolder.
    seedInstalled(SetUp::PT_FULL);
    SharedRoot root;
    CProcessMgr engine;
    engine.setInstallPath(root.path);
    EXPECT_EQ(engine.removalFolder(root.path), root.path + "\\Client");
    // Expected false while the Client folder still exists, and true once removeLeftovers has
    // deleted it, so this order of calls matters.
    EXPECT_FALSE(engine.removeProductFolder());
    engine.removeLeftovers();
    EXPECT_FALSE(Base::pathExists(root.path + "\\Client"));
    EXPECT_EQ(readFile(root.path + "\\ZOR Servers\\SYS\\server.txt"), "server");
    EXPECT_TRUE(engine.removeProductFolder());
    // Matches the log text exactly as the engine writes it, so rewording that message breaks this
    // check.
    EXPECT_GE(waitForProcessLogLines("delete install path finised."), 1);
    RecordsTest::wipeRecords();
}

TEST(ProcessRemoval, ProcessesAreFoundByNameAndEnded) {
    // A copy of this test binary under a unique name gives a process that no other program shares;
    // the sleep argument keeps it alive for 30 seconds while the lookups run.
    const std::string copy = makeScratchDir("killer") + "\\sleeper_child.exe";
    ASSERT_TRUE(CopyFileW(Base::toWide(selfPath()).c_str(), Base::toWide(copy).c_str(), FALSE));
    STARTUPINFOW startup = {sizeof(startup)};
    PROCESS_INFORMATION info = {};
    std::wstring command = L"\"" + Base::toWide(copy) + L"\" --sleep-ms=30000";
    ASSERT_TRUE(CreateProcessW(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info));
    Base::UniqueHandle process(info.hProcess), thread(info.hThread);

    // Lookups ignore case but compare the whole name, so the name without .exe finds nothing and
    // returns 0.
    EXPECT_EQ(SetUp::ProcessKiller::findProcessId("SLEEPER_CHILD.EXE"), info.dwProcessId);
    EXPECT_EQ(SetUp::ProcessKiller::findProcessId("sleeper_child"), 0u) << "names are compared whole";
    // The image path is compared by length and then without regard to case, since its letter case
    // can differ from the copied path.
    EXPECT_EQ(Base::toWide(SetUp::ProcessKiller::processImagePath("sleeper_child.exe")).size(),
              Base::toWide(copy).size());
    EXPECT_EQ(_stricmp(SetUp::ProcessKiller::processImagePath("sleeper_child.exe").c_str(), copy.c_str()), 0);
    EXPECT_TRUE(SetUp::ProcessKiller::killProcess("sleeper_child.exe"));
    ASSERT_EQ(WaitForSingleObject(process.get(), 5000), WAIT_OBJECT_0);
    DWORD code = 1;
    GetExitCodeProcess(process.get(), &code);
    EXPECT_EQ(code, 0u);
    EXPECT_FALSE(SetUp::ProcessKiller::isProcessRunning("sleeper_child.exe"));
    // Once the process has gone, a second kill finds nothing to end and reports false.
    EXPECT_FALSE(SetUp::ProcessKiller::killProcess("sleeper_child.exe"));
}

// The database folder a settings file names is deleted on removal: a drive root, the Windows
// folder or a value that breaks out of its quotes ends the run before anything is deleted.
TEST(ProcessRemoval, ADatabaseFolderFromASettingsFileIsCheckedBeforeUse) {
    const std::string file = makeScratchDir("settings") + "\\Storage.xml";
    auto storage = [&](const std::string& path) {
        writeFile(file, "<Storage><DatabaseData><Path>" + path + "</Path></DatabaseData></Storage>");
    };
    storage("D:\\PG Data");
    EXPECT_EQ(SetUp::readSettingsPath(file, {"DatabaseData", "Path"}), "D:\\PG Data");
    // These are a drive root, the Windows folder and a folder inside it, a value whose parsed text
    // (&amp; becomes &) closes the quotes and chains a command, and a path whose .. leads back
    // into Windows; EXPECT_EXIT runs each one in a child process, so the rejecting exit does not
    // end this test.
    for (const char* hostile :
         {"C:\\", "C:\\Windows", "C:\\Windows\\System32", "C:\\x\" &amp; calc.exe &amp; \"", "C:\\PG\\..\\Windows"}) {
        SCOPED_TRACE(hostile);
        storage(hostile);
        EXPECT_EXIT(SetUp::readSettingsPath(file, {"DatabaseData", "Path"}),
                    ::testing::ExitedWithCode(SetUp::kExitRejectedValue), "");
    }
}
