// Fatal failures and cancels of a server product's installation, end to end with the storage
// access product (its database port taken, or the user's cancel): the real setup.exe rolls back,
// tells why (a box on the wizard, a log line on the silent road), ends with its exit code, and
// leaves the machine as it was: services, uninstall records, and the folders it writes to.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <set>
#include <string>

#include "base/file_utils.h"
#include "base/text.h"
#include "control_ids.h"
#include "driver.h"
#include "foundation/exit_codes.h"
#include "foundation/product_tables.h"
#include "foundation/uninstall_records.h"
#include "install_road.h"
#include "machine_snapshot.h"
#include "recipe_support.h"
#include "test_support.h"

namespace {

constexpr uint16_t kStorageDatabasePort = 3306;
constexpr const char* kPortTaken = "The port 3306 is occupied. Installation will be cancelled.";
constexpr const char* kCancelQuestion = "Confirm to cancel installation?";
constexpr const char* kCancelled = "Installation cancelled";

const std::string& storageSetup() {
    static const std::string exe = E2E::setupAsProduct("SAC_brand0");
    return exe;
}

// The installer's own log folder is there before and after any run: it is no product state.
std::set<std::string> machine() {
    Base::createDirectories("C:\\users\\Public\\Zelvanthor\\install_log");
    return TestSupport::machineSnapshot({"C:\\Program Files (x86)", "C:\\ProgramData", "C:\\users\\Public"});
}

// Past the configuration page that a machine below the recommendation sees first.
bool reachStartPage(const E2E::SetupProcess& setup) {
    return E2E::waitUntil(
        [&] {
            for (HWND window : setup.topWindows()) {
                if (GetDlgItem(window, Start::kInstallNow) && GetDlgItem(window, Start::kLicenceBox)) return true;
                if (GetDlgItem(window, Configuration::kRecommendation) && GetDlgItem(window, Configuration::kNext))
                    E2E::clickControl(window, Configuration::kNext);
            }
            return false;
        },
        60000);
}

// The installer's message box showing `text`; nullptr on time-out.
HWND waitForBoxSaying(const E2E::SetupProcess& setup, const std::string& text, DWORD timeoutMs) {
    return setup.waitForWindow(
        [&](HWND window) {
            const SIZE size = E2E::clientSize(window);
            return size.cx == 360 && size.cy == 200 && Base::toNarrow(E2E::controlText(window, kMessageArea)) == text;
        },
        timeoutMs);
}

// Waits for the box, photographs it and presses its button (a question's OK is IDOK, a message's
// one button IDCANCEL).
void answer(const E2E::SetupProcess& setup, const std::string& text, const std::string& screenshot, int button) {
    HWND box = waitForBoxSaying(setup, text, 600000);
    ASSERT_NE(box, nullptr) << "no box says: " << text;
    Sleep(300);
    E2E::saveScreenshot(box, screenshot);
    E2E::clickControl(box, button);
}

// From the start page into the installing page, whose Cancel is pressed; the page, or nullptr.
HWND pressCancelWhileInstalling(const E2E::SetupProcess& setup) {
    if (!reachStartPage(setup)) return nullptr;
    InstallRoad::startInstalling(setup);
    HWND installing = setup.waitForControls({Installing::kProgress, Installing::kCancel});
    if (installing) E2E::clickControl(installing, Installing::kCancel);
    return installing;
}

// The message comes after the rollback's last clean-up: the machine is clean while it shows, and
// the run ends with the cancel code when it is closed.
void expectCancelledAndRolledBack(E2E::SetupProcess& setup, const std::set<std::string>& before,
                                  const char* screenshot) {
    HWND cancelled = waitForBoxSaying(setup, kCancelled, 600000);
    ASSERT_NE(cancelled, nullptr) << setup.outcome();
    const std::set<std::string> whileShown = machine();
    EXPECT_TRUE(before == whileShown) << TestSupport::describeChange(before, whileShown);
    if (screenshot) E2E::saveScreenshot(cancelled, screenshot);
    E2E::clickControl(cancelled, IDCANCEL);
    EXPECT_EQ(setup.waitForExit(120000), static_cast<DWORD>(SetUp::kExitUserCancelled));
    const std::set<std::string> after = machine();
    EXPECT_TRUE(before == after) << TestSupport::describeChange(before, after);
}

}  // namespace

TEST(FailureRollback, ATakenPortStopsTheWizardRollsBackShowsWhyAndEndsWithTheFailureCode) {
    ASSERT_FALSE(storageSetup().empty());
    RecipeTests::HeldPort database(kStorageDatabasePort);
    ASSERT_TRUE(database.held());
    const std::set<std::string> before = machine();

    E2E::SetupProcess setup("", storageSetup());
    ASSERT_TRUE(reachStartPage(setup));
    InstallRoad::startInstalling(setup);
    answer(setup, kPortTaken, "failure_port_taken", IDCANCEL);
    EXPECT_EQ(setup.waitForExit(120000), static_cast<DWORD>(SetUp::kExitFailedRolledBack));
    const std::set<std::string> after = machine();
    EXPECT_TRUE(before == after) << TestSupport::describeChange(before, after);
}

