// The default installation root "C:\Program Files (x86)\<brand>": its parentheses make cmd strip
// the outer quotes of any "/c" line that is not wrapped once more. Installs the platform, the
// OpenAPI bundle and the client there with the real setup.exe and shows that every test-payload
// script and stand-in program the road runs really ran: each leaves a marker in SETUP_TEST_MARKERS
// (see the payload scripts and tools/test_marker.h). A planted "cmd.exe" and "xcopy.exe" beside
// setup.exe and in its working folder are never run.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "base/file_utils.h"
#include "base/service_control.h"
#include "base/text.h"
#include "control_ids.h"
#include "driver.h"
#include "foundation/exit_codes.h"
#include "foundation/product_tables.h"
#include "foundation/uninstall_records.h"
#include "test_support.h"

using namespace TestSupport;
using E2E::clearMarkers;
using E2E::markerFolder;
using E2E::markers;

namespace {

const std::string kRoot = "C:\\Program Files (x86)\\Zelvanthor";

// Every path whose marker is missing, and the markers that were there, for the failure message.
void expectRan(const std::vector<std::string>& paths, const std::string& road) {
    const std::set<std::string> found = markers();
    std::string all;
    for (const std::string& name : found) all += "\n  " + name;
    for (const std::string& path : paths)
        EXPECT_EQ(found.count(markerOf(path)), 1u) << road << ": did not run: " << path << "\nran:" << all;
}

std::string tempFolder() { return Base::tempDir(); }

// Runs the removal road of the wizard up to its last page.
void removeThroughTheWizard(const std::string& exe) {
    E2E::SetupProcess setup("", exe);
    HWND maintenance = setup.waitForControls({Maintenance::kModify, Maintenance::kRepair, Maintenance::kRemove});
    ASSERT_NE(maintenance, nullptr) << "the maintenance page opens";
    E2E::click(GetDlgItem(maintenance, Maintenance::kRemove));
    ASSERT_TRUE(E2E::waitUntil([&] { return E2E::checkState(maintenance, Maintenance::kRemove) == BST_CHECKED; }));
    E2E::click(GetDlgItem(maintenance, Maintenance::kNext));
    EXPECT_EQ(Base::toNarrow(E2E::answerMessageBox(setup, IDOK)),
              "Confirm to completely remove the program and all of its components?");
    HWND last = nullptr;
    E2E::waitUntil(
        [&] {
            last = setup.waitForControls({Finish::kButton}, 500);
            if (!last) last = setup.waitForControls({Restart::kTitle}, 500);
            return last != nullptr;
        },
        600000);
    ASSERT_NE(last, nullptr) << "the removal ends on a page";
}

// `code`: what a successful silent run ends with (OpenAPI's asks for a restart).
void silentInstall(const std::string& exe, DWORD code = SetUp::kExitSuccess) {
    E2E::SetupProcess setup("s", exe);
    ASSERT_TRUE(setup.started());
    EXPECT_EQ(setup.waitForExit(900000), code) << "a silent run ends by itself";
}

}  // namespace

TEST(DefaultRoot, ThePlatformRunsEveryScriptOfItsRoad) {
    const std::string exe = E2E::setupAsProduct("FULL_brand0");
    ASSERT_FALSE(exe.empty());
    markerFolder();
    silentInstall(exe);
    ASSERT_EQ(SetUp::CRegeditInfo().installLocation(SetUp::PT_FULL, HKEY_LOCAL_MACHINE), kRoot);
    const std::string servers = kRoot + "\\ZOR Servers\\";
    const std::string temp = tempFolder();
    expectRan(
        {temp + "killprocess.bat", temp + "OpensslCreateCert-SYS\\createCert.bat",
         temp + "OpensslCreateCert-SYS\\createInternalCert.bat", servers + "PostgreSQL9.6.13\\bin\\InstallService.bat",
         servers + "PostgreSQL9.6.13\\zor_init\\x-createDB-Integration.bat", servers + "SYS\\install.bat",
         servers + "KPS\\install.bat", servers + "Web Service\\Nginx\\install.bat"},
        "platform installation");
    for (const char* service : {"SYS", "KPS", "nginx", "PostgreSQL"})
        EXPECT_EQ(Base::CServerManager().serviceExists(service), true) << service;

    clearMarkers();
    removeThroughTheWizard(exe);
    expectRan({servers + "KPS\\stop.bat", servers + "Web Service\\Nginx\\stop.bat", temp + "killprocess.bat"},
              "platform removal");
}

