// The web service (component 5) over its test payload: fresh installation, repair and upgrades
// from before and after "1.01.000", the port dialog when 80 or 443 is taken (through the seam and
// through the real dialog, driven from another thread), and the removal.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "base/file_utils.h"
#include "base/port_checker.h"
#include "base/service_control.h"
#include "base/text.h"
#include "components/component.h"
#include "components/port_prompt.h"
#include "driver.h"
#include "engine/process_mgr.h"
#include "foundation/product_config.h"
#include "foundation/shortcuts.h"
#include "recipe_support.h"
#include "test_support.h"
#include "ui/fonts.h"
#include "ui/nignx_port.h"
#include "ui/resource_ids.h"

using namespace RecipeTests;
using SetUp::CComponent;
using TestSupport::makeScratchDir;
using TestSupport::readFile;
using TestSupport::splitLines;
using TestSupport::writeFile;

namespace {

// The tests read the service host's values under this key after each run; writeStaleParameter
// plants an extra value here so that its survival shows whether the key was deleted and written
// anew.
constexpr const char* kParametersKey = "SYSTEM\\CurrentControlSet\\Services\\Nginx\\Parameters";
constexpr const char* kHttpLine = "        listen       80;";
constexpr const char* kHttpsLine = "        \tlisten       443 ssl;";
constexpr const char* kOldHttpLine = "        listen       8081;";
constexpr const char* kOldHttpsLine = "        \tlisten       8443 ssl;";

// Paths under the install root: the platform settings file sits in the SYS folder beside the web
// service folder, not inside it.
struct WebPaths {
    explicit WebPaths(const std::string& root)
        : web(root + "\\ZOR Servers\\Web Service"),
          conf(web + "\\Nginx\\conf\\nginx.conf"),
          cert(web + "\\ssl\\A-server"),
          setupXml(root + "\\ZOR Servers\\SYS\\Setup.xml") {}
    std::string web, conf, cert, setupXml;
};

// Writes a Setup.xml holding only ZORPort/Nginx and HttpsNginx, so that later reads show whether
// the recipe recorded a changed port.
void writePlatformPorts(const std::string& setupXml, const char* http, const char* https) {
    // The folder is the text before the last backslash, e.g. "...\ZOR Servers\SYS\Setup.xml" gives
    // "...\ZOR Servers\SYS".
    Base::createDirectories(setupXml.substr(0, setupXml.find_last_of('\\')));
    writeFile(setupXml,
              std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Setup>\n    <ZORPort>\n        <Nginx>") +
                  http + "</Nginx>\n        <HttpsNginx>" + https + "</HttpsNginx>\n    </ZORPort>\n</Setup>\n");
}

// What an earlier installation left: its configuration, certificate, web client files and ports.
void writeEarlierInstallation(const WebPaths& paths, const std::string& conf) {
    Base::createDirectories(paths.web + "\\Nginx\\conf");
    Base::createDirectories(paths.web + "\\ssl");
    Base::createDirectories(paths.web + "\\www\\js");
    writeFile(paths.conf, conf);
    writeFile(paths.cert, "old certificate");
    writeFile(paths.web + "\\www\\old.html", "old");
    writeFile(paths.web + "\\www\\js\\old.js", "old");
    // The ports 8081 and 8443 agree with kOldHttpLine and kOldHttpsLine, so an upgrade that keeps
    // the old ports finds the settings and the configuration in step.
    writePlatformPorts(paths.setupXml, "8081", "8443");
}

// Creates the key if needed and sets "Stale"; the value is still there afterwards only if nothing
// deleted the key before rewriting it.
void writeStaleParameter() {
    HKEY key = nullptr;
    // ASSERT_EQ in a void helper only returns from this function on failure, so the test goes on
    // without the planted value and its check of "Stale" fails.
    ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, Base::toWide(kParametersKey).c_str(), 0, nullptr, 0, KEY_SET_VALUE,
                              nullptr, &key, nullptr),
              ERROR_SUCCESS);
    // 4 bytes covers the wide character '1' and its terminating null.
    RegSetValueExW(key, L"Stale", 0, REG_SZ, reinterpret_cast<const BYTE*>(L"1"), 4);
    RegCloseKey(key);
}

