// Shell shortcuts under Wine: real ".lnk" files written through COM, read back for their target and
// working directory, in the per-machine and per-user folders and in both program-group forms.
// SETUP_EXPECT_GROUP / SETUP_EXPECT_PLAIN_GROUP: the group names the embedded brand must give.
#include <gtest/gtest.h>
#include <windows.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <algorithm>
#include <cstdlib>
#include <cwctype>
#include <string>

#include "base/com_ptr.h"
#include "base/file_utils.h"
#include "base/text.h"
#include "foundation/install_scope.h"
#include "foundation/product_config.h"
#include "foundation/shortcuts.h"
#include "test_support.h"

using SetUp::CMenuAndDesk;
using SetUp::InstallScope;

namespace {

// Outcome of reading one shortcut. exists is set as soon as the file is present, before any COM
// step, so a file that is not a valid link reads as existing with an empty target and working
// directory.
struct Link {
    bool exists = false;
    std::wstring target;
    std::wstring workingDir;
};

// Returns early with exists false when the path has no attributes. Otherwise it loads the file
// through the shell-link object's IPersistFile and copies the target and working directory through
// one MAX_PATH buffer. Any failed COM step returns what has been gathered so far.
Link readLink(const std::wstring& path) {
    Link link;
    if (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) return link;
    link.exists = true;
    // Declared before the two interface pointers, so locals are destroyed in reverse order and
    // both are released while the apartment is still open.
    Base::ComApartment com;
    Base::ComPtr<IShellLinkW> shellLink;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW, shellLink.putVoid())))
        return link;
    Base::ComPtr<IPersistFile> file;
    if (FAILED(shellLink->QueryInterface(IID_IPersistFile, file.putVoid()))) return link;
    if (FAILED(file->Load(path.c_str(), STGM_READ))) return link;
    wchar_t buffer[MAX_PATH] = {};
    // SLGP_RAWPATH asks for the target as stored in the link rather than a resolved form.
    if (SUCCEEDED(shellLink->GetPath(buffer, MAX_PATH, nullptr, SLGP_RAWPATH))) link.target = buffer;
    // Clears the target left in the buffer, so it cannot be read back as the working directory.
    buffer[0] = 0;
    if (SUCCEEDED(shellLink->GetWorkingDirectory(buffer, MAX_PATH))) link.workingDir = buffer;
    return link;
}