// The OpenAPI bundle's removal runs its scripts as quoted paths: "cmd /c" with a path under
// "(x86)" that was not wrapped once more ran nothing.
TEST(DefaultRoot, TheOpenApiBundleRunsEveryScriptOfItsRoad) {
    const std::string exe = E2E::setupAsProduct("OpenAPI_brand0");
    ASSERT_FALSE(exe.empty());
    markerFolder();
    silentInstall(exe, SetUp::kExitRestartRequired);
    const std::string bundle = kRoot + "\\ZOR Servers\\OpenAPI\\";
    expectRan({bundle + "jre\\script\\jdk\\preinstall.bat", bundle + "jre\\script\\jdk\\postinstall.bat",
               bundle + "nodejs\\script\\nodejs\\preinstall.bat", bundle + "nodejs\\script\\nodejs\\postinstall.bat",
               bundle + "redis\\script\\cache\\postinstall.bat", bundle + "minio\\script\\minio\\postinstall.bat",
               bundle + "OpenDataServer\\install.bat"},
              "OpenAPI installation");

    clearMarkers();
    removeThroughTheWizard(exe);
    expectRan(
        {bundle + "jre\\script\\jdk\\preuninstall.bat", bundle + "jre\\script\\jdk\\postuninstall.bat",
         bundle + "nodejs\\script\\nodejs\\preuninstall.bat", bundle + "nodejs\\script\\nodejs\\postuninstall.bat",
         bundle + "minio\\script\\minio\\preuninstall.bat", bundle + "OpenDataServer\\uninstall.bat"},
        "OpenAPI removal");
}

// The quiet installation (the repair's "HighDpiUnaware.bat" is run for real in the client recipe's
// unit test: the wizard's client repair does not reach the recipe's repair branch today). A planted
// "cmd.exe" and "xcopy.exe" (copies of a stand-in that leaves its marker) lie beside setup.exe and
// in the folder it is started from.
TEST(DefaultRoot, TheQuietClientRunsItsScriptsAndNothingPlanted) {
    const std::string exe = E2E::setupAsProduct("Client_brand0");
    ASSERT_FALSE(exe.empty());
    markerFolder();
    const std::string stand_in = E2E::windowsPathFromEnv("SETUP_MARKER_PROGRAM");
    ASSERT_TRUE(Base::pathExists(stand_in)) << stand_in;
    const std::string beside = exe.substr(0, exe.find_last_of('\\'));
    const std::string workingFolder = makeScratchDir("started from");
    std::vector<std::string> planted;
    for (const std::string& folder : {beside, workingFolder})
        for (const char* name : {"cmd.exe", "xcopy.exe"}) {
            planted.push_back(folder + "\\" + name);
            ASSERT_TRUE(CopyFileW(Base::toWide(stand_in).c_str(), Base::toWide(planted.back()).c_str(), FALSE));
        }
    ASSERT_TRUE(SetCurrentDirectoryW(Base::toWide(workingFolder).c_str()));

    {
        E2E::SetupProcess setup("/q", exe);
        ASSERT_TRUE(setup.started());
        EXPECT_EQ(setup.waitForExit(300000), 0u);
        ASSERT_EQ(SetUp::clientRecordLocation(true), kRoot);
    }
    const std::set<std::string> found = markers();
    for (const std::string& path : planted) EXPECT_EQ(found.count(markerOf(path)), 0u) << "ran: " << path;
    // The stand-in itself leaves its marker when it runs, or the check above proves nothing.
    E2E::SetupProcess probe("", planted.front());
    probe.waitForExit(30000);
    EXPECT_EQ(markers().count(markerOf(planted.front())), 1u);
}