// Line `number` (from 1) without its line end (the rewritten configuration ends lines with CR LF).
std::string line(const std::string& file, size_t number) {
    // Numbers outside 1..size, including 0, give "<missing>" instead of failing, so a short or
    // absent configuration shows up as a readable mismatch.
    const std::vector<std::string> lines = splitLines(readFile(file));
    if (number < 1 || number > lines.size()) return "<missing>";
    std::string text = lines[number - 1];
    if (!text.empty() && text.back() == '\r') text.pop_back();
    return text;
}

// The file name comes from the translated "zelprowebcut" text with the product name filled in;
// shortcutFile puts it in the folder that shortcutFolder returns for the two flags.
std::wstring webShortcut() {
    return SetUp::formatTranslated("zelprowebcut", SetUp::CProductConfig::instance().productName());
}

std::string shortcutFile(bool desktop, bool plainGroup) {
    return Base::toNarrow(SetUp::CMenuAndDesk::shortcutFolder(desktop, plainGroup, L"") + L"\\" + webShortcut() +
                          L".lnk");
}

// Each test gets a fresh scratch root whose name contains a blank, and its install path points
// there before any component is built.
class WebService : public testing::Test {
protected:
    void SetUp() override {
        Base::CServerManager::instance().setPollingForTesting(100, 100);
        root_ = makeScratchDir("web root");  // a blank, as under "Program Files"
        SetUp::CProcessMgr::instance().setInstallPath(root_);
    }
    void TearDown() override {
        // Clearing the prompt seam matters because the tests' prompts capture locals by reference;
        // a later call would reach variables that no longer exist.
        SetUp::setPortPromptForTesting(nullptr);
        // Reserved ports are cleared too, so one test's reservations cannot make a port look taken
        // in the next.
        Base::CPortChecker::instance().setReservedPorts({});
    }
    // A fresh installation of the web service under root_.
    void installFresh() {
        // Component 5 with neither upgrade nor repair set, installed into root_.
        CComponent component(5, root_, context(false, false));
        installModule(component, 5, root_);
    }
    std::string root_;
};

}  // namespace

