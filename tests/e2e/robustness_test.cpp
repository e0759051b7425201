// The language pack build against bad input: copies of setup.exe with one resource damaged, and
// settings files the job cannot patch. Each run must end cleanly with the right message or log
// line, and leave nothing lost or half-done.
#include <gtest/gtest.h>

#include <functional>

#include "base/file_utils.h"
#include "base/text.h"
#include "base/unique_handle.h"
#include "control_ids.h"
#include "driver.h"
#include "foundation/product_tables.h"
#include "install_road.h"
#include "test_support.h"

using namespace TestSupport;
using E2E::countLogLines;
using E2E::todaysLogLines;
using InstallRoad::finishTheRoad;
using InstallRoad::startInstalling;
using InstallRoad::waitForPage;

namespace {

constexpr int kConfigurationId = 260, kEnglishTableId = 373, kChineseTableId = 374, kLanguagePayloadId = 405;
constexpr const wchar_t* kXml = L"XML";
constexpr const wchar_t* kZip = L"ZIP";
constexpr const char* kInstallNowKey = "InstallThepLnCMJFK";
constexpr const char* kClientSettings = "C:\\Users\\Public\\ZelvanthorClient\\Setup.xml";
constexpr const char* kAgentGui = "\\ZOR Servers\\TendAgent\\TendAgentGUI";

bool chineseSystem() { return GetSystemDefaultUILanguage() == 0x0804; }

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// A per-user client, so that the language pack has a product to translate.
std::string seedClient() {
    const std::string client = makeScratchDir("UserClient");
    seedProductRecord(SetUp::PT_Client, false, client, "1.7.0");
    Base::createDirectories("C:\\Users\\Public\\ZelvanthorClient");
    return client;
}

}  // namespace

