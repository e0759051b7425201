// The shipped 32-bit image where a 32-bit process meets Windows differently from a 64-bit one:
// - on 64-bit Windows its machine-wide "SOFTWARE" keys are redirected to the 32-bit view (stored
//   under "SOFTWARE\Wow6432Node"), so its records must be found there and nowhere else;
// - GetSystemInfo tells a 32-bit process it runs on x86 even on 64-bit Windows: only
//   GetNativeSystemInfo gives the machine's own architecture, which decides the runtimes staged;
// - services, shortcuts (COM) and the uninstaller are driven through the 32-bit side of Windows.
// Run by the 32-bit stage (image32.cmake): natively where 32-bit code runs, in the emulated
// machine of tools/x86-machine.sh elsewhere. EXPECT_NATIVE_ARCHITECTURE names the prefix's machine.
#include <gtest/gtest.h>
#include <windows.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "base/com_ptr.h"
#include "base/file_utils.h"
#include "base/service_control.h"
#include "base/text.h"
#include "base/unique_handle.h"
#include "driver.h"
#include "foundation/product_config.h"
#include "foundation/product_tables.h"
#include "foundation/uninstall_records.h"
#include "install_road.h"
#include "test_support.h"

using namespace TestSupport;

namespace {

constexpr const char* kNoRecord = "<no record>";
constexpr const char* kDefaultFolder = "C:\\Program Files (x86)\\Zelvanthor";

// The machine's own architecture, asked here rather than through the installer's code under test.
WORD nativeArchitecture() {
    SYSTEM_INFO info = {};
    GetNativeSystemInfo(&info);
    return info.wProcessorArchitecture;
}

int expectedArchitecture() {
    const char* text = std::getenv("EXPECT_NATIVE_ARCHITECTURE");
    return text ? std::atoi(text) : -1;
}

// "InstallLocation" of the product's machine-wide uninstall record in one view of the registry.
std::string recordInView(int productType, REGSAM view) {
    const std::string path = std::string(SetUp::RegeditNames::kUninstallBase) +
                             SetUp::productGuidByType(SetUp::installTypeFor(productType, 0));
    Base::UniqueHKey key;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_READ | view, key.put()) != ERROR_SUCCESS)
        return kNoRecord;
    char location[MAX_PATH] = {};
    DWORD size = sizeof(location);
    if (RegGetValueA(key.get(), nullptr, SetUp::RegeditNames::kInstallLocation, RRF_RT_REG_SZ, nullptr, location,
                     &size) != ERROR_SUCCESS)
        return "";
    return location;
}

// On 64-bit Windows the 32-bit installer's record lies in the 32-bit view only.
void expectRecordedOnlyInThe32BitView(int productType, const std::string& location) {
    EXPECT_EQ(recordInView(productType, KEY_WOW64_32KEY), location) << "the record under Wow6432Node";
    EXPECT_EQ(recordInView(productType, KEY_WOW64_64KEY), kNoRecord) << "nothing in the 64-bit view";
}

// Targets of the shortcuts (".lnk") in a folder and its subfolders, read back through the shell.
std::set<std::wstring> shortcutTargets(const std::wstring& folder) {
    std::set<std::wstring> targets;
    WIN32_FIND_DATAW found = {};
    Base::UniqueFindHandle search(FindFirstFileW((folder + L"\\*").c_str(), &found));
    if (!search) return targets;
    Base::ComApartment com;
    do {
        const std::wstring name = found.cFileName;
        if (name == L"." || name == L"..") continue;
        const std::wstring path = folder + L"\\" + name;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            for (const std::wstring& target : shortcutTargets(path)) targets.insert(target);
            continue;
        }
        if (name.size() < 4 || _wcsicmp(name.c_str() + name.size() - 4, L".lnk") != 0) continue;
        Base::ComPtr<IShellLinkW> link;
        Base::ComPtr<IPersistFile> file;
        wchar_t target[MAX_PATH] = {};
        if (SUCCEEDED(
                CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW, link.putVoid())) &&
            SUCCEEDED(link->QueryInterface(IID_IPersistFile, file.putVoid())) &&
            SUCCEEDED(file->Load(path.c_str(), STGM_READ)) &&
            SUCCEEDED(link->GetPath(target, MAX_PATH, nullptr, SLGP_RAWPATH)))
            targets.insert(target);
    } while (FindNextFileW(search.get(), &found));
    return targets;
}

std::wstring shellFolder(int csidl) {
    wchar_t path[MAX_PATH] = {};
    return SUCCEEDED(SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path)) ? path : L"";
}

}  // namespace