// Each case gets its own root; the existing service is removed first, so the planted value can
// only disappear if the recipe itself removes the parameters key.
TEST_F(WebService, FreshRepairAndUpgradeKeepWhatTheyMust) {
    const std::string marker = "# kept by a repair";
    // oldConf has both old listen lines and a marker line: a repair must give this text back
    // unchanged, while every other case must leave the marker out.
    const std::string oldConf =
        "http {\n    server {\n" + std::string(kOldHttpLine) + "\n" + kOldHttpsLine + "\n" + marker + "\n    }\n}\n";
    const std::string oldConfBefore101 = "http {\n    server {\n" + std::string(kOldHttpLine) + "\n    }\n}\n";
    // No listen lines at all: nothing to keep, so both lines take the defaults even on an upgrade.
    const std::string oldConfWithoutListen = "http {\n    server {\n        server_name  old;\n    }\n}\n";
    struct Case {
        const char* what;
        bool upgrade;
        bool repair;
        const char* previous;
        const std::string* earlierConf;  // null: nothing installed before
        const char* httpLine;            // line 7 of nginx.conf afterwards
        const char* httpsLine;           // line 8
    } cases[] = {
        {"fresh", false, false, "1.7.0", nullptr, kHttpLine, kHttpsLine},
        {"repair", false, true, "1.7.0", &oldConf, nullptr, nullptr},
        {"upgrade from 1.05.000", true, false, "1.05.000", &oldConf, kOldHttpLine, kOldHttpsLine},
        {"upgrade from 1.00.000", true, false, "1.00.000", &oldConfBefore101, kOldHttpLine, kHttpsLine},
        {"upgrade over a configuration without listen lines", true, false, "1.05.000", &oldConfWithoutListen, kHttpLine,
         kHttpsLine},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        root_ = makeScratchDir("web root");
        SetUp::CProcessMgr::instance().setInstallPath(root_);
        const WebPaths paths(root_);
        // Without an earlier installation the settings already name 80 and 443, so the recipe has
        // nothing to change in them.
        if (c.earlierConf) writeEarlierInstallation(paths, *c.earlierConf);
        else writePlatformPorts(paths.setupXml, "80", "443");
        const std::string setupBefore = readFile(paths.setupXml);
        // Deleting the service takes its registry key along: without one, only the recipe's own
        // removal of the parameters can take this value away.
        removeService("nginx");
        writeStaleParameter();
        // A desktop shortcut planted beforehand, which the last check of the case expects to be
        // gone.
        writeFile(shortcutFile(true, false), "link");
        std::vector<uint16_t> asked;
        // The prompt records each port it is asked about and declines; none of these ports is
        // held, so any call would mean the recipe wrongly saw a port as taken.
        SetUp::setPortPromptForTesting([&](uint16_t port) {
            asked.push_back(port);
            return std::optional<uint16_t>();
        });

        CComponent component(5, root_, context(c.upgrade, c.repair, c.previous));
        installModule(component, 5, root_);

        EXPECT_TRUE(asked.empty()) << "no port is taken here";
        // A repair compares the whole file; the other cases compare only the listen lines and
        // check that the marker is gone.
        if (c.repair) {
            EXPECT_EQ(readFile(paths.conf), oldConf) << "the repair restores the configuration as it was";
        } else {
            EXPECT_EQ(line(paths.conf, 7), c.httpLine);
            EXPECT_EQ(line(paths.conf, 8), c.httpsLine);
            EXPECT_EQ(readFile(paths.conf).find(marker), std::string::npos) << "the rest is the new configuration";
        }
        // Neither the configuration's backup copy nor the certificate's may remain after the run.
        EXPECT_FALSE(Base::pathExists(paths.web + "\\Nginx\\conf\\nginx_bak.conf"));
        EXPECT_EQ(readFile(paths.setupXml), setupBefore) << "free ports leave the platform's settings alone";

        // Certificate: kept over a repair or an upgrade, made anew otherwise.
        const std::string cert = readFile(paths.cert);
        // An earlier installation means "old certificate" was on disk; otherwise the new
        // certificate's text must name A-server.
        if (c.earlierConf) {
            EXPECT_EQ(cert, "old certificate");
        } else {
            EXPECT_NE(cert.find("test certificate A-server"), std::string::npos) << cert;
        }
        EXPECT_FALSE(Base::pathExists(paths.cert + "_bak"));

        // The service host's parameters: the key is removed first only on a fresh installation.
        bool stale = false;
        machineValue(kParametersKey, "Stale", &stale);
        // For example a fresh installation gives false || false, so "Stale" must be gone; an
        // upgrade or repair gives true, so it must remain.
        EXPECT_EQ(stale, c.upgrade || c.repair);
        EXPECT_EQ(machineValue(kParametersKey, "Application"), paths.web + "\\Nginx\\nginx.exe");
        EXPECT_EQ(machineValue(kParametersKey, "AppDirectory"), paths.web + "\\Nginx\\");
        bool parameters = false;
        // The flag tells whether the value exists at all, which the empty text alone could not
        // show.
        EXPECT_EQ(machineValue(kParametersKey, "AppParameters", &parameters), "");
        EXPECT_TRUE(parameters);
        EXPECT_EQ(serviceState("nginx"), static_cast<DWORD>(SERVICE_RUNNING))
            << "registered by the payload's install.bat";

        // The old web client is gone, the new one and the download folder are there.
        EXPECT_FALSE(Base::pathExists(paths.web + "\\www\\old.html"));
        EXPECT_FALSE(Base::pathExists(paths.web + "\\www\\js\\old.js"));
        EXPECT_TRUE(Base::pathExists(paths.web + "\\www\\index.html"));
        EXPECT_TRUE(Base::pathExists(paths.web + "\\www\\js\\app.js"));
        // The download folder must hold exactly two installers matching the pattern (Client and
        // ADS, version 1.7.0, eight digits between) and one licence archive.
        const std::set<std::string> downloads = TestSupport::fileNames(paths.web + "\\www\\download");
        int installers = 0;
        const std::regex installer(R"(Zelvanthor_Professional_(Client|ADS)_1\.7\.0_\d{8}_Win_x64_Installer\.exe)");
        for (const std::string& name : downloads) installers += std::regex_match(name, installer) ? 1 : 0;
        EXPECT_EQ(installers, 2);
        EXPECT_EQ(downloads.count("open_source_software_license.zip"), 1u);
        EXPECT_FALSE(Base::pathExists(shortcutFile(true, false))) << "the web client's shortcut is made anew later";
    }
}