TEST(Robustness, BrokenConfigurationEndsWithInitializationFailed) {
    const std::string good = E2E::resourceOf(E2E::setupExePath(), kXml, kConfigurationId);
    ASSERT_NE(good.find("<Value>Language</Value>"), std::string::npos) << "the build's own configuration";
    struct Case {
        const char* name;
        std::string document;
    };
    const Case cases[] = {
        {"not XML", "Zelvanthor language pack"},
        {"cut in half", good.substr(0, good.size() / 2)},
        {"unknown product word", replaced(good, "<Value>Language</Value>", "<Value>Languages</Value>")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string copy = E2E::setupWith(kXml, kConfigurationId, c.document);
        ASSERT_FALSE(copy.empty());
        const size_t linesBefore = todaysLogLines().size();
        E2E::SetupProcess setup("", copy);
        const std::wstring message = E2E::answerMessageBox(setup, TipBox::kCloseText);
        ASSERT_FALSE(message.empty()) << "a message box";
        if (GetSystemDefaultUILanguage() == 0x0409) {
            EXPECT_EQ(Base::toNarrow(message), "Initialization failed.");
        }
        EXPECT_EQ(setup.waitForExit(), 1620u);
        EXPECT_EQ(todaysLogLines().size(), linesBefore) << "nothing is logged";
    }
}

// A damaged payload must not end on the finish page: the job copies nothing, logs what is
// missing, and the user is told; the exit code tells whoever started the installer.
TEST(Robustness, DamagedLanguagePayloadIsReportedAndDeploysNothing) {
    const std::string archive = E2E::resourceOf(E2E::setupExePath(), kZip, kLanguagePayloadId);
    ASSERT_GT(archive.size(), 1000u);
    const std::string client = seedClient();
    const std::string settings =
        "<?xml version=\"1.0\"?>\r\n<Setup>\r\n    <Translator>\r\n        <Value>99</Value>\r\n    </Translator>\r\n</Setup>\r\n";
    writeFile(kClientSettings, settings);
    // A complete layout left by an earlier run must not stand in for the damaged payload.
    const std::string unpacked = Base::tempDir() + "Language";
    for (const char* folder :
         {"\\Client\\Translations", "\\Client\\RemoteConfigTranslations", "\\Client\\MultiLanguagePlugin",
          "\\Watchdog\\translations", "\\Web Service\\www\\locales"}) {
        Base::createDirectories(unpacked + folder);
        writeFile(unpacked + folder + "\\stale.qm", "stale");
    }

    struct Case {
        const char* name;
        std::string payload;
    };
    const Case cases[] = {
        {"garbage", std::string(4096, '\x5a')},
        {"truncated", archive.substr(0, archive.size() / 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string copy = E2E::setupWith(kZip, kLanguagePayloadId, c.payload);
        ASSERT_FALSE(copy.empty());
        const size_t damagedBefore =
            countLogLines(todaysLogLines(), "SetUp::CProcessMgr::installLanguagePack", "language payload damaged");
        E2E::SetupProcess setup("", copy);
        startInstalling(setup);
        const std::wstring message = E2E::answerMessageBox(setup, TipBox::kCloseText, 60000);
        ASSERT_FALSE(message.empty()) << "the failure is shown";
        if (GetSystemDefaultUILanguage() == 0x0409) {
            EXPECT_EQ(Base::toNarrow(message), "Initialization failed.");
        }
        EXPECT_EQ(waitForPage(setup, Finish::kButton, 1000), nullptr) << "no finish page";
        EXPECT_EQ(setup.waitForExit(), 1620u) << "the exit code reports the damaged payload";

        EXPECT_EQ(
            countLogLines(todaysLogLines(), "SetUp::CProcessMgr::installLanguagePack", "language payload damaged"),
            damagedBefore + 1);
        EXPECT_FALSE(Base::pathExists(client + "\\Client")) << "nothing was copied";
        EXPECT_EQ(readFile(kClientSettings), settings) << "the settings were not touched";
    }
}

// The table of the system's language replaced: the start page still shows texts, falling back to
// English and then to the key, and a table that does not parse is logged.
TEST(Robustness, DamagedStringTablesFallBackAndNeverCrash) {
    const int tableId = chineseSystem() ? kChineseTableId : kEnglishTableId;
    const std::string tableFile = chineseSystem() ? "package_zh.xml" : "package_en.xml";
    const std::string good = E2E::resourceOf(E2E::setupExePath(), kXml, tableId);
    const std::string entry = std::string("<character key=\"") + kInstallNowKey + "\">";
    const size_t at = good.find(entry);
    ASSERT_NE(at, std::string::npos);
    const size_t end = good.find("</character>", at);
    const std::string ownText = good.substr(at + entry.size(), end - at - entry.size());
    const std::string withoutEntry = good.substr(0, at) + good.substr(end + std::string("</character>").size());
    // English is the fallback of every other table; the English table falls back to the key itself.
    const std::string fallback = chineseSystem() ? "Install Now" : kInstallNowKey;
    seedClient();

    struct Case {
        const char* name;
        std::string table;
        std::string installNow;
        bool unreadable;
    };
    const Case cases[] = {
        {"not XML", "<data><character key=", fallback, true},
        {"key missing", withoutEntry, fallback, false},
        {"key twice, the last wins", replaced(good, "</data>", entry + "Twice</character></data>"), "Twice", false},
        {"character without key", replaced(good, "</language>", "</language><character>orphan</character>"), ownText,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string copy = E2E::setupWith(kXml, tableId, c.table);
        ASSERT_FALSE(copy.empty());
        const size_t failedBefore =
            countLogLines(todaysLogLines(), "SetUp::ReadTranslateFromXml", "Open Xml File [" + tableFile + "] failed");
        E2E::SetupProcess setup("", copy);
        HWND start = waitForPage(setup, Start::kInstallNow);
        ASSERT_NE(start, nullptr) << "the start page opens";
        EXPECT_EQ(Base::toNarrow(E2E::controlText(start, Start::kInstallNow)),
                  Base::toNarrow(Base::utf8ToWide(c.installNow)));
        E2E::click(GetDlgItem(start, kCloseButton));
        EXPECT_FALSE(E2E::answerMessageBox(setup, IDOK).empty()) << "the close confirmation shows a text";
        EXPECT_EQ(setup.waitForExit(), 1602u) << "cancelled by the user";
        EXPECT_EQ(
            countLogLines(todaysLogLines(), "SetUp::ReadTranslateFromXml", "Open Xml File [" + tableFile + "] failed"),
            failedBefore + (c.unreadable ? 1 : 0));
    }
}

namespace {

// The installed products whose settings the language recipes patch: a per-user client and the
// platform's agent interface. Returns the agent interface's folder.
std::string seedPatchedProducts() {
    seedClient();
    const std::string platform = makeScratchDir("Platform");
    const std::string gui = platform + kAgentGui;
    Base::createDirectories(gui);
    writeFile(gui + "\\TendAgentGUI.exe", "MZ");
    seedProductRecord(SetUp::PT_FULL, true, platform, "1.7.0");
    return gui;
}

// Both settings files hold `content` while the job runs; it ends on the finish page and leaves
// them exactly as they were.
void expectSettingsUntouchedByTheJob(const std::string& gui, const std::string& content) {
    for (const std::string& file : {std::string(kClientSettings), gui + "\\Setup.xml"}) writeFile(file, content);
    E2E::SetupProcess setup;
    startInstalling(setup);
    ASSERT_NO_FATAL_FAILURE(finishTheRoad(setup));
    EXPECT_EQ(readFile(kClientSettings), content) << "client settings";
    EXPECT_EQ(readFile(gui + "\\Setup.xml"), content) << "agent interface settings";
}

}  // namespace

// Settings files the language recipes cannot parse are left exactly as they were, and the job
// still ends on the finish page.
TEST(Robustness, UnreadableSettingsFilesAreLeftUntouched) {
    const std::string gui = seedPatchedProducts();
    struct Case {
        const char* name;
        std::string content;
    };
    const Case cases[] = {
        {"malformed", "<?xml version=\"1.0\"?>\r\n<Setup>\r\n    <Translator>\r\n        <Value>99</Value>\r\n"},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectSettingsUntouchedByTheJob(gui, c.content);
    }
}

// Known fault, enable when fixed: the settings editor saves every file it could parse, patched or
// not, so a file without the patched elements comes back re-serialised (here its attribute quotes).
TEST(Robustness, SettingsWithoutThePatchedElementsAreNotRewritten) {
    const std::string gui = seedPatchedProducts();
    expectSettingsUntouchedByTheJob(
        gui,
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<Setup>\r\n    <Other attr='1'>\r\n        "
        "<Value>1</Value>\r\n    </Other>\r\n</Setup>\r\n");
}
