// The language pack, end to end: the real setup.exe on a machine seeded with products, walked
// through its pages; the machine's files and settings are checked afterwards.
#include <gtest/gtest.h>

#include <tinyxml2.h>

#include <cstdlib>
#include <regex>
#include <set>

#include "base/file_utils.h"
#include "base/text.h"
#include "base/xml_settings.h"
#include "components/component.h"
#include "control_ids.h"
#include "driver.h"
#include "foundation/install_log.h"
#include "foundation/install_scope.h"
#include "foundation/product_tables.h"
#include "foundation/uninstall_records.h"
#include "test_support.h"

using namespace TestSupport;

namespace {

// The page of setup.exe that holds a control of this id, waited for.
HWND waitForPage(const E2E::SetupProcess& setup, int controlId, DWORD timeoutMs = 30000) {
    timeoutMs = E2E::scaledTimeout(timeoutMs);
    for (DWORD waited = 0; waited <= timeoutMs; waited += 100) {
        for (HWND window : setup.topWindows())
            if (GetDlgItem(window, controlId) && IsWindowVisible(window)) return window;
        if (!setup.running()) return nullptr;
        Sleep(100);
    }
    return nullptr;
}

void screenshot(HWND page, const std::string& name) {
    Sleep(400);  // let the page finish painting
    E2E::saveScreenshot(page, name);
}

std::string messageText(HWND box) { return Base::toNarrow(E2E::windowText(GetDlgItem(box, -1))); }

// Starts setup.exe and walks the install road: licence accepted, Install Now, Finish. On every
// page Enter, Alt+F4, WM_CLOSE and the taskbar's close are tried first and change nothing.
void walkTheRoad(const std::string& screenshotPrefix) {
    E2E::SetupProcess setup;
    HWND start = waitForPage(setup, Start::kInstallNow);
    ASSERT_NE(start, nullptr) << "the start page opens";
    screenshot(start, screenshotPrefix + "start");
    HWND installNow = GetDlgItem(start, Start::kInstallNow);
    EXPECT_FALSE(IsWindowEnabled(installNow)) << "Install Now waits for the licence";
    EXPECT_TRUE(E2E::pageOutlastsEndings(setup, start)) << "the start page ends only by its buttons";

    // The first tick opens the licence page; it is closed with its box ticked.
    E2E::click(GetDlgItem(start, Start::kLicenceBox));
    HWND licence = waitForPage(setup, Licence::kPrint);
    ASSERT_NE(licence, nullptr) << "the first tick opens the licence page";
    screenshot(licence, screenshotPrefix + "licence");
    EXPECT_EQ(E2E::checkState(licence, Licence::kAcceptBox), BST_CHECKED) << "the page shows the start page's tick";
    EXPECT_TRUE(E2E::pageOutlastsEndings(setup, licence)) << "the licence page ends only by its close button";
    E2E::click(GetDlgItem(licence, kCloseButton));
    // The licence page hides at once; the start page updates when its modal run has returned.
    EXPECT_TRUE(E2E::waitUntil([&] { return E2E::checkState(start, Start::kLicenceBox) == BST_CHECKED; }));
    ASSERT_TRUE(IsWindowEnabled(installNow)) << "accepting enables Install Now";

    E2E::click(installNow);
    HWND installing = waitForPage(setup, Installing::kProgress, 10000);
    if (installing) {
        // The job may end while the endings arrive: the page stays until the finish page replaces it.
        E2E::tryToEnd(installing);
        screenshot(installing, screenshotPrefix + "installing");
        EXPECT_TRUE(IsWindowVisible(installing) || waitForPage(setup, Finish::kButton, 100))
            << "the installing page went";
    }
    HWND finish = waitForPage(setup, Finish::kButton, 120000);
    ASSERT_NE(finish, nullptr) << "the job ends on the finish page";
    screenshot(finish, screenshotPrefix + "finish");
    EXPECT_TRUE(E2E::pageOutlastsEndings(setup, finish)) << "the finish page ends only by its button";
    E2E::click(GetDlgItem(finish, Finish::kButton));
    EXPECT_EQ(setup.waitForExit(), 0u);
}

bool english() { return GetSystemDefaultUILanguage() == 0x0409; }

}  // namespace

