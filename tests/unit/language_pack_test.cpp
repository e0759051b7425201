// The language pack job on a machine seeded with product records: translations land in each
// installed product's folders and its language settings are written.
#include <gtest/gtest.h>

#include <tinyxml2.h>

#include <algorithm>
#include <set>

#include "base/file_utils.h"
#include "base/text.h"
#include "base/xml_settings.h"
#include "components/component.h"
#include "engine/process_mgr.h"
#include "foundation/character_mgr.h"
#include "foundation/install_scope.h"
#include "foundation/product_config.h"
#include "foundation/product_tables.h"
#include "foundation/uninstall_records.h"
#include "test_support.h"

using namespace SetUp;
using namespace TestSupport;

namespace {

std::string xmlText(const std::string& file, std::initializer_list<const char*> path) {
    std::string text;
    readXmlFile(file, [&](const tinyxml2::XMLElement& root) { text = textAt(root, path); });
    return text;
}

// Runs the job on an engine of its own, as the installing page starts it, and returns the
// percentages it reported. The engine is left alive: its job thread is detached.
std::vector<int> runJob() {
    auto* engine = new CProcessMgr;
    auto reported = std::make_shared<std::vector<int>>();
    engine->setOnProgress([reported](int percent) { reported->push_back(percent); });
    engine->startLanguageInstall();
    for (int i = 0; i < 600 && !engine->isFinished(); ++i) Sleep(100);
    EXPECT_TRUE(engine->isFinished());
    return *reported;
}

const std::string kUnpacked = Base::tempDir() + "Language";
const std::string kSettings =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Setup>\n    <Translator>\n        "
    "<Value>99</Value>\n    </Translator>\n</Setup>\n";
const std::string kAgentSettings =
    "<?xml version=\"1.0\"?>\n<Setup><LanguageActive><Value>x</Value></LanguageActive>"
    "<Languages><Value>x</Value></Languages></Setup>\n";

bool waitUntilGone(const std::string& path) {
    for (int i = 0; i < 100 && Base::pathExists(path); ++i) Sleep(100);
    return !Base::pathExists(path);
}

// Last write of a file or folder; 0 when it does not exist.
ULONGLONG lastWrite(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    if (!GetFileAttributesExW(Base::toWide(path).c_str(), GetFileExInfoStandard, &data)) return 0;
    return (static_cast<ULONGLONG>(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime;
}

std::string resourceText(int id) {
    HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(id), L"XML");
    HGLOBAL loaded = found ? LoadResource(nullptr, found) : nullptr;
    return loaded ? std::string(static_cast<const char*>(LockResource(loaded)), SizeofResource(nullptr, found)) : "";
}

}  // namespace

// First in this program: the configuration and the string table are loaded here for the first
// time, and the job starts at once, while their copies in the temporary folder may still be under
// way. The job's first step writes the payload archive into the temporary folder; both copies
// must be whole by then.
TEST(LanguagePack, TheTemporaryFolderHoldsConfigurationAndStringTableBeforeTheFirstStep) {
    const std::string config = Base::tempDir() + CProductConfig::kFileName;
    const std::string table = Base::tempDir() + "package_en.xml";
    const std::string archive = Base::tempDir() + "Language.7z";
    for (const std::string& stale : {config, table, archive}) DeleteFileW(Base::toWide(stale).c_str());
    ASSERT_TRUE(CProductConfig::instance().isLoaded());
    ASSERT_EQ(L"OK", translate("ok"));
    runJob();

    const ULONGLONG firstStep = lastWrite(archive);
    ASSERT_NE(0u, firstStep);
    for (const auto& [path, resource] : {std::pair{config, 260}, std::pair{table, 373}}) {
        EXPECT_EQ(resourceText(resource), readFile(path)) << path;
        const ULONGLONG written = lastWrite(path);
        EXPECT_NE(0u, written) << path;
        EXPECT_LT(written, firstStep) << path << " was written after the job's first step";
    }
}

// Each test seeds its own records; the test program runs in a fresh machine, so the tests are
// ordered to add products, never to remove them.
TEST(LanguagePack, PerUserClientOfTheCurrentVersion) {
    const std::string client = makeScratchDir("user client");
    seedProductRecord(PT_Client, false, client, "1.7.0");
    const std::string settings = "C:\\Users\\Public\\ZelvanthorClient\\Setup.xml";
    Base::createDirectories("C:\\Users\\Public\\ZelvanthorClient");
    writeFile(settings, kSettings);

    EXPECT_EQ(runJob(), (std::vector<int>{20, 40, 60, 80, 100}));

    auto payload = fileNames(kUnpacked + "\\Client\\Translations");
    ASSERT_FALSE(payload.empty()) << "the payload carries client translations";
    EXPECT_EQ(fileNames(client + "\\Client\\translations"), payload);
    EXPECT_EQ(fileNames(client + "\\Client\\RemoteConfig\\translations"),
              fileNames(kUnpacked + "\\Client\\RemoteConfigTranslations"));
    EXPECT_FALSE(fileNames(kUnpacked + "\\Client\\RemoteConfigTranslations").empty());
    EXPECT_EQ(xmlText(settings, {"Translator", "Value"}), CComponent::languageCode(GetSystemDefaultUILanguage()));
    std::string saved = readFile(settings);
    saved.erase(std::remove(saved.begin(), saved.end(), '\r'), saved.end());  // saved with Windows line ends
    std::string expected = kSettings;
    expected.replace(expected.find(">99<"), 4, ">" + CComponent::languageCode(GetSystemDefaultUILanguage()) + "<");
    EXPECT_EQ(saved, expected) << "only the value changes; the layout of the file is kept";
}

TEST(LanguagePack, OlderMachineWideClientGetsNoRemoteConfigTranslations) {
    const std::string client = makeScratchDir("machine client");
    seedProductRecord(PT_Client, true, client, "1.6.9");
    runJob();
    EXPECT_FALSE(fileNames(client + "\\Client\\translations").empty());
    EXPECT_FALSE(Base::pathExists(client + "\\Client\\RemoteConfig\\translations"));
}

TEST(LanguagePack, ServerProductsGetAgentAndWebTranslations) {
    const std::string platform = makeScratchDir("platform");
    const std::string gui = platform + "\\ZOR Servers\\TendAgent\\TendAgentGUI";
    Base::createDirectories(gui);
    writeFile(gui + "\\TendAgentGUI.exe", "MZ");
    writeFile(gui + "\\Setup.xml", kAgentSettings);
    seedProductRecord(PT_FULL, true, platform, "1.7.0");
    const std::string ads = makeScratchDir("ads");  // no agent interface installed here
    seedProductRecord(PT_ADS, true, ads, "1.7.0");

    runJob();
    EXPECT_EQ(fileNames(gui + "\\translations"), fileNames(kUnpacked + "\\Watchdog\\translations"));
    EXPECT_EQ(fileNames(platform + "\\ZOR Servers\\Web Service\\www\\locales"),
              fileNames(kUnpacked + "\\Web Service\\www\\locales"));
    EXPECT_EQ(xmlText(gui + "\\Setup.xml", {"Languages", "Value"}),
              "0,1,3,14,8,18,17,25,10,23,15,16,11,6,24,19,7,4,9,21,22,13,37,40");
    EXPECT_EQ(xmlText(gui + "\\Setup.xml", {"LanguageActive", "Value"}),
              CComponent::languageCode(GetSystemDefaultUILanguage()));
    // The agent settings are the platform's; the ADS product's translations went to its own folder.
    EXPECT_FALSE(fileNames(ads + "\\ZOR Servers\\TendAgent\\TendAgentGUI\\translations").empty());
}

TEST(LanguagePack, AgentFolderIsRemovedWhenNoAgentInterfaceIsInstalled) {
    CComponent language(9, "");
    CRegeditInfo records;
    const std::string platform = records.installLocation(PT_FULL, HKEY_LOCAL_MACHINE);
    ASSERT_FALSE(platform.empty()) << "seeded by the previous test";
    const std::string gui = platform + "\\ZOR Servers\\TendAgent\\TendAgentGUI";
    DeleteFileW(Base::toWide(gui + "\\TendAgentGUI.exe").c_str());
    language.SetAgentGuiLanguage();
    EXPECT_TRUE(waitUntilGone(gui));
}

TEST(LanguageCodes, WindowsLanguagesMapToTheProductsNumbers) {
    struct Case {
        unsigned short langId;
        const char* code;
    };
    const Case cases[] = {{0x0804, "1"}, {0x0C0A, "16"}, {0x040A, "16"}, {0x0422, "40"},
                          {0x0409, "0"}, {0x0809, "0"},  {0x0C04, "0"},  {0x0816, "15"}};
    for (const auto& c : cases) EXPECT_EQ(CComponent::languageCode(c.langId), c.code) << std::hex << c.langId;
}
