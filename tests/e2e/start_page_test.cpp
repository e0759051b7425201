// The start page of the server and client products, driven through copies of setup.exe that
// install another product: the custom view of each product, the feature interplay, the refusals of
// "Install Now", the questions about directories that already hold something, and what reaches the
// installation options. Each road stops once the installing page opens.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>

#include "base/disk_space.h"
#include "base/file_utils.h"
#include "base/text.h"
#include "base/unique_handle.h"
#include "control_ids.h"
#include "driver.h"
#include "foundation/install_log.h"
#include "foundation/product_tables.h"
#include "foundation/uninstall_records.h"
#include "test_support.h"

using namespace TestSupport;
using namespace Start;

namespace {

// The twenty controls that belong to the custom view; visibleCustomControls looks at these ids
// only, so a control the view gains but this set lacks is never noticed. The shared-storage radio
// and text appear here but in no group below, so any view expected as a union of groups fails if
// it shows them.
const std::set<int> kCustomControls = {kServiceHeading, kServerBox,      kServerText,   kClientBox,   kClientText,
                                       kStreamBox,      kStreamText,     kModeHeading,  kNormalRadio, kNormalText,
                                       kMirrorRadio,    kMirrorText,     kSharedRadio,  kSharedText,  kDatabaseLabel,
                                       kDatabaseEdit,   kDatabaseBrowse, kProgramLabel, kProgramEdit, kProgramBrowse};
// Seven controls: the heading and the box and text of the server, client and stream server
// features.
const std::set<int> kFeatureGroup = {kServiceHeading, kServerBox, kServerText, kClientBox,
                                     kClientText,     kStreamBox, kStreamText};
// The mode group leaves out the shared-storage mode, so a FULL view that showed it would no longer
// equal the expected union.
const std::set<int> kModeGroup = {kModeHeading, kNormalRadio, kNormalText, kMirrorRadio, kMirrorText};
const std::set<int> kDatabaseGroup = {kDatabaseLabel, kDatabaseEdit, kDatabaseBrowse};
const std::set<int> kProgramGroup = {kProgramLabel, kProgramEdit, kProgramBrowse};

// Default roots that the views fill in and that the options line is expected to carry; the
// database default lies under the program default.
const std::string kDefaultProgram = "C:\\Program Files (x86)\\Zelvanthor";
const std::string kDefaultDatabase = "C:\\Program Files (x86)\\Zelvanthor\\ZOR Servers\\PGData";
// The user data directory that the clear-directory question also covers; the OpenAPI test deletes
// it before each view.
const std::string kUserData = "C:\\Users\\Public\\Zelvanthor Site";

// Set union of the groups; an id in two groups is counted once, so sizes are those of the union.
// For example, FULL's four groups give 7 + 5 + 3 + 3 = 18 ids.
std::set<int> unite(std::initializer_list<std::set<int>> groups) {
    std::set<int> all;
    for (const auto& group : groups) all.insert(group.begin(), group.end());
    return all;
}

// Exact message texts are compared only when this holds; on other systems only their presence is
// checked.
bool english() { return GetSystemDefaultUILanguage() == 0x0409; }

// One copy of setup.exe per product document, made once per run of this program.
std::string productSetup(const std::string& document) {
    // Cache keyed by product document. `copies[document]` inserts an empty entry on first use, and
    // an empty result from setupAsProduct stays empty, so a failed build is attempted again on the
    // next call instead of being remembered.
    static std::map<std::string, std::string> copies;
    std::string& copy = copies[document];
    if (copy.empty()) copy = E2E::setupAsProduct(document);
    return copy;
}

// Returns the first visible top-level window of the process that has every listed control, in the
// order topWindows gives them. With an empty id list any visible window matches, because `all`
// stays true.
HWND visiblePageWith(const E2E::SetupProcess& setup, std::initializer_list<int> ids) {
    for (HWND window : setup.topWindows()) {
        if (!IsWindowVisible(window)) continue;
        bool all = true;
        for (int id : ids) all = all && GetDlgItem(window, id) != nullptr;
        if (all) return window;
    }
    return nullptr;
}

// The start page, after the configuration page that a machine below the recommendation sees first.
HWND openStartPage(const E2E::SetupProcess& setup) {
    // Polls every 100 ms for up to 60000 ms (at most 600 rounds) and stops early once the process
    // exits. The start page is tested first, so it wins when both pages are present.
    for (DWORD waited = 0; waited < 60000 && setup.running(); waited += 100) {
        if (HWND start = visiblePageWith(setup, {kInstallNow, kCustomToggle, kBanner})) return start;
        // A configuration page is passed by pressing Next. The test then waits up to 5 s for that
        // page to hide, so the next round does not press Next on it again.
        if (HWND configuration = visiblePageWith(setup, {Configuration::kRecommendation, Configuration::kNext})) {
            E2E::clickControl(configuration, Configuration::kNext);
            E2E::waitUntil([&] { return !IsWindowVisible(configuration); }, 5000);
        }
        Sleep(100);
    }
    return nullptr;
}

// A static that notifies clicks takes a press, not BM_CLICK.
void clickText(HWND page, int controlId) {
    // Both messages are posted, so the call returns without waiting for the page to handle the
    // click. The point (4, 4) is in client coordinates of the control, just inside its top-left
    // corner.
    HWND control = GetDlgItem(page, controlId);
    PostMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
    PostMessageW(control, WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
}

// Banner visibility stands for the whole custom view; every show and hide wait below relies on it.
bool customShown(HWND page) { return E2E::controlVisible(page, kBanner); }

// The view opens either through the "Custom Installation" text, which needs the posted press of
// clickText, or through the arrow toggle, which takes an ordinary click.
void showCustomView(HWND page, bool byLink = false) {
    if (byLink) clickText(page, kCustomLink);
    else E2E::clickControl(page, kCustomToggle);
    ASSERT_TRUE(E2E::waitUntil([&] { return customShown(page); })) << "the custom view opens";
}

// Waits for Install Now to be visible as well as the banner to be hidden, because the FULL view
// covers Install Now while it is open.
void hideCustomView(HWND page) {
    E2E::clickControl(page, kCustomToggle);
    ASSERT_TRUE(E2E::waitUntil([&] { return !customShown(page) && E2E::controlVisible(page, kInstallNow); }));
}

// Only controls of kCustomControls that are visible now; an empty set means the view is closed or
// empty.
std::set<int> visibleCustomControls(HWND page) {
    std::set<int> shown;
    for (int id : kCustomControls)
        if (E2E::controlVisible(page, id)) shown.insert(id);
    return shown;
}

// GetWindowRect gives screen coordinates. MapWindowPoints converts both corners (the RECT read as
// two POINTs) into the page's client coordinates, so every expected place is relative to the
// page's client area.
RECT placeOf(HWND page, int controlId) {
    RECT rect = {};
    GetWindowRect(GetDlgItem(page, controlId), &rect);
    MapWindowPoints(HWND_DESKTOP, page, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// Checks origin and size, not right and bottom. The control id goes into each failure so a
// misplaced control can be told apart.
void expectPlace(HWND page, int controlId, int x, int y, int width, int height) {
    const RECT rect = placeOf(page, controlId);
    EXPECT_EQ(rect.left, x) << controlId;
    EXPECT_EQ(rect.top, y) << controlId;
    EXPECT_EQ(rect.right - rect.left, width) << controlId;
    EXPECT_EQ(rect.bottom - rect.top, height) << controlId;
}

// The control's text narrowed to a std::string, so it compares directly with the path and message
// constants.
std::string textOf(HWND page, int controlId) { return Base::toNarrow(E2E::controlText(page, controlId)); }

// The edits take only what the folder picker chose; the picker's answer is put in directly.
void setPath(HWND page, int editId, const std::string& path) {
    // WM_SETTEXT sets the text even on an edit that is disabled, such as FULL's program edit.
    // SendMessageW returns only after the edit holds the new path, so the next press of Install
    // Now sees it.
    const std::wstring wide = Base::toWide(path);
    SendMessageW(GetDlgItem(page, editId), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
}

// Ticking the licence box opens the licence page, recognised by its print control. Closing that
// page is what accepts the licence; the test waits for Install Now to become enabled as proof.
void acceptLicence(const E2E::SetupProcess& setup, HWND start) {
    E2E::clickControl(start, kLicenceBox);
    HWND licence = nullptr;
    // `licence` is assigned inside the condition, so after the wait it holds the page that was
    // found.
    ASSERT_TRUE(E2E::waitUntil([&] { return (licence = visiblePageWith(setup, {Licence::kPrint})) != nullptr; }));
    E2E::clickControl(licence, kCloseButton);
    ASSERT_TRUE(E2E::waitUntil([&] { return IsWindowEnabled(GetDlgItem(start, kInstallNow)) != FALSE; }))
        << "accepting the licence enables Install Now";
}

// Answers the next message box with `answer` (IDOK, IDCANCEL or its close button) and waits until it
// has gone, so that a box that follows is not mistaken for it; its message, or "" when none came.
std::string answerBox(const E2E::SetupProcess& setup, int answer, DWORD timeoutMs = 20000) {
    // A message box is recognised by its 360 x 200 size together with the message area and close
    // button. On timeout the result is "", which callers use to mean "no box came".
    HWND box = setup.waitForPage(SIZE{360, 200}, {kMessageArea, kCloseButton}, timeoutMs);
    if (!box) return "";
    const std::string message = Base::toNarrow(E2E::controlText(box, kMessageArea));
    E2E::clickControl(box, answer);
    // Waiting until the box is destroyed or hidden keeps a following call from finding the same
    // box again and answering it twice.
    E2E::waitUntil([&] { return !IsWindow(box) || !IsWindowVisible(box); });
    return message;
}

// Presses Install Now and answers the message box that follows; the message, or "" when none came.
std::string installNowAnswering(const E2E::SetupProcess& setup, HWND start, int answer, DWORD timeoutMs = 20000) {
    // Any box after the press counts as its answer: a refusal, a clear-directory question, or ""
    // when nothing comes within the timeout.
    E2E::clickControl(start, kInstallNow);
    return answerBox(setup, answer, timeoutMs);
}

// The installing page is recognised by its progress control. Callers pass a short timeout (1000
// ms) when they expect it not to open.
bool installingPageOpens(const E2E::SetupProcess& setup, DWORD timeoutMs = 30000) {
    return E2E::waitUntil([&] { return visiblePageWith(setup, {Installing::kProgress}) != nullptr; }, timeoutMs);
}

// Reads the whole log file named for today's local date on each call, so polling callers always
// see lines written since the last read.
std::string todaysLog() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return readFile("C:\\users\\Public\\Zelvanthor\\install_log\\" + SetUp::CInstallLog::fileNameFor(now));
}

// Succeeds as soon as `text` appears anywhere in today's log, including in lines written by
// earlier tests that day.
bool logGets(const std::string& text, DWORD timeoutMs = 10000) {
    return E2E::waitUntil([&] { return todaysLog().find(text) != std::string::npos; }, timeoutMs);
}

// Whether the log holds the options line (the source line number in between is not compared).
bool logGetsOptions(const std::string& program, const std::string& database, const std::string& features, int mode) {
    // The expected end of the line. For FULL's defaults this is "... features [9,13], install mode
    // 0"; the client passes "" and expects "features []".
    const std::string tail = "install options: program path [" + program + "], database path [" + database +
                             "], features [" + features + "], install mode " + std::to_string(mode);
    return E2E::waitUntil(
        [&] {
            const std::string log = todaysLog();
            // A line matches only when it comes from CStartDlg::InstallProcess and ends with the
            // tail. The size check keeps compare inside the line; the part before the tail,
            // including the source line number, is ignored.
            for (const std::string& line : splitLines(log))
                if (line.find("[CStartDlg::InstallProcess]") != std::string::npos && line.size() >= tail.size() &&
                    line.compare(line.size() - tail.size(), tail.size(), tail) == 0)
                    return true;
            return false;
        },
        10000);
}

// A directory that already holds a file.
std::string occupiedDirectory(const std::string& path) {
    // The file makes the directory non-empty, which is what brings up the clear-directory
    // question; tests then check whether kept.txt survived the answer.
    Base::createDirectories(path);
    writeFile(path + "\\kept.txt", "kept");
    return path;
}

// An installation a previous test let start may have been recorded before its process was ended:
// each test starts from a machine without the products.
void forgetInstallations() {
    // Deletes the records of all five product types, so no view is shaped by a platform or
    // component that an earlier test recorded.
    for (int product : {SetUp::PT_FULL, SetUp::PT_Client, SetUp::PT_ADS, SetUp::PT_OpenAPI, SetUp::PT_SAC})
        SetUp::CRegeditInfo().deleteRecord(product);
}

}  // namespace

TEST(StartPage, FullCustomViewShowsEveryGroupAndHidesAgain) {
    // Runs before the process starts, so the page reads a machine with no recorded products.
    forgetInstallations();
    ASSERT_FALSE(productSetup("FULL_brand0").empty());
    E2E::SetupProcess setup("", productSetup("FULL_brand0"));
    HWND start = openStartPage(setup);
    ASSERT_NE(start, nullptr) << "the FULL start page opens";
    EXPECT_FALSE(customShown(start));
    EXPECT_TRUE(visibleCustomControls(start).empty());
    EXPECT_TRUE(E2E::controlVisible(start, kCustomLink) && E2E::controlVisible(start, kCustomToggle));

    showCustomView(start, true);  // by the "Custom Installation" text
    // 18 controls: every group except the shared-storage radio and text.
    EXPECT_EQ(visibleCustomControls(start), unite({kFeatureGroup, kModeGroup, kDatabaseGroup, kProgramGroup}))
        << "features, modes and both directories; never the shared-storage mode";
    EXPECT_FALSE(E2E::controlVisible(start, kInstallNow)) << "Install Now hides behind the view";
    EXPECT_FALSE(E2E::controlVisible(start, kCloseButton)) << "the FULL view covers the close button";
    // The banner spans the page's full 720 x 414 client area, which is why the close button is
    // hidden behind it.
    expectPlace(start, kBanner, 0, 0, 720, 414);
    expectPlace(start, kProgramEdit, 52, 330, 535, 32);

    EXPECT_EQ(E2E::checkState(start, kServerBox), BST_CHECKED);
    EXPECT_EQ(E2E::checkState(start, kClientBox), BST_CHECKED);
    EXPECT_EQ(E2E::checkState(start, kStreamBox), BST_UNCHECKED);
    EXPECT_FALSE(E2E::controlEnabled(start, kStreamBox)) << "the stream server waits until the server is unticked";
    EXPECT_EQ(E2E::checkState(start, kNormalRadio), BST_CHECKED);
    EXPECT_EQ(E2E::checkState(start, kMirrorRadio), BST_UNCHECKED);
    EXPECT_EQ(textOf(start, kProgramEdit), kDefaultProgram);
    EXPECT_EQ(textOf(start, kDatabaseEdit), kDefaultDatabase);
    EXPECT_FALSE(E2E::controlEnabled(start, kProgramEdit)) << "paths change only by browsing";
    // Whole gigabytes by integer division: 5000 MB free gives 5000 / 1024 = 4, so "4GB". The
    // expected labels have no space before the number, and the program label has two spaces before
    // "3 GB".
    const std::string freeGb = std::to_string(Base::freeSpaceMB("C") / 1024) + "GB";
    if (english()) {
        EXPECT_EQ(textOf(start, kDatabaseLabel),
                  "Select Installation Directory for Database: 3 GB Required. Total Free Space" + freeGb);
        EXPECT_EQ(textOf(start, kProgramLabel),
                  "Select Installation Directory for Program:  3 GB Required. Total Free Space" + freeGb);
    }

    hideCustomView(start);
    EXPECT_TRUE(visibleCustomControls(start).empty());
    EXPECT_TRUE(E2E::controlVisible(start, kCloseButton));
    showCustomView(start);  // and again by the arrow
    // Reopening by the arrow shows the same 18 controls as opening by the text.
    EXPECT_EQ(visibleCustomControls(start).size(), 18u);
}

TEST(StartPage, ServerAndStreamServerExcludeEachOther) {
    forgetInstallations();
    E2E::SetupProcess setup("", productSetup("FULL_brand0"));
    HWND start = openStartPage(setup);
    ASSERT_NE(start, nullptr);
    showCustomView(start);
    // Waits until the control reaches `state`, since the page updates its checkboxes in response
    // to the click rather than at once.
    auto settled = [&](int id, int state) {
        return E2E::waitUntil([&] { return E2E::checkState(start, id) == state; });
    };

    // Mirror is chosen first so that unticking the server can be seen to reset the mode to normal.
    E2E::clickControl(start, kMirrorRadio);
    ASSERT_TRUE(settled(kMirrorRadio, BST_CHECKED));
    EXPECT_TRUE(settled(kNormalRadio, BST_UNCHECKED)) << "one mode at a time";

    // Unticking the server enables the stream server, resets the mode to normal, and disables both
    // mirror and the database browse button.
    E2E::clickControl(start, kServerBox);  // untick the server
    ASSERT_TRUE(settled(kServerBox, BST_UNCHECKED));
    EXPECT_TRUE(E2E::waitUntil([&] { return E2E::controlEnabled(start, kStreamBox); })) << "the stream server may go";
    EXPECT_TRUE(settled(kNormalRadio, BST_CHECKED)) << "leaving the server resets the mode";
    EXPECT_EQ(E2E::checkState(start, kMirrorRadio), BST_UNCHECKED);
    EXPECT_FALSE(E2E::controlEnabled(start, kMirrorRadio)) << "no mirror without a server";
    EXPECT_FALSE(E2E::controlEnabled(start, kDatabaseBrowse)) << "no database without a server";

    // Ticking the stream server disables the server box; the two are never selectable together by
    // clicking.
    E2E::clickControl(start, kStreamBox);
    ASSERT_TRUE(settled(kStreamBox, BST_CHECKED));
    EXPECT_TRUE(E2E::waitUntil([&] { return !E2E::controlEnabled(start, kServerBox); })) << "the server is locked out";
    Sleep(300);
    E2E::saveScreenshot(start, "FULL_brand0_stream_only");

    E2E::clickControl(start, kStreamBox);
    ASSERT_TRUE(settled(kStreamBox, BST_UNCHECKED));
    EXPECT_TRUE(E2E::waitUntil([&] { return E2E::controlEnabled(start, kServerBox); }));

    // Ticking the server again restores the starting state: the stream server is disabled and
    // mirror and database browse are enabled.
    E2E::clickControl(start, kServerBox);
    ASSERT_TRUE(settled(kServerBox, BST_CHECKED));
    EXPECT_TRUE(E2E::waitUntil([&] { return !E2E::controlEnabled(start, kStreamBox); }));
    EXPECT_TRUE(E2E::controlEnabled(start, kMirrorRadio));
    EXPECT_TRUE(E2E::controlEnabled(start, kDatabaseBrowse));
}

TEST(StartPage, InstallNowRefusesWhatCannotBeInstalled) {
    forgetInstallations();
    E2E::SetupProcess setup("", productSetup("FULL_brand0"));
    HWND start = openStartPage(setup);
    ASSERT_NE(start, nullptr);
    // The licence is accepted first so that Install Now is enabled and each press reaches the
    // checks being tested.
    acceptLicence(setup, start);
    showCustomView(start);

    // Nothing selected.
    E2E::clickControl(start, kServerBox);
    E2E::clickControl(start, kClientBox);
    ASSERT_TRUE(E2E::waitUntil([&] {
        return E2E::checkState(start, kServerBox) == BST_UNCHECKED &&
               E2E::checkState(start, kClientBox) == BST_UNCHECKED;
    }));
    hideCustomView(start);
    std::string message = installNowAnswering(setup, start, IDCANCEL);
    ASSERT_FALSE(message.empty()) << "a refusal is told";
    if (english()) {
        EXPECT_EQ(message, "No software features are selected. Select at least one of them.");
    }

    // Server and stream server together (what the interplay does not let a mouse do).
    showCustomView(start);
    // BM_SETCHECK changes the state without the click notification, so the interplay that would
    // untick or disable the other box does not run.
    SendMessageW(GetDlgItem(start, kServerBox), BM_SETCHECK, BST_CHECKED, 0);
    SendMessageW(GetDlgItem(start, kStreamBox), BM_SETCHECK, BST_CHECKED, 0);
    hideCustomView(start);
    // This refusal is dismissed with the close button rather than Cancel; either way the page
    // stays open.
    message = installNowAnswering(setup, start, kCloseButton);
    ASSERT_FALSE(message.empty());
    if (english()) {
        EXPECT_EQ(message, "Only one server and one streaming server can be installed");
    }
    showCustomView(start);
    // The stream server is unticked again so the later presses fail on the paths and not on the
    // feature pair.
    SendMessageW(GetDlgItem(start, kStreamBox), BM_SETCHECK, BST_UNCHECKED, 0);

    // Paths outside the pattern: the program's, then the database's.
    setPath(start, kProgramEdit, "C:\\Program Files (x86)\\Zel*vanthor");
    hideCustomView(start);
    message = installNowAnswering(setup, start, IDCANCEL);
    if (english()) {
        EXPECT_EQ(message, "Invalid installation path. Please input a valid path.");
    }
    EXPECT_FALSE(message.empty());
    showCustomView(start);
    setPath(start, kProgramEdit, kDefaultProgram);
    setPath(start, kDatabaseEdit, "1:\\Data");
    hideCustomView(start);
    message = installNowAnswering(setup, start, IDCANCEL);
    if (english()) {
        EXPECT_EQ(message, "Invalid installation path. Please input a valid path.");
    }
    EXPECT_FALSE(message.empty());

    EXPECT_TRUE(IsWindowVisible(start)) << "every refusal leaves the page open";
    EXPECT_FALSE(installingPageOpens(setup, 1000));
}

TEST(StartPage, FullRefusesSilentlyWhileThePlayerRuns) {
    forgetInstallations();
    // A running process with the player's file name makes FULL refuse. No box appears, so a short
    // 3000 ms wait for one is enough, and the refusal is seen only in the log.
    NamedProcess player("C:\\StartPage\\Player", "QvPlayer.exe");
    ASSERT_TRUE(player.started());
    E2E::SetupProcess setup("", productSetup("FULL_brand0"));
    HWND start = openStartPage(setup);
    ASSERT_NE(start, nullptr);
    acceptLicence(setup, start);
    EXPECT_EQ(installNowAnswering(setup, start, IDCANCEL, 3000), "") << "no message";
    EXPECT_TRUE(logGets("QvPlayer.exe is running"));
    EXPECT_TRUE(IsWindowVisible(start));
    EXPECT_FALSE(installingPageOpens(setup, 1000));
}

// The product directory holds something: closing the question aborts, Cancel goes on keeping it.
TEST(StartPage, ClearDirectoryQuestionClosedThenDeclined) {
    forgetInstallations();
    const std::string program = occupiedDirectory("C:\\StartPage\\Kept\\Zelvanthor");
    E2E::SetupProcess setup("", productSetup("FULL_brand0"));
    HWND start = openStartPage(setup);
    ASSERT_NE(start, nullptr);
    acceptLicence(setup, start);
    // The edit is filled without opening the custom view; the path is still read when Install Now
    // is pressed.
    setPath(start, kProgramEdit, program);

    // Closing the question with the close button cancels the installation, logs it, and leaves the
    // directory untouched.
    std::string question = installNowAnswering(setup, start, kCloseButton);
    ASSERT_FALSE(question.empty()) << "the question comes";
    if (english()) {
        EXPECT_EQ(question, "The installation directory already exists. Clear the contents in it first?");
    }
    EXPECT_TRUE(logGets("cancel clear install path..."));
    EXPECT_TRUE(IsWindowVisible(start)) << "closing the question stops the installation";
    EXPECT_TRUE(Base::pathExists(program + "\\kept.txt"));

    // Cancel means "go on without clearing": the installation starts and kept.txt stays. The
    // options carry the chosen program path and FULL's default features "9,13" in mode 0.
    question = installNowAnswering(setup, start, IDCANCEL);
    ASSERT_FALSE(question.empty());
    ASSERT_TRUE(installingPageOpens(setup)) << "Cancel goes on without clearing";
    EXPECT_TRUE(Base::pathExists(program + "\\kept.txt"));
    EXPECT_TRUE(logGetsOptions(program, kDefaultDatabase, "9,13", 0));
}

// OK clears the product directory and the user data directory; the chosen mode is recorded.
TEST(StartPage, ClearDirectoryQuestionsAccepted) {
    forgetInstallations();
    // The program directory, the user data directory and a database path outside the defaults are
    // set up, so the options line can show every chosen value.
    const std::string program = occupiedDirectory("C:\\StartPage\\Cleared\\Zelvanthor");
    const std::string database = "C:\\StartPage\\Data\\Zelvanthor\\ZOR Servers\\PGData";
    occupiedDirectory(kUserData);
    E2E::SetupProcess setup("", productSetup("FULL_brand0"));
    HWND start = openStartPage(setup);
    ASSERT_NE(start, nullptr);
    acceptLicence(setup, start);
    showCustomView(start);
    E2E::clickControl(start, kMirrorRadio);
    ASSERT_TRUE(E2E::waitUntil([&] { return E2E::checkState(start, kMirrorRadio) == BST_CHECKED; }));
    setPath(start, kProgramEdit, program);
    setPath(start, kDatabaseEdit, database);
    hideCustomView(start);

    // The user data directory first, closed: the installation stops, nothing is cleared of it.
    std::string question = installNowAnswering(setup, start, IDOK);
    if (english()) {
        EXPECT_EQ(question, "The installation directory already exists. Clear the contents in it first?");
    }
    question = answerBox(setup, kCloseButton);
    if (english()) {
        EXPECT_EQ(question, "The user data directory already exists. Clear the contents in it first?");
    }
    EXPECT_TRUE(logGets("cancel clear userdata path..."));
    EXPECT_TRUE(Base::pathExists(kUserData + "\\kept.txt"));
    // The product directory was already emptied by the first answer but still exists, even though
    // closing the second question stopped the installation.
    EXPECT_TRUE(Base::isDirectoryEmpty(program)) << "the first answer had already cleared the product directory";
    EXPECT_TRUE(Base::pathExists(program));

    // The product directory is empty now, so only the user data question comes; OK clears it and
    // the installation starts.
    question = installNowAnswering(setup, start, IDOK);
    if (english()) {
        EXPECT_EQ(question, "The user data directory already exists. Clear the contents in it first?");
    }
    ASSERT_TRUE(installingPageOpens(setup));
    EXPECT_TRUE(Base::isDirectoryEmpty(kUserData));
    // Mode 2 here, compared with mode 0 in the other tests, is what the chosen mirror radio sends.
    EXPECT_TRUE(logGetsOptions(program, database, "9,13", 2)) << "mirror hot spare is mode 2";
}

TEST(StartPage, AdsViewAndTheServiceManagerCheck) {
    forgetInstallations();
    ASSERT_FALSE(productSetup("ADS_brand0").empty());
    E2E::SetupProcess setup("", productSetup("ADS_brand0"));
    HWND start = openStartPage(setup);
    ASSERT_NE(start, nullptr) << "the ADS start page opens";
    showCustomView(start);
    // ADS shows only the two directory groups. Its banner at y 210, 204 high, leaves the close
    // button uncovered.
    EXPECT_EQ(visibleCustomControls(start), unite({kDatabaseGroup, kProgramGroup}));
    expectPlace(start, kBanner, 0, 210, 720, 204);
    EXPECT_TRUE(E2E::controlVisible(start, kCloseButton));
    hideCustomView(start);
    acceptLicence(setup, start);

    const std::string program = "C:\\StartPage\\Ads\\Zelvanthor";
    showCustomView(start);
    setPath(start, kProgramEdit, program);
    hideCustomView(start);
    {
        NamedProcess agentGui("C:\\StartPage\\Agent", "TendAgentGUI.exe");
        ASSERT_TRUE(agentGui.started());
        const std::string message = installNowAnswering(setup, start, IDCANCEL);
        ASSERT_FALSE(message.empty());
        if (english()) {
            EXPECT_EQ(message, "Please exit Service Manager first.");
        }
    }
    E2E::clickControl(start, kInstallNow);
    ASSERT_TRUE(installingPageOpens(setup)) << "without the service manager the installation starts";
    // ADS sends feature "11", and the database stays at its default because it was never changed.
    EXPECT_TRUE(logGetsOptions(program, kDefaultDatabase, "11", 0));
}

// (The standard user's directory cannot be reached here: Wine runs every process elevated.)
TEST(StartPage, ClientViewHasOnlyTheProgramDirectory) {
    forgetInstallations();
    ASSERT_FALSE(productSetup("Client_brand0").empty());
    E2E::SetupProcess setup("", productSetup("Client_brand0"));
    HWND start = openStartPage(setup);
    ASSERT_NE(start, nullptr) << "the client start page opens";
    showCustomView(start);
    // Only the program directory group is shown. Its label sits 10 px below the 121-high banner's
    // top edge.
    EXPECT_EQ(visibleCustomControls(start), kProgramGroup);
    expectPlace(start, kBanner, 0, 293, 720, 121);
    expectPlace(start, kProgramLabel, 52, 303, 600, 19);
    EXPECT_EQ(textOf(start, kProgramEdit), kDefaultProgram) << "an administrator installs for all users";

    acceptLicence(setup, start);
    const std::string program = "C:\\StartPage\\Client (2)\\Zelvanthor";
    setPath(start, kProgramEdit, program);
    hideCustomView(start);
    E2E::clickControl(start, kInstallNow);
    ASSERT_TRUE(installingPageOpens(setup));
    // The client selects no feature, so the list is empty, yet the options still carry the default
    // database path.
    EXPECT_TRUE(logGetsOptions(program, kDefaultDatabase, "", 0)) << "the client selects no feature";
}

TEST(StartPage, SacViewJoinsAnInstalledPlatform) {
    forgetInstallations();
    ASSERT_FALSE(productSetup("SAC_brand0").empty());
    E2E::SetupProcess setup("", productSetup("SAC_brand0"));
    HWND start = openStartPage(setup);
    ASSERT_NE(start, nullptr) << "the SAC start page opens";
    showCustomView(start);
    EXPECT_EQ(visibleCustomControls(start), unite({kModeGroup, kProgramGroup}));
    expectPlace(start, kBanner, 0, 210, 720, 204);
    expectPlace(start, kModeHeading, 52, 220, 619, 19);
    expectPlace(start, kNormalRadio, 52, 260, 24, 24);
    expectPlace(start, kMirrorRadio, 271, 260, 24, 24);
    expectPlace(start, kMirrorText, 299, 264, 179, 19);
    EXPECT_EQ(textOf(start, kProgramEdit), kDefaultProgram);
    // With no platform recorded, the program directory can still be browsed.
    EXPECT_TRUE(E2E::controlEnabled(start, kProgramBrowse)) << "no platform to join";
    hideCustomView(start);

    const std::string platform = "C:\\StartPage\\Platform\\Zelvanthor";
    // The record is written while the page is open; reopening the custom view is enough for the
    // page to take the platform's directory and lock browsing.
    seedProductRecord(SetUp::PT_FULL, true, platform, "1.7.0");
    showCustomView(start);
    EXPECT_EQ(textOf(start, kProgramEdit), platform) << "the platform's directory is taken";
    EXPECT_FALSE(E2E::controlEnabled(start, kProgramBrowse));
    // The record is removed so that later tests do not see a platform.
    SetUp::CRegeditInfo().deleteRecord(SetUp::PT_FULL);
}

// The OpenAPI bundle's four views, each reached from what of the platform the machine holds and
// photographed; "Install Now" then hands the root and database of that view to the installation
// (views 3 and 4 take them from the platform's record and settings).
TEST(StartPage, OpenApiViewsFollowThePlatformParts) {
    const std::string platform = "C:\\StartPage\\OpenApiPlatform\\Zelvanthor";
    const std::string sac = "C:\\StartPage\\OpenApiSac\\Zelvanthor";
    const std::string sysDatabase = "D:\\PG From SYS";
    // Creates or deletes a service named SYS, the part that separates view 3 from view 4. An
    // already existing service counts as created, so a service left by an earlier view is
    // accepted. ASSERT inside the lambda ends only the lambda.
    auto systemServer = [](bool present) {
        Base::UniqueServiceHandle manager(OpenSCManagerW(nullptr, nullptr, SC_MANAGER_ALL_ACCESS));
        ASSERT_TRUE(manager);
        if (present) {
            Base::UniqueServiceHandle service(CreateServiceW(
                manager.get(), L"SYS", L"SYS", SERVICE_ALL_ACCESS, SERVICE_WIN32_OWN_PROCESS, SERVICE_DEMAND_START,
                SERVICE_ERROR_NORMAL, L"C:\\nowhere\\SYS.exe", nullptr, nullptr, nullptr, nullptr, nullptr));
            ASSERT_TRUE(service || GetLastError() == ERROR_SERVICE_EXISTS);
        } else {
            Base::UniqueServiceHandle service(OpenServiceW(manager.get(), L"SYS", DELETE));
            if (service) DeleteService(service.get());
        }
    };
    struct View {
        int scenario;
        bool platformRecord, systemServer, sacRecord;
        std::set<int> controls;
        // Holds x, y, width and height rather than right and bottom; it is passed to expectPlace
        // in that order.
        RECT banner;  // x, y, width, height
        int modeHeadingY, normalY;
        std::string program, database;
    } views[] = {
        {1,
         false,
         false,
         false,
         unite({kModeGroup, kDatabaseGroup, kProgramGroup}),
         {0, 120, 720, 294},
         160,
         180,
         kDefaultProgram,
         kDefaultDatabase},
        {2,
         false,
         false,
         true,
         unite({kModeGroup, kProgramGroup}),
         {0, 210, 720, 204},
         220,
         260,
         sac,
         sac + "\\ZOR Servers\\PGData"},
        {3,
         true,
         false,
         false,
         unite({kModeGroup, kDatabaseGroup}),
         {0, 210, 720, 204},
         220,
         260,
         platform,
         kDefaultDatabase},
        {4, true, true, false, kModeGroup, {0, 290, 720, 121}, 300, 340, platform, sysDatabase},
    };
    // Views: 1 has nothing installed; 2 has a SAC record whose root is used; 3 has a platform
    // record without SYS, so the database stays default; 4 has the platform and SYS, so the
    // database comes from Storage.xml.
    ASSERT_FALSE(productSetup("OpenAPI_brand0").empty());
    for (const View& view : views) {
        SCOPED_TRACE("view " + std::to_string(view.scenario));
        forgetInstallations();
        (void)Base::deletePath(kUserData, false);
        // What the job of the previous view began before its process was ended.
        (void)Base::deletePath(platform + "\\ZOR Servers\\OpenAPI", false);
        (void)Base::deletePath(sac + "\\ZOR Servers\\OpenAPI", false);
        // Storage.xml is written in every view, so only the records and the SYS service decide
        // which scenario the page logs.
        if (view.platformRecord) seedProductRecord(SetUp::PT_FULL, true, platform, "1.7.0");
        if (view.sacRecord) seedProductRecord(SetUp::PT_SAC, true, sac, "1.7.0");
        systemServer(view.systemServer);
        Base::createDirectories(platform + "\\ZOR Servers\\SYS\\maintain");
        writeFile(platform + "\\ZOR Servers\\SYS\\maintain\\Storage.xml",
                  "<Storage><DatabaseData><Path>" + sysDatabase + "</Path></DatabaseData></Storage>");

        E2E::SetupProcess setup("", productSetup("OpenAPI_brand0"));
        HWND start = openStartPage(setup);
        ASSERT_NE(start, nullptr) << "the OpenAPI start page opens";
        // The page logs the scenario it derived from the machine, and this must match the view
        // being built.
        EXPECT_TRUE(logGets("OpenAPI install scenario " + std::to_string(view.scenario)));
        showCustomView(start);
        Sleep(300);
        EXPECT_FALSE(E2E::saveScreenshot(start, "OpenAPI_view" + std::to_string(view.scenario)).empty());
        EXPECT_EQ(visibleCustomControls(start), view.controls);
        // The four fields are passed as x, y, width, height, matching how the RECT is filled in
        // the table.
        expectPlace(start, kBanner, view.banner.left, view.banner.top, view.banner.right, view.banner.bottom);
        const RECT heading = placeOf(start, kModeHeading);
        EXPECT_EQ(heading.top, view.modeHeadingY);
        EXPECT_EQ(placeOf(start, kNormalRadio).top, view.normalY);
        if (view.scenario == 2) {
            EXPECT_EQ(textOf(start, kProgramEdit), sac) << "the storage access component's root is joined";
            EXPECT_FALSE(E2E::controlEnabled(start, kProgramBrowse));
        }
        if (view.scenario == 3) {
            expectPlace(start, kDatabaseLabel, 52, 303, 245, 19);
            expectPlace(start, kDatabaseEdit, 52, 330, 535, 32);
            expectPlace(start, kDatabaseBrowse, 588, 330, 80, 30);
        }
        hideCustomView(start);
        acceptLicence(setup, start);
        // The ended job of the previous view may still have left something in the bundle's folder:
        // the question about it is answered "go on without clearing".
        const std::string asked = installNowAnswering(setup, start, IDCANCEL, 5000);
        // The start page's log lines are collected only to explain a failure of the next check.
        std::string steps;
        for (const std::string& line : splitLines(todaysLog()))
            if (line.find("CStartDlg::") != std::string::npos) steps += "\n" + line;
        EXPECT_TRUE(installingPageOpens(setup)) << "Install Now is accepted; asked: " << asked << steps;
        // Every view sends feature "10" together with the root and database that view chose.
        EXPECT_TRUE(logGetsOptions(view.program, view.database, "10", 0));
    }
    // Removes the SYS service and the records after the last view, so later tests see neither.
    systemServer(false);
    forgetInstallations();
}

// The start page and custom view of each product, photographed (run again in Arabic): what each
// shows, and its texts drawn in their colours.
TEST(StartScreens, CustomViews) {
    const struct {
        const char* document;
        std::set<int> customControls;
    } products[] = {
        {"FULL_brand0", unite({kFeatureGroup, kModeGroup, kDatabaseGroup, kProgramGroup})},
        {"Client_brand0", kProgramGroup},
        {"SAC_brand0", unite({kModeGroup, kProgramGroup})},
        {"ADS_brand0", unite({kDatabaseGroup, kProgramGroup})},
    };
    // Colours the licence line and the program label are drawn in; at least 15 pixels near the
    // colour inside the control show that the text was painted.
    const uint32_t acceptColour = E2E::rgb(230, 230, 230), headingColour = E2E::rgb(102, 102, 102);
    for (const auto& product : products) {
        const std::string document = product.document;
        forgetInstallations();
        ASSERT_FALSE(productSetup(document).empty()) << document;
        E2E::SetupProcess setup("", productSetup(document));
        HWND start = openStartPage(setup);
        ASSERT_NE(start, nullptr) << document;
        Sleep(300);
        EXPECT_FALSE(E2E::saveScreenshot(start, document + "_start").empty());
        E2E::Image image = E2E::captureClient(start);
        ASSERT_FALSE(image.empty()) << document;
        for (int id : {kInstallNow, kLicenceBox, kAcceptText, kCustomLink, kCustomToggle})
            EXPECT_TRUE(E2E::controlVisible(start, id)) << document << " " << id;
        // Before the licence is accepted, Install Now is disabled on every product.
        EXPECT_FALSE(E2E::controlEnabled(start, kInstallNow)) << document << ": Install Now waits for the licence";
        EXPECT_FALSE(textOf(start, kInstallNow).empty()) << document;
        EXPECT_FALSE(textOf(start, kAcceptText).empty()) << document;
        EXPECT_GE(E2E::pixelsNear(image, E2E::controlRect(start, kAcceptText), acceptColour), 15)
            << document << ": the licence line is not drawn";
        EXPECT_TRUE(visibleCustomControls(start).empty()) << document;

        showCustomView(start);
        Sleep(300);
        EXPECT_FALSE(E2E::saveScreenshot(start, document + "_custom").empty());
        image = E2E::captureClient(start);
        ASSERT_FALSE(image.empty()) << document;
        EXPECT_EQ(visibleCustomControls(start), product.customControls) << document;
        // Each product's program label names the free space, which is given in "GB".
        EXPECT_NE(textOf(start, kProgramLabel).find("GB"), std::string::npos)
            << document << ": the free space is named";
        EXPECT_GE(E2E::pixelsNear(image, E2E::controlRect(start, kProgramLabel), headingColour), 15)
            << document << ": the program directory's label is not drawn";
    }
}

// Runs only where the test run gives drive C: a drive of its own (EXPECT_SPACE "short" or "enough",
// see start_page.cmake): 3071 MB free refuses, 3072 MB lets the installation start.
TEST(StartSpace, ThreeGigabytesFreeAreNeeded) {
    const char* side = std::getenv("EXPECT_SPACE");
    // Without EXPECT_SPACE the drive cannot be filled to the boundary, so the test is skipped
    // instead of failing.
    if (!side) GTEST_SKIP() << "drive C: is the machine's own here";
    const bool enough = std::string(side) == "enough";
    ASSERT_FALSE(productSetup("FULL_brand0").empty());
    E2E::SetupProcess setup("", productSetup("FULL_brand0"));
    HWND start = openStartPage(setup);
    ASSERT_NE(start, nullptr);
    acceptLicence(setup, start);

    // The drive is filled only after the start page has opened and the licence is accepted, so the
    // shortage affects only the press of Install Now. 3072 MB (3 × 1024) passes and one MB less is
    // refused.
    ASSERT_TRUE(E2E::leaveFreeOnDriveC(enough ? 3072 : 3071));
    ASSERT_EQ(Base::freeSpaceMB("C"), enough ? 3072 : 3071) << "drive C: is on its side of the boundary";
    E2E::clickControl(start, kInstallNow);
    if (enough) {
        EXPECT_TRUE(installingPageOpens(setup));
    } else {
        const std::string message = answerBox(setup, IDCANCEL);
        ASSERT_FALSE(message.empty()) << "the shortage is told";
        if (english()) {
            EXPECT_EQ(message, "Insufficient HDD space. Please change another path for installation.");
        }
        EXPECT_FALSE(installingPageOpens(setup, 1000));
    }
    // The options were written before the space was counted.
    EXPECT_TRUE(logGetsOptions(kDefaultProgram, kDefaultDatabase, "9,13", 0));
    if (enough) return;

    // The user unticks the client, frees space and tries again: the retry sends only the server.
    showCustomView(start);
    // Unticking the client leaves only the server, and freeing the drive lets the retry start. The
    // new options line carries "9", so feature 9 belongs to the server and 13 to the client.
    E2E::clickControl(start, kClientBox);
    ASSERT_TRUE(E2E::waitUntil([&] { return E2E::checkState(start, kClientBox) == BST_UNCHECKED; }));
    hideCustomView(start);
    ASSERT_TRUE(E2E::releaseDriveC());
    E2E::clickControl(start, kInstallNow);
    EXPECT_TRUE(installingPageOpens(setup)) << "with the space back the retry starts";
    EXPECT_TRUE(logGetsOptions(kDefaultProgram, kDefaultDatabase, "9", 0)) << "the features of this attempt only";
}