// Runs first: the machine holds none of the products yet.
TEST(LanguageRoad, WithoutABaseProductTheInstallerRefuses) {
    E2E::SetupProcess setup;
    HWND box = waitForPage(setup, TipBox::kCloseText);
    ASSERT_NE(box, nullptr) << "a message box";
    screenshot(box, "refusal");
    if (english()) {
        EXPECT_EQ(messageText(box), "Please install Zelvanthor Professional first.");
    }
    E2E::click(GetDlgItem(box, TipBox::kCloseText));
    EXPECT_EQ(setup.waitForExit(), 1605u) << "nothing to translate is installed";
    EXPECT_FALSE(Base::pathExists(Base::tempDir() + "Language")) << "nothing was unpacked";
}

TEST(LanguageRoad, PerUserClientIsTranslatedThroughTheWizard) {
    const std::string client = makeScratchDir("UserClient");
    seedProductRecord(SetUp::PT_Client, false, client, "1.7.0");
    const std::string settings = "C:\\Users\\Public\\ZelvanthorClient\\Setup.xml";
    Base::createDirectories("C:\\Users\\Public\\ZelvanthorClient");
    writeFile(
        settings,
        "<?xml version=\"1.0\"?>\n<Setup>\n    <Translator>\n        <Value>99</Value>\n    </Translator>\n</Setup>\n");

    walkTheRoad("");
    const std::string unpacked = Base::tempDir() + "Language";
    EXPECT_FALSE(fileNames(unpacked + "\\Client\\Translations").empty());
    EXPECT_EQ(fileNames(client + "\\Client\\translations"), fileNames(unpacked + "\\Client\\Translations"));
    EXPECT_EQ(fileNames(client + "\\Client\\RemoteConfig\\translations"),
              fileNames(unpacked + "\\Client\\RemoteConfigTranslations"));
    std::string translator;
    SetUp::readXmlFile(settings, [&](const tinyxml2::XMLElement& root) {
        translator = SetUp::textAt(root, {"Translator", "Value"});
    });
    EXPECT_EQ(translator, SetUp::CComponent::languageCode(GetSystemDefaultUILanguage()));

    // The day's log holds this run's banner and the job's lines, every one in the log's format.
    SYSTEMTIME now;
    GetLocalTime(&now);
    const auto lines =
        splitLines(readFile("C:\\users\\Public\\Zelvanthor\\install_log\\" + SetUp::CInstallLog::fileNameFor(now)));
    const std::regex format(R"(^\[\d{4}-\d\d-\d\d \d\d:[ \d]\d:[ \d]\d\] \[[^\]]+\] \[\d+\] .*$)");
    int banners = 0, jobLines = 0;
    for (const auto& line : lines) {
        EXPECT_TRUE(std::regex_match(line, format)) << line;
        if (line.find("[CsetupApp::InitInstance]") != std::string::npos &&
            line.find("## product type: 9") != std::string::npos)
            ++banners;
        if (line.find("[SetUp::CProcessMgr::installLanguagePack]") != std::string::npos) ++jobLines;
    }
    EXPECT_GE(banners, 2) << "the refused run and this one";
    EXPECT_GE(jobLines, 1);
}

