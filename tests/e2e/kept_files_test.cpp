// The control client installed into a folder that already holds the user's files, after the
// user chose to keep them: a cancelled installation rolls back to the machine as it was, and the
// removal of a finished one takes away what it created and nothing of the user's.
#include <gtest/gtest.h>

#include <iterator>
#include <set>

#include "base/file_utils.h"
#include "base/text.h"
#include "control_ids.h"
#include "driver.h"
#include "engine/install_journal.h"
#include "foundation/product_config.h"
#include "foundation/product_tables.h"
#include "foundation/uninstall_records.h"
#include "install_road.h"
#include "test_support.h"

using namespace TestSupport;

namespace {

// The user's own files, by path under the folder, with their contents.
const std::pair<const char*, const char*> kUserFiles[] = {
    {"\\notes.txt", "my notes"},
    {"\\My Pictures\\holiday.txt", "a picture"},
    {"\\Client\\mine.txt", "the user's own Client folder"},
};

const std::string& clientSetup() {
    static const std::string exe = E2E::setupAsProduct("Client_brand0");
    return exe;
}

void placeUserFiles(const std::string& root) {
    for (const auto& file : kUserFiles) {
        const std::string path = root + file.first;
        Base::createDirectories(path.substr(0, path.find_last_of('\\')));
        writeFile(path, file.second);
    }
}

void expectUserFiles(const std::string& root) {
    for (const auto& file : kUserFiles) EXPECT_EQ(readFile(root + file.first), file.second) << root + file.first;
}

std::string recordedLocation() {
    const std::string machine = SetUp::clientRecordLocation(true);
    return machine.empty() ? SetUp::clientRecordLocation(false) : machine;
}

// Without the public profile: the uninstaller runs from its folder there and cannot delete itself.
std::set<std::string> withoutPublicProfile(std::set<std::string> items) {
    for (auto it = items.begin(); it != items.end();)
        it = it->rfind("file C:\\Users\\Public", 0) == 0 ? items.erase(it) : std::next(it);
    return items;
}

// From the start page through the licence and the custom view (program folder `root`) to
// Install Now; the question about the folder that holds something is answered "keep" (Cancel).
void installInto(E2E::SetupProcess& setup, const std::string& root) {
    HWND start = InstallRoad::acceptLicence(setup);
    ASSERT_NE(start, nullptr);
    E2E::click(GetDlgItem(start, Start::kCustomToggle));
    ASSERT_TRUE(E2E::waitUntil([&] { return E2E::controlVisible(start, Start::kProgramEdit); }));
    SendMessageW(GetDlgItem(start, Start::kProgramEdit), WM_SETTEXT, 0,
                 reinterpret_cast<LPARAM>(Base::toWide(root).c_str()));
    E2E::click(GetDlgItem(start, Start::kCustomToggle));
    ASSERT_TRUE(E2E::waitUntil([&] { return E2E::controlVisible(start, Start::kInstallNow); }));
    E2E::click(GetDlgItem(start, Start::kInstallNow));
    EXPECT_EQ(Base::toNarrow(E2E::answerMessageBox(setup, IDCANCEL)),
              "The installation directory already exists. Clear the contents in it first?");
}

}  // namespace