TEST_F(WebService, TakenHttpPortIsReplacedInTheConfigurationAndThePlatformSettings) {
    const WebPaths paths(root_);
    writePlatformPorts(paths.setupXml, "80", "443");
    HeldPort http(80);
    // Stops the test when 80 could not be held, since the recipe would then find it free and never
    // ask.
    ASSERT_TRUE(http.held());
    std::vector<uint16_t> asked;
    SetUp::setPortPromptForTesting([&](uint16_t port) {
        asked.push_back(port);
        return std::optional<uint16_t>(8080);
    });
    installFresh();
    // Exactly one question, about 80; 443 is free.
    EXPECT_EQ(asked, std::vector<uint16_t>{80});
    EXPECT_EQ(line(paths.conf, 7), "        listen       8080;");
    EXPECT_EQ(line(paths.conf, 8), kHttpsLine);
    EXPECT_EQ(xmlText(paths.setupXml, {"ZORPort", "Nginx"}), "8080");
    EXPECT_EQ(xmlText(paths.setupXml, {"ZORPort", "HttpsNginx"}), "443");
}

// Once the install script has started nginx from the new configuration, nginx holds the default
// port itself and the check would find it taken: both ports are settled before the script runs,
// and nginx starts on the ones chosen.
TEST_F(WebService, PortsAreSettledBeforeTheServiceStarts) {
    const WebPaths paths(root_);
    writePlatformPorts(paths.setupXml, "80", "443");
    HeldPort http(80);
    ASSERT_TRUE(http.held());
    std::vector<std::string> events;
    SetUp::setPortPromptForTesting([&](uint16_t port) {
        events.push_back("ask " + std::to_string(port));
        return std::optional<uint16_t>(8080);
    });
    CommandRunner runner([&](const CommandRunner::Command& command) {
        if (command.parameters.find("install.bat") != std::string::npos &&
            command.parameters.find("Nginx") != std::string::npos)
            events.push_back("start from: " + line(paths.conf, 7));
        // Every other command, and this one after recording, goes to skipKillsAndModuleScripts.
        return CommandRunner::skipKillsAndModuleScripts(command);
    });
    installFresh();
    EXPECT_EQ(events, (std::vector<std::string>{"ask 80", "start from:         listen       8080;"}));
    EXPECT_EQ(xmlText(paths.setupXml, {"ZORPort", "Nginx"}), "8080");
}