TEST(FailureRollback, ATakenPortStopsASilentRunThatRollsBackLogsWhyAndEndsWithTheFailureCode) {
    ASSERT_FALSE(storageSetup().empty());
    RecipeTests::HeldPort database(kStorageDatabasePort);
    ASSERT_TRUE(database.held());
    const std::set<std::string> before = machine();
    const size_t logged = E2E::todaysLogLines().size();

    E2E::SetupProcess setup("s", storageSetup());
    // A box would hold the run: it ends by itself.
    EXPECT_EQ(setup.waitForExit(600000), static_cast<DWORD>(SetUp::kExitFailedRolledBack));
    const std::vector<std::string> lines = E2E::todaysLogLines();
    EXPECT_EQ(E2E::countLogLines(lines, "SetUp::CProcessMgr::endWaitedJobIfFailed",
                                 "installation failed and rolled back", logged),
              1u);
    EXPECT_EQ(E2E::countLogLines(lines, "SetUp::CProcessMgr::endWaitedJobIfFailed", kPortTaken, logged), 1u);
    const std::set<std::string> after = machine();
    EXPECT_TRUE(before == after) << TestSupport::describeChange(before, after);
}

TEST(FailureRollback, ACancelledInstallationRollsBackBeforeItsMessageAndEndsWithTheCancelCode) {
    ASSERT_FALSE(storageSetup().empty());
    const std::set<std::string> before = machine();

    E2E::SetupProcess setup("", storageSetup());
    ASSERT_NE(pressCancelWhileInstalling(setup), nullptr);
    answer(setup, kCancelQuestion, "cancel_question", IDOK);
    expectCancelledAndRolledBack(setup, before, "cancelled");
}

// The job runs on under the open cancel question and ends there: no finish page opens under the
// question, and the confirmed cancel still rolls the finished job back before its message.
TEST(FailureRollback, ACancelConfirmedAfterTheJobEndedStillRollsBack) {
    ASSERT_FALSE(storageSetup().empty());
    const std::set<std::string> before = machine();

    E2E::SetupProcess setup("", storageSetup());
    HWND installing = pressCancelWhileInstalling(setup);
    ASSERT_NE(installing, nullptr);
    HWND question = waitForBoxSaying(setup, kCancelQuestion, 60000);
    ASSERT_NE(question, nullptr);
    HWND bar = GetDlgItem(installing, Installing::kProgress);
    ASSERT_TRUE(E2E::waitUntil([&] { return SendMessageW(bar, PBM_GETPOS, 0, 0) == 100; }, 600000))
        << "the job did not reach its end under the question; " << setup.outcome();
    // The completion message follows 100 % within a moment.
    EXPECT_EQ(setup.waitForControls({Finish::kButton, Finish::kWebBox}, 3000), nullptr) << "a finish page opened";
    E2E::clickControl(question, IDOK);
    expectCancelledAndRolledBack(setup, before, nullptr);
}

// A record that does not say where the product lies: a repair has nothing to work on. The page
// offers its close button (and the log says why) instead of a bar that never moves.
TEST(StuckPages, ARepairWithoutAKnownPathOffersAWayOut) {
    ASSERT_FALSE(storageSetup().empty());
    TestSupport::seedProductRecord(SetUp::PT_SAC, true, "", "1.7.0");
    const size_t logged = E2E::todaysLogLines().size();
    E2E::SetupProcess setup("", storageSetup());
    HWND maintenance = setup.waitForControls({Maintenance::kModify, Maintenance::kRepair, Maintenance::kRemove});
    ASSERT_NE(maintenance, nullptr) << "the same version opens the maintenance page";
    E2E::clickControl(maintenance, Maintenance::kRepair);
    ASSERT_TRUE(E2E::waitUntil([&] { return E2E::checkState(maintenance, Maintenance::kRepair) == BST_CHECKED; }));
    E2E::clickControl(maintenance, Maintenance::kNext);
    HWND installing = setup.waitForControls({Installing::kProgress, Installing::kCancel, kCloseButton});
    ASSERT_NE(installing, nullptr);
    ASSERT_TRUE(E2E::waitUntil([&] {
        return E2E::controlVisible(installing, kCloseButton) && E2E::controlEnabled(installing, kCloseButton);
    }));
    E2E::saveScreenshot(installing, "repair_without_path");
    E2E::clickControl(installing, kCloseButton);
    EXPECT_EQ(setup.waitForExit(60000), static_cast<DWORD>(SetUp::kExitBaseProductMissing));
    EXPECT_EQ(E2E::countLogLines(E2E::todaysLogLines(), "CInstallingDlg::OnInitDialog",
                                 "no installation path: nothing to repair or modify", logged),
              1u);
    SetUp::CRegeditInfo().deleteRecord(SetUp::PT_SAC);
}