TEST(KeptFiles, ACancelledInstallationLeavesTheMachineAsItWasWithTheUserFiles) {
    ASSERT_FALSE(clientSetup().empty());
    const std::string parent = "C:\\Kept Cancel";
    const std::string root = parent + "\\Zelvanthor";
    placeUserFiles(root);
    E2E::SetupProcess setup("", clientSetup());
    // The machine as the installer finds it: its start-up has made the folder of its own log.
    ASSERT_NE(setup.waitForControls({Start::kInstallNow, Start::kCustomToggle}), nullptr);
    const std::set<std::string> before = snapshot(parent);
    installInto(setup, root);
    HWND installing = setup.waitForControls({Installing::kProgress, Installing::kCancel}, 20000);
    ASSERT_NE(installing, nullptr);
    E2E::click(GetDlgItem(installing, Installing::kCancel));
    EXPECT_EQ(Base::toNarrow(E2E::answerMessageBox(setup, IDOK)), "Confirm to cancel installation?");
    // The waiting box of the rollback comes first; the message that ends the run comes after it.
    HWND stopped = setup.waitForWindow(
        [](HWND window) {
            HWND message = GetDlgItem(window, -1);
            return message && IsWindowVisible(message) && E2E::windowText(message) == L"Installation cancelled";
        },
        180000);
    ASSERT_NE(stopped, nullptr) << "the job was cancelled and rolled back, not finished";
    E2E::saveScreenshot(stopped, "kept_files_cancelled");
    E2E::clickControl(stopped, IDCANCEL);
    setup.waitForExit(60000);
    EXPECT_FALSE(setup.running());

    expectUserFiles(root);
    const std::set<std::string> after = snapshot(parent);
    EXPECT_TRUE(before == after) << describe(before, after);
}

TEST(KeptFiles, TheRemovalKeepsTheUserFilesAndTakesTheRest) {
    const std::string parent = "C:\\Kept Remove";
    const std::string root = parent + "\\Zelvanthor";
    placeUserFiles(root);
    const std::set<std::string> before = snapshot(parent);

    E2E::SetupProcess setup("", clientSetup());
    installInto(setup, root);
    HWND finish = setup.waitForControls({Finish::kButton}, 180000);
    ASSERT_NE(finish, nullptr) << "the installation ends on the finish page";
    E2E::click(GetDlgItem(finish, Finish::kButton));
    setup.waitForExit(60000);
    ASSERT_EQ(recordedLocation(), root);
    ASSERT_TRUE(Base::pathExists(root + "\\Client\\ClientVersion.txt"))
        << "the client is unpacked beside the user's files";
    const std::string journal = SetUp::productDataDir(SetUp::PT_Client) + SetUp::CInstallJournal::kFileName;
    EXPECT_NE(
        readFile(journal).find("created\t" + Base::toNarrow(L"c:\\kept remove\\zelvanthor\\client\\clientversion.txt")),
        std::string::npos)
        << "the journal beside the uninstaller lists what the installation created:\n"
        << readFile(journal);

    // The uninstaller hands over to a copy of itself under the temporary folder.
    E2E::SetupProcess original("", SetUp::productDataDir(SetUp::PT_Client) + "\\uninstall.exe");
    E2E::SetupProcess uninstall = original.child();
    ASSERT_TRUE(uninstall.started()) << "the uninstaller starts its copy";
    EXPECT_EQ(original.waitForExit(30000), 0u);
    HWND maintenance = uninstall.waitForControls({Maintenance::kModify, Maintenance::kRepair, Maintenance::kRemove});
    ASSERT_NE(maintenance, nullptr);
    E2E::click(GetDlgItem(maintenance, Maintenance::kRemove));
    ASSERT_TRUE(E2E::waitUntil([&] { return E2E::checkState(maintenance, Maintenance::kRemove) == BST_CHECKED; }));
    E2E::click(GetDlgItem(maintenance, Maintenance::kNext));
    EXPECT_EQ(Base::toNarrow(E2E::answerMessageBox(uninstall, IDOK)),
              "Confirm to completely remove the program and all of its components?");
    HWND done = uninstall.waitForControls({Finish::kButton}, 180000);
    ASSERT_NE(done, nullptr) << "the removal ends on its finish page, not on the restart page";
    E2E::saveScreenshot(done, "kept_files_uninstall_finish");
    E2E::click(GetDlgItem(done, Finish::kButton));
    uninstall.waitForExit(60000);

    expectUserFiles(root);
    EXPECT_EQ(recordedLocation(), "") << "no record is left";
    EXPECT_FALSE(Base::pathExists(journal)) << "the journal goes with the installation";
    const std::set<std::string> after = withoutPublicProfile(snapshot(parent));
    EXPECT_TRUE(withoutPublicProfile(before) == after) << describe(withoutPublicProfile(before), after);
}