// Paths compared as Windows compares them: either slash, any case.
std::wstring normal(std::wstring path) {
    // For example, "C:/Zel Suite/Client/" becomes "c:\zel suite\client". A drive root such as
    // "C:\" also loses its separator and becomes "c:".
    std::replace(path.begin(), path.end(), L'/', L'\\');
    std::transform(path.begin(), path.end(), path.begin(),
                   [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
    while (!path.empty() && path.back() == L'\\') path.pop_back();
    return path;
}

// An unset variable yields an empty string, which the first test turns into a failed assertion.
std::wstring env(const char* name) {
    const char* value = std::getenv(name);
    return value ? Base::toWide(value) : std::wstring();
}

// True for a file or a folder alike, so it also checks that shortcut folders were created or
// removed.
bool exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// The shortcut's base name: the translated "zelproclient" text formatted with the product name.
// The tests add ".lnk" to it.
std::wstring clientName() {
    return SetUp::formatTranslated("zelproclient", SetUp::CProductConfig::instance().productName());
}

class Shortcuts : public testing::Test {
protected:
    // The scope is a process-wide singleton and several tests switch it to per-user. Resetting it
    // here makes every following test start per-machine.
    void TearDown() override { InstallScope::instance().setPerMachine(true); }
};

}  // namespace

// The three arguments to shortcutFolder are used throughout as desktop, plain-group form and
// subfolder. The paths below check each combination against the profile and the Programs folder.
TEST_F(Shortcuts, FoldersFollowScopeAndGroupForm) {
    const std::wstring group = env("SETUP_EXPECT_GROUP");
    const std::wstring plainGroup = env("SETUP_EXPECT_PLAIN_GROUP");
    ASSERT_FALSE(group.empty());
    EXPECT_EQ(CMenuAndDesk::programGroup(false), group);
    EXPECT_EQ(CMenuAndDesk::programGroup(true), plainGroup);

    // Both per-machine folders are taken before the scope switch on the next line, because
    // shortcutFolder follows the scope current at the call.
    const std::wstring machineMenu = CMenuAndDesk::shortcutFolder(false, false, L"");
    const std::wstring machineDesk = CMenuAndDesk::shortcutFolder(true, false, L"");
    InstallScope::instance().setPerMachine(false);
    const std::wstring userMenu = CMenuAndDesk::shortcutFolder(false, true, L"");
    const std::wstring userDesk = CMenuAndDesk::shortcutFolder(true, false, L"");
    const std::wstring userSub = CMenuAndDesk::shortcutFolder(false, true, L"QvPlayer");

    wchar_t profileBuffer[MAX_PATH] = {};
    ASSERT_TRUE(SUCCEEDED(SHGetFolderPathW(nullptr, CSIDL_PROFILE, nullptr, SHGFP_TYPE_CURRENT, profileBuffer)));
    const std::wstring userProfile = normal(profileBuffer);
    // rfind(prefix, 0) == 0 means "starts with". Per-user folders must lie under the profile, and
    // per-machine ones must not.
    EXPECT_EQ(normal(userMenu).rfind(userProfile, 0), 0u) << userMenu;
    EXPECT_EQ(normal(userDesk).rfind(userProfile, 0), 0u) << userDesk;
    EXPECT_NE(normal(machineMenu).rfind(userProfile, 0), 0u) << machineMenu;
    EXPECT_NE(normal(machineDesk).rfind(userProfile, 0), 0u) << machineDesk;

    // The per-machine menu uses the branded group, and the per-user plain form uses the plain
    // group.
    const std::wstring machineSuffix = normal(L"\\Programs\\" + group);
    const std::wstring userSuffix = normal(L"\\Programs\\" + plainGroup);
    EXPECT_EQ(normal(machineMenu).substr(normal(machineMenu).size() - machineSuffix.size()), machineSuffix);
    EXPECT_EQ(normal(userMenu).substr(normal(userMenu).size() - userSuffix.size()), userSuffix);
    // 18 is the length of "\programs\qvplayer": 1 + 8 + 1 + 8 characters.
    EXPECT_EQ(normal(userSub).substr(normal(userSub).size() - 18), normal(L"\\Programs\\QvPlayer"));
    // Only shortcutFolder was called, so the start-menu folders must exist as a result of asking
    // for them.
    EXPECT_TRUE(exists(machineMenu) && exists(userMenu) && exists(userSub)) << "start-menu folders are created";
}

TEST_F(Shortcuts, ClientShortcutsInBothScopesAreWrittenAndRemoved) {
    // The expected values join this backslash path with "/" segments. normal makes both separators
    // backslashes, so the comparison still matches.
    const std::string installPath = "C:\\Program Files\\Zel Suite";
    const std::wstring expectedTarget =
        normal(Base::toWide(installPath + "/Client/" + SetUp::CProductConfig::instance().clientName()));
    const std::wstring expectedDir = normal(Base::toWide(installPath + "/Client/"));
    // Each pass creates the shortcuts and removes them again, so the per-user pass starts without
    // the per-machine links.
    for (bool perMachine : {true, false}) {
        InstallScope::instance().setPerMachine(perMachine);
        CMenuAndDesk menu(installPath);
        menu.createClientShortcuts();
        const std::wstring name = clientName() + L".lnk";
        for (bool desktop : {true, false}) {
            // Folders are asked for after setPerMachine, so they are the ones of the current
            // pass's scope.
            const Link link = readLink(CMenuAndDesk::shortcutFolder(desktop, false, L"") + L"\\" + name);
            ASSERT_TRUE(link.exists) << "perMachine " << perMachine << " desktop " << desktop;
            EXPECT_EQ(normal(link.target), expectedTarget);
            EXPECT_EQ(normal(link.workingDir), expectedDir);
        }
        menu.deleteDesktopShortcut(clientName());
        menu.DelStartMenuShortcutIcon(clientName(), false, L"");
        EXPECT_FALSE(exists(CMenuAndDesk::shortcutFolder(true, false, L"") + L"\\" + name));
        EXPECT_FALSE(exists(CMenuAndDesk::shortcutFolder(false, false, L"") + L"\\" + name));
    }
    // Both passes together must have logged the shortcut path at least twice.
    EXPECT_GE(TestSupport::waitForProcessLogLines("program shortcut path = ", 2), 2);
}

TEST_F(Shortcuts, DeletionReachesThePlainGroupAndSubfolders) {
    CMenuAndDesk menu("C:\\Zel");
    const std::wstring plain = CMenuAndDesk::shortcutFolder(false, true, L"");
    const std::wstring player = CMenuAndDesk::shortcutFolder(false, false, L"QvPlayer");
    TestSupport::writeFile(Base::toNarrow(plain + L"\\Old Client.lnk"), "x");
    TestSupport::writeFile(Base::toNarrow(player + L"\\QvPlayer.lnk"), "x");
    // The true flag points the deletion at the plain group. The subfolder case names the folder in
    // the third argument instead.
    menu.DelStartMenuShortcutIcon(L"Old Client", true, L"");
    menu.DelStartMenuShortcutIcon(L"QvPlayer", false, L"QvPlayer");
    EXPECT_FALSE(exists(plain + L"\\Old Client.lnk"));
    EXPECT_FALSE(exists(player + L"\\QvPlayer.lnk"));
}

TEST_F(Shortcuts, ProgramGroupGoesOnlyWhenEmpty) {
    CMenuAndDesk menu("C:\\Zel");
    const std::wstring group = CMenuAndDesk::shortcutFolder(false, false, L"");
    const std::wstring plain = CMenuAndDesk::shortcutFolder(false, true, L"");
    TestSupport::writeFile(Base::toNarrow(group + L"\\Other Product.lnk"), "x");
    menu.deleteProgramGroup(L"");
    EXPECT_TRUE(exists(group + L"\\Other Product.lnk")) << "a group that still holds entries stays";
    // When the branded and plain groups are the same folder, that folder still holds the entry, so
    // this check does not apply.
    if (group != plain) {
        EXPECT_FALSE(exists(plain)) << "the empty plain group goes";
    }

    // With the entry gone, the same call now removes the group itself.
    DeleteFileW((group + L"\\Other Product.lnk").c_str());
    menu.deleteProgramGroup(L"");
    EXPECT_FALSE(exists(group));

    const std::wstring player = CMenuAndDesk::shortcutFolder(false, false, L"QvPlayer");
    menu.deleteProgramGroup(L"QvPlayer");
    EXPECT_FALSE(exists(player));
}

TEST_F(Shortcuts, AllShortcutsOfTheProductAndItsUninstaller) {
    const std::string installPath = "C:\\Zel Suite";
    CMenuAndDesk menu(installPath);
    const std::wstring manager =
        SetUp::formatTranslated("ZelServerManger", SetUp::CProductConfig::instance().productName()) + L".lnk";
    const std::wstring uninstall =
        SetUp::formatTranslated("uninstallzelpro", SetUp::CProductConfig::instance().productName()) + L".lnk";
    const std::wstring web =
        SetUp::formatTranslated("zelprowebcut", SetUp::CProductConfig::instance().productName()) + L".lnk";
    const std::wstring menuFolder = CMenuAndDesk::shortcutFolder(false, false, L"");
    const std::wstring deskFolder = CMenuAndDesk::shortcutFolder(true, false, L"");

    // Run without the agent and nginx services, so the manager and web shortcuts must be absent
    // while the uninstaller is still set up.
    menu.createAllShortcuts(false);
    EXPECT_FALSE(exists(deskFolder + L"\\" + manager)) << "no agent service, no service manager shortcut";
    EXPECT_FALSE(exists(deskFolder + L"\\" + web)) << "no nginx service, no web shortcut";

    const std::string uninstaller = SetUp::productDataDir() + "\\uninstall.exe";
    EXPECT_EQ(TestSupport::readFile(uninstaller), TestSupport::readFile(TestSupport::selfPath()))
        << "the uninstaller is this program itself";
    const Link link = readLink(menuFolder + L"\\" + uninstall);
    ASSERT_TRUE(link.exists);
    EXPECT_EQ(normal(link.target), normal(Base::toWide(uninstaller)));
    EXPECT_EQ(normal(link.workingDir), normal(Base::toWide(SetUp::productDataDir())));

    // steps counts calls of the third callback, and status records the text passed to the second.
    int steps = 0;
    std::wstring status;
    SetUp::createShortcuts(
        menu, installPath, [] { return true; }, [&](const std::wstring& t) { status = t; }, [&] { ++steps; });
    EXPECT_EQ(steps, 0) << "nothing once cancelled";
    // With true, the manager shortcut is written to both the desktop and the start menu. The loop
    // checks both against the TendAgentGUI folder.
    menu.createAllShortcuts(true);
    for (bool desktop : {true, false}) {
        const Link managerLink = readLink(CMenuAndDesk::shortcutFolder(desktop, false, L"") + L"\\" + manager);
        ASSERT_TRUE(managerLink.exists);
        EXPECT_EQ(normal(managerLink.target),
                  normal(Base::toWide(installPath + "/ZOR Servers/TendAgent/TendAgentGUI/TendAgentGUI.exe")));
        EXPECT_EQ(normal(managerLink.workingDir),
                  normal(Base::toWide(installPath + "/ZOR Servers/TendAgent/TendAgentGUI")));
    }
    SetUp::createShortcuts(
        menu, installPath, [] { return false; }, [&](const std::wstring& t) { status = t; }, [&] { ++steps; });
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(status, L"Create Menu");
}