TEST(Image32Client, TheQuietInstallationIsRecordedInThe32BitViewAndItsUninstallerRemovesIt) {
    ASSERT_EQ(nativeArchitecture(), PROCESSOR_ARCHITECTURE_AMD64) << "a 64-bit Windows";
    const std::string client = E2E::setupAsProduct("Client_brand0");
    ASSERT_FALSE(client.empty()) << "a copy of setup.exe that installs the client";
    E2E::SetupProcess quiet("/q", client);
    ASSERT_TRUE(quiet.started());
    ASSERT_EQ(quiet.waitForExit(300000), 0u) << "ends without any page";
    expectRecordedOnlyInThe32BitView(SetUp::PT_Client, kDefaultFolder);
    EXPECT_TRUE(Base::pathExists(std::string(kDefaultFolder) + "\\Client\\ClientVersion.txt"));

    const std::string uninstaller = SetUp::productDataDir(SetUp::PT_Client) + "\\uninstall.exe";
    ASSERT_TRUE(Base::pathExists(uninstaller)) << uninstaller;
    // The uninstaller hands over to a copy of itself under the temporary folder.
    E2E::SetupProcess original("", uninstaller);
    E2E::SetupProcess removal = original.child();
    ASSERT_TRUE(removal.started()) << "the uninstaller starts its copy";
    EXPECT_EQ(original.waitForExit(300000), 0u);
    InstallRoad::removeThroughTheMaintenancePage(removal, "image32_client_");
    if (HasFatalFailure()) return;
    EXPECT_EQ(recordInView(SetUp::PT_Client, KEY_WOW64_32KEY), kNoRecord) << "no record is left";
    EXPECT_FALSE(Base::pathExists(std::string(kDefaultFolder) + "\\Client")) << "the client's folder is gone";
}

TEST(Image32Platform, TheSilentInstallationRegistersServicesRecordsAndShortcuts) {
    ASSERT_EQ(nativeArchitecture(), PROCESSOR_ARCHITECTURE_AMD64) << "a 64-bit Windows";
    const std::string platform = E2E::setupAsProduct("FULL_brand0");
    ASSERT_FALSE(platform.empty()) << "a copy of setup.exe that installs the platform";
    E2E::SetupProcess silent("s", platform);
    ASSERT_TRUE(silent.started());
    ASSERT_EQ(silent.waitForExit(900000), 0u) << "a silent run ends by itself";

    for (const char* service : {"SYS", "nginx", "PostgreSQL"})
        EXPECT_TRUE(Base::CServerManager().serviceExists(service)) << service;
    expectRecordedOnlyInThe32BitView(SetUp::PT_FULL, kDefaultFolder);

    const std::wstring serviceManager =
        Base::toWide(std::string(kDefaultFolder) + "\\ZOR Servers\\TendAgent\\TendAgentGUI\\TendAgentGUI.exe");
    const std::wstring uninstaller = Base::toWide(SetUp::productDataDir(SetUp::PT_FULL) + "\\uninstall.exe");
    const std::set<std::wstring> desktop = shortcutTargets(shellFolder(CSIDL_COMMON_DESKTOPDIRECTORY));
    const std::set<std::wstring> startMenu = shortcutTargets(shellFolder(CSIDL_COMMON_PROGRAMS));
    EXPECT_EQ(desktop.count(serviceManager), 1u) << "the service manager on the desktop";
    EXPECT_EQ(startMenu.count(serviceManager), 1u) << "the service manager in the start menu";
    EXPECT_EQ(startMenu.count(uninstaller), 1u) << "the uninstaller in the start menu";
}

// The ADS build's "u" road stages its archives and the runtime installers it carries (given here
// as stand-ins, one per runtime of the table) into the temporary folder: on a 64-bit Windows every
// one, on a 32-bit Windows (architecture 0) only those of architecture 0.
TEST(Image32Runtimes, OnlyTheRuntimesOfTheNativeArchitectureAreStaged) {
    const int expected = expectedArchitecture();
    ASSERT_TRUE(expected == PROCESSOR_ARCHITECTURE_INTEL || expected == PROCESSOR_ARCHITECTURE_AMD64)
        << "EXPECT_NATIVE_ARCHITECTURE names the prefix's machine";
    ASSERT_EQ(nativeArchitecture(), expected) << "the prefix is the machine asked for";

    const std::string standIns = makeScratchDir("runtimes");
    std::vector<E2E::ResourceChange> runtimes;
    for (const SetUp::RuntimeKey* key = SetUp::runtimeKeysBegin(); key != SetUp::runtimeKeysEnd(); ++key) {
        const std::string file = standIns + "\\" + SetUp::runtimeFileNameByKey(*key);
        writeFile(file, "stand-in for " + SetUp::runtimeFileNameByKey(*key));
        runtimes.push_back({L"EXE", *SetUp::runtimeResourceIdByKey(*key), file});
    }
    const std::string ads = E2E::setupAsProduct("ADS_brand0", runtimes);
    ASSERT_FALSE(ads.empty()) << "a copy of setup.exe that installs ADS and carries the runtimes";
    E2E::SetupProcess staging("u", ads);
    ASSERT_TRUE(staging.started());
    ASSERT_EQ(staging.waitForExit(300000), 0u);

    EXPECT_TRUE(Base::pathExists(Base::tempDir() + "ADS.7z")) << "the archives are staged";
    for (const SetUp::RuntimeKey* key = SetUp::runtimeKeysBegin(); key != SetUp::runtimeKeysEnd(); ++key) {
        const std::string file = SetUp::runtimeFileNameByKey(*key);
        const bool wanted = expected == PROCESSOR_ARCHITECTURE_AMD64 || key->second == 0;
        EXPECT_EQ(readFile(Base::tempDir() + file) == "stand-in for " + file, wanted) << file;
    }
}