// Both default ports are held; while the HTTPS question is open, the prompt checks what the port
// checker reports as occupied.
TEST_F(WebService, HttpsPortIsChosenWithTheDatabaseAndHttpPortsReserved) {
    const WebPaths paths(root_);
    writePlatformPorts(paths.setupXml, "80", "443");
    HeldPort http(80), https(443);
    ASSERT_TRUE(http.held() && https.held());
    std::vector<uint16_t> asked;
    bool databaseReserved = false, httpReserved = false;
    SetUp::setPortPromptForTesting([&](uint16_t port) {
        asked.push_back(port);
        if (port == 80) return std::optional<uint16_t>(8080);
        const Base::CPortChecker& ports = Base::CPortChecker::instance();
        // 5432 is the database's port and 8080 the HTTP port just chosen; both must read as
        // occupied during the second question.
        databaseReserved = ports.isPortOccupied(5432, Base::kProtocolTcp);
        httpReserved = ports.isPortOccupied(8080, Base::kProtocolTcp);
        return std::optional<uint16_t>(8443);
    });
    installFresh();
    EXPECT_EQ(asked, (std::vector<uint16_t>{80, 443}));
    EXPECT_TRUE(databaseReserved);
    EXPECT_TRUE(httpReserved);
    // After the installation 5432 must read as free again.
    EXPECT_FALSE(Base::CPortChecker::instance().isPortOccupied(5432, Base::kProtocolTcp)) << "reservations end";
    EXPECT_EQ(line(paths.conf, 7), "        listen       8080;");
    EXPECT_EQ(line(paths.conf, 8), "        \tlisten       8443 ssl;");
    EXPECT_EQ(xmlText(paths.setupXml, {"ZORPort", "HttpsNginx"}), "443") << "the HTTPS port is not recorded";
}

TEST_F(WebService, UpgradeChecksTheKeptPortsNotTheDefaults) {
    // The earlier installation's ports are held, not the defaults, so a question about 80 or 443
    // would mean the recipe checked the wrong ports.
    HeldPort http(8081), https(8443);
    ASSERT_TRUE(http.held() && https.held());
    struct Case {
        const char* previous;
        std::vector<uint16_t> asked;  // the HTTPS port is kept only from "1.01.000" on
    } cases[] = {{"1.05.000", {8081, 8443}}, {"1.00.000", {8081}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.previous);
        root_ = makeScratchDir("web root");
        SetUp::CProcessMgr::instance().setInstallPath(root_);
        const WebPaths paths(root_);
        writeEarlierInstallation(paths, "http {\n" + std::string(kOldHttpLine) + "\n" + kOldHttpsLine + "\n}\n");
        std::vector<uint16_t> asked;
        SetUp::setPortPromptForTesting([&](uint16_t port) {
            asked.push_back(port);
            return std::optional<uint16_t>();  // not accepted: the taken port stays
        });
        CComponent component(5, root_, context(true, false, c.previous));
        installModule(component, 5, root_);
        EXPECT_EQ(asked, c.asked);
        // The declined prompt leaves 8081 in both the configuration and Setup.xml.
        EXPECT_EQ(line(paths.conf, 7), kOldHttpLine);
        EXPECT_EQ(xmlText(paths.setupXml, {"ZORPort", "Nginx"}), "8081");
    }
}

