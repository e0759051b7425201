// The platform installer as the family build makes it, end to end: it carries no ADS-family
// archive of its own and no client module, only the Client and ADS images of its brand. A wizard
// installation with the client feature must still leave the database and ADS modules unpacked
// (staged by the nested ADS image given "u") and the client installed, recorded and on the desktop
// (by the nested client image given the installation root).
#include <gtest/gtest.h>

#include <shlobj.h>

#include "base/file_utils.h"
#include "base/service_control.h"
#include "base/text.h"
#include "control_ids.h"
#include "driver.h"
#include "foundation/install_log.h"
#include "foundation/product_tables.h"
#include "foundation/uninstall_records.h"
#include "install_road.h"
#include "test_support.h"

using namespace TestSupport;

namespace {

constexpr const char* kVersion = "1.7.0";  // of the brand-0 documents
const std::string kRoot = "C:\\Family Test\\Zelvanthor";

// A copy of the family's platform image, so that the build folder's stays as built.
std::string platformImage() {
    const std::string copy = makeScratchDir("family_full") + "\\setup.exe";
    const std::string image = E2E::windowsPathFromEnv("SETUP_FULL_IMAGE");
    return CopyFileW(Base::toWide(image).c_str(), Base::toWide(copy).c_str(), FALSE) ? copy : "";
}

std::string todaysLog() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return readFile("C:\\users\\Public\\Zelvanthor\\install_log\\" + SetUp::CInstallLog::fileNameFor(now));
}

bool logHas(const std::string& log, const std::string& name, const std::string& text) {
    for (const std::string& line : splitLines(log))
        if (line.find("[" + name + "]") != std::string::npos && line.find(text) != std::string::npos) return true;
    return false;
}

std::string commonDesktop() {
    wchar_t path[MAX_PATH] = {};
    return SUCCEEDED(SHGetFolderPathW(nullptr, CSIDL_COMMON_DESKTOPDIRECTORY, nullptr, SHGFP_TYPE_CURRENT, path))
               ? Base::toNarrow(path)
               : "";
}

void screenshot(HWND page, const std::string& name) {
    Sleep(400);
    E2E::saveScreenshot(page, "family_" + name);
}

}  // namespace

TEST(FamilyNested, ThePlatformInstallsItsClientAndItsAdsArchivesThroughItsNestedImages) {
    const std::string image = platformImage();
    ASSERT_FALSE(image.empty()) << "the family's platform image";
    E2E::SetupProcess setup("", image);
    // The recommended-configuration page comes first on a machine below the recommendation; on a
    // loaded machine either page may take its time.
    HWND configuration = nullptr;
    ASSERT_TRUE(E2E::waitUntil(
        [&] {
            configuration = setup.waitForControls({Configuration::kHeading, Configuration::kNext}, 100);
            return configuration || setup.waitForControls({Start::kInstallNow, Start::kCustomToggle}, 100);
        },
        120000))
        << "a first page opens";
    if (configuration) E2E::click(GetDlgItem(configuration, Configuration::kNext));
    HWND start = InstallRoad::acceptLicence(setup);
    ASSERT_NE(start, nullptr);
    E2E::click(GetDlgItem(start, Start::kCustomToggle));
    ASSERT_TRUE(E2E::waitUntil([&] { return E2E::controlVisible(start, Start::kProgramEdit); }));
    EXPECT_EQ(E2E::checkState(start, Start::kServerBox), BST_CHECKED);
    EXPECT_EQ(E2E::checkState(start, Start::kClientBox), BST_CHECKED) << "the client feature is chosen";
    SendMessageW(GetDlgItem(start, Start::kProgramEdit), WM_SETTEXT, 0,
                 reinterpret_cast<LPARAM>(Base::toWide(kRoot).c_str()));
    const std::wstring database = Base::toWide(kRoot + "\\ZOR Servers\\PGData");
    SendMessageW(GetDlgItem(start, Start::kDatabaseEdit), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(database.c_str()));
    E2E::click(GetDlgItem(start, Start::kCustomToggle));
    ASSERT_TRUE(E2E::waitUntil([&] { return E2E::controlVisible(start, Start::kInstallNow); }));
    E2E::click(GetDlgItem(start, Start::kInstallNow));

    HWND finish = setup.waitForControls({Finish::kButton}, 600000);
    ASSERT_NE(finish, nullptr) << "the job ends on the finish page";
    screenshot(finish, "platform_finish");
    if (E2E::checkState(finish, Finish::kWebBox) == BST_CHECKED) {
        E2E::click(GetDlgItem(finish, Finish::kWebBox));
        ASSERT_TRUE(E2E::waitUntil([&] { return E2E::checkState(finish, Finish::kWebBox) == BST_UNCHECKED; }));
    }
    E2E::click(GetDlgItem(finish, Finish::kButton));
    EXPECT_EQ(setup.waitForExit(120000), 0u);

    const std::string log = todaysLog();
    SetUp::CRegeditInfo records;
    EXPECT_EQ(records.installLocation(SetUp::PT_FULL, HKEY_LOCAL_MACHINE), kRoot) << "the platform is recorded";

    // The ADS image, given "u", staged the archives the platform does not carry.
    EXPECT_TRUE(logHas(log, "Base::runNestedImage", "ADS.exe u ended with 0")) << log;
    EXPECT_TRUE(logHas(log, "SetUp::CProcessMgr::UnzipAdsResource", "unzip ads time is ")) << log;
    EXPECT_TRUE(logHas(log, "SetUp::CProcessMgr::unrarADSComponentsToTempDir", "ADS.exe unzip component finished"));
    for (const char* folder : {"\\ZOR Servers\\ADS", "\\ZOR Servers\\PostgreSQL9.6.13"})
        EXPECT_FALSE(Base::isDirectoryEmpty(kRoot + folder)) << folder << " unpacked from the staged archive";
    EXPECT_TRUE(Base::CServerManager().serviceExists("PostgreSQL")) << "the database module was set up";

    // The client image, given the quoted root, installed and recorded the client there.
    EXPECT_TRUE(logHas(log, "Base::runNestedImage", "setup.exe \"" + kRoot + "\" ended with 0")) << log;
    EXPECT_EQ(records.installLocation(SetUp::PT_Client, HKEY_LOCAL_MACHINE), kRoot) << "the client is recorded";
    EXPECT_EQ(records.displayVersion(SetUp::PT_Client, HKEY_LOCAL_MACHINE), kVersion);
    EXPECT_TRUE(Base::pathExists(kRoot + "\\Client\\ClientVersion.txt")) << "the client module is unpacked";
    std::string uninstaller =
        records.readValue(SetUp::RegeditNames::kUninstallString, SetUp::PT_Client, HKEY_LOCAL_MACHINE);
    ASSERT_GT(uninstaller.size(), 2u);
    uninstaller = uninstaller.substr(1, uninstaller.size() - 2);
    EXPECT_TRUE(Base::pathExists(uninstaller)) << "the client's own uninstaller, " << uninstaller;
    EXPECT_EQ(records.readValue(SetUp::RegeditNames::kDisplayIcon, SetUp::PT_Client, HKEY_LOCAL_MACHINE),
              uninstaller + ",0")
        << "the programs list shows the client image's icon";
    EXPECT_TRUE(Base::pathExists(commonDesktop() + "\\Zelvanthor Professional Control Client.lnk"))
        << "the client's desktop shortcut";
}