TEST(LanguageRoad, DecliningTheLicenceKeepsInstallNowDisabled) {
    E2E::SetupProcess setup;
    HWND start = waitForPage(setup, Start::kInstallNow);
    ASSERT_NE(start, nullptr);
    const int startPageAlone = E2E::drawingSurfacesOf("setup.exe");
    ASSERT_GE(startPageAlone, 1) << "the start page's drawing surface is in setup.exe's memory map";
    E2E::click(GetDlgItem(start, Start::kLicenceBox));
    HWND licence = waitForPage(setup, Licence::kPrint);
    ASSERT_NE(licence, nullptr);
    E2E::pressKey(licence, VK_ESCAPE);
    Sleep(500);
    EXPECT_TRUE(IsWindowVisible(licence)) << "Escape does not close the licence page";
    E2E::click(GetDlgItem(licence, Licence::kAcceptBox));  // untick
    ASSERT_TRUE(E2E::waitUntil([&] { return E2E::checkState(licence, Licence::kAcceptBox) == BST_UNCHECKED; }));
    EXPECT_TRUE(E2E::pageOutlastsEndings(setup, licence)) << "Enter does not accept, nor any close end the page";
    EXPECT_EQ(E2E::checkState(licence, Licence::kAcceptBox), BST_UNCHECKED);
    E2E::click(GetDlgItem(licence, kCloseButton));
    EXPECT_TRUE(E2E::waitUntil([&] { return !IsWindowEnabled(GetDlgItem(start, Start::kInstallNow)); }))
        << "declining disables Install Now";
    EXPECT_EQ(E2E::checkState(start, Start::kLicenceBox), BST_UNCHECKED);
    EXPECT_EQ(E2E::drawingSurfacesOf("setup.exe"), startPageAlone) << "the closed licence page keeps its surface";

    // A second tick no longer opens the licence page.
    E2E::click(GetDlgItem(start, Start::kLicenceBox));
    ASSERT_TRUE(E2E::waitUntil([&] { return IsWindowEnabled(GetDlgItem(start, Start::kInstallNow)) != FALSE; }));
    Sleep(500);
    EXPECT_EQ(waitForPage(setup, Licence::kPrint, 500), nullptr);

    // A second interactive instance is refused while this one runs.
    E2E::SetupProcess second;
    HWND box = waitForPage(second, TipBox::kCloseText);
    ASSERT_NE(box, nullptr);
    if (english()) {
        EXPECT_EQ(messageText(box),
                  "Another Zelvanthor Professional software is being installed. Please wait until the "
                  "installation completed, or cancel the installation and then run this installation package.");
    }
    E2E::click(GetDlgItem(box, TipBox::kCloseText));
    EXPECT_EQ(second.waitForExit(), 1618u) << "another installation is running";
}

TEST(LanguageRoad, EveryInstalledProductGetsItsTranslations) {
    const std::string platform = makeScratchDir("Platform");
    const std::string gui = platform + "\\ZOR Servers\\TendAgent\\TendAgentGUI";
    Base::createDirectories(gui);
    writeFile(gui + "\\TendAgentGUI.exe", "MZ");
    writeFile(
        gui + "\\Setup.xml",
        "<Setup><LanguageActive><Value>x</Value></LanguageActive><Languages><Value>x</Value></Languages></Setup>");
    seedProductRecord(SetUp::PT_FULL, true, platform, "1.7.0");
    const std::string ads = makeScratchDir("Ads");
    seedProductRecord(SetUp::PT_ADS, true, ads, "1.7.0");
    const std::string client = makeScratchDir("MachineClient");
    seedProductRecord(SetUp::PT_Client, true, client, "1.6.9");

    walkTheRoad("all_");

    const std::string unpacked = Base::tempDir() + "Language";
    EXPECT_EQ(fileNames(gui + "\\translations"), fileNames(unpacked + "\\Watchdog\\translations"));
    EXPECT_EQ(fileNames(platform + "\\ZOR Servers\\Web Service\\www\\locales"),
              fileNames(unpacked + "\\Web Service\\www\\locales"));
    EXPECT_FALSE(fileNames(client + "\\Client\\translations").empty());
    EXPECT_FALSE(Base::pathExists(client + "\\Client\\RemoteConfig\\translations")) << "a 1.6.9 client has none";
    std::string languages;
    SetUp::readXmlFile(gui + "\\Setup.xml", [&](const tinyxml2::XMLElement& root) {
        languages = SetUp::textAt(root, {"Languages", "Value"});
    });
    EXPECT_EQ(languages, "0,1,3,14,8,18,17,25,10,23,15,16,11,6,24,19,7,4,9,21,22,13,37,40");
}