namespace {

// The port dialog the recipe opened in this process: a visible dialog with the port edit whose
// message names `port`.
struct PortDialogSearch {
    // Text the dialog's message must contain; found stays null when no window matches.
    std::wstring port;
    HWND found = nullptr;
};

// Skips windows of other processes, hidden windows and any without the port edit; returning FALSE
// stops EnumWindows at the first match.
BOOL CALLBACK matchPortDialog(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<PortDialogSearch*>(data);
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    if (pid != GetCurrentProcessId() || !IsWindowVisible(window) || !GetDlgItem(window, IDC_PORT_EDIT)) return TRUE;
    if (E2E::controlText(window, IDC_PORT_MESSAGE).find(search->port) == std::wstring::npos) return TRUE;
    search->found = window;
    return FALSE;
}

HWND findPortDialog(const std::wstring& port) {
    PortDialogSearch search{port};
    EnumWindows(matchPortDialog, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Types a port as the user would (the edit is emptied first) and presses OK.
void enterPort(HWND dialog, const std::wstring& port) {
    HWND edit = GetDlgItem(dialog, IDC_PORT_EDIT);
    // Clicks into the edit first, as a user would, before its text is replaced.
    PostMessageW(edit, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    PostMessageW(edit, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    DWORD_PTR result = 0;
    // Empties the edit synchronously before the characters are posted; the 2000 ms limit keeps a
    // hung dialog from blocking the user thread.
    SendMessageTimeoutW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""), SMTO_ABORTIFHUNG, 2000, &result);
    for (wchar_t c : port) PostMessageW(edit, WM_CHAR, c, 1);
    // Posted characters are handled later, so OK is pressed only once the edit shows the whole
    // port, waiting at most 5 seconds.
    E2E::waitUntil([&] { return E2E::controlText(dialog, IDC_PORT_EDIT) == port; }, 5000);
    E2E::clickControl(dialog, IDOK);
}

}  // namespace

// The recipe's real dialog is used through setPortDialog, and a second thread answers it while
// installFresh blocks this thread.
TEST_F(WebService, TheRealPortDialogAsksForBothPortsAndRefusesReservedOnes) {
    CreateSharedFonts();
    SetUp::setPortDialog(askWithPortDialog);  // as the program does at start-up
    const WebPaths paths(root_);
    writePlatformPorts(paths.setupXml, "80", "443");
    HeldPort http(80), https(443);
    ASSERT_TRUE(http.held() && https.held());

    // Atomic because the user thread writes it and the test thread reads it after join.
    std::atomic<bool> httpsRefusals{false};
    std::string screenshot;
    std::thread user([&] {
        HWND dialog = nullptr;
        // Each wait for a dialog gives up after 60 seconds, so the thread ends even when no dialog
        // appears and the checks below fail.
        if (!E2E::waitUntil([&] { return (dialog = findPortDialog(L"80")) != nullptr; }, 60000)) return;
        screenshot = E2E::saveScreenshot(dialog, "web_service_port_80");
        enterPort(dialog, L"8080");
        if (!E2E::waitUntil([&] { return (dialog = findPortDialog(L"443")) != nullptr; }, 60000)) return;
        // The database's port and the HTTP port just chosen count as taken: the dialog stays.
        enterPort(dialog, L"5432");
        // A refusal shows as the same window whose message now names 5432.
        bool refused = E2E::waitUntil([&] { return findPortDialog(L"5432") == dialog; }, 5000);
        enterPort(dialog, L"8080");
        refused =
            refused && E2E::waitUntil(
                           [&] {
                               // After 8080 is entered, the same window must stay visible with a
                               // message naming 8080.
                               return IsWindowVisible(dialog) &&
                                      E2E::controlText(dialog, IDC_PORT_MESSAGE).find(L"8080") != std::wstring::npos;
                           },
                           5000);
        httpsRefusals = refused;
        // 8443 is free and not reserved, so this answer closes the dialog and lets the
        // installation go on.
        enterPort(dialog, L"8443");
    });
    installFresh();
    // Joined before the checks so that screenshot and httpsRefusals are settled.
    user.join();

    EXPECT_TRUE(httpsRefusals);
    EXPECT_EQ(line(paths.conf, 7), "        listen       8080;");
    EXPECT_EQ(line(paths.conf, 8), "        \tlisten       8443 ssl;");
    EXPECT_EQ(xmlText(paths.setupXml, {"ZORPort", "Nginx"}), "8080");
    EXPECT_FALSE(screenshot.empty());
}

TEST_F(WebService, RemovalTakesTheServiceItsParametersAndTheFolder) {
    installFresh();
    const WebPaths paths(root_);
    ASSERT_TRUE(serviceExists("nginx"));
    writeFile(shortcutFile(true, false), "link");
    writeFile(shortcutFile(false, false), "link");

    // The removal runs on a new component built like the installing one.
    CComponent(5, root_, context(false, false)).unistall();

    EXPECT_FALSE(serviceExists("nginx"));
    // Starts as true so the check passes only when machineValue reports the value missing, as it
    // does for "Stale" above.
    bool application = true;
    machineValue(kParametersKey, "Application", &application);
    EXPECT_FALSE(application);
    EXPECT_FALSE(Base::pathExists(paths.web));
    EXPECT_FALSE(Base::pathExists(shortcutFile(true, false)));
    EXPECT_FALSE(Base::pathExists(shortcutFile(false, false)));
}
