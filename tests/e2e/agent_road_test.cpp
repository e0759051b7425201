// The watchdog agent after the platform's installation and after a modify, end to end with the test
// payloads: the agent's stub service notes each start ("TendAgent.starts"), so the test sees that the
// installation restarted it after writing its list of supervised services, and the list
// ("ComponentDetail.config" and "Services\") names exactly the modules installed, each by a
// service that exists.
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <set>
#include <string>
#include <vector>

#include "base/file_utils.h"
#include "base/service_control.h"
#include "base/text.h"
#include "control_ids.h"
#include "driver.h"
#include "foundation/product_tables.h"
#include "foundation/uninstall_records.h"
#include "test_support.h"

using namespace TestSupport;

namespace {

const std::string kRoot = "C:\\Program Files (x86)\\Zelvanthor";
const std::string kAgent = kRoot + "\\ZOR Servers\\TendAgent";

const std::string& platformSetup() {
    static const std::string exe = E2E::setupAsProduct("FULL_brand0");
    return exe;
}

// The start times the agent's stub noted (UTC, 100 ns units).
std::vector<unsigned long long> agentStarts() {
    std::vector<unsigned long long> starts;
    for (const std::string& line : splitLines(readFile(kAgent + "\\TendAgent.starts")))
        if (line.rfind("start ", 0) == 0) starts.push_back(std::stoull(line.substr(6)));
    return starts;
}

unsigned long long lastWriteTime(const std::string& file) {
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    if (!GetFileAttributesExW(Base::toWide(file).c_str(), GetFileExInfoStandard, &data)) return 0;
    return (static_cast<unsigned long long>(data.ftLastWriteTime.dwHighDateTime) << 32) |
           data.ftLastWriteTime.dwLowDateTime;
}

struct SupervisedList {
    std::set<int> modules;
    std::set<std::string> services;
};

SupervisedList readList() {
    SupervisedList list;
    tinyxml2::XMLDocument document;
    if (document.LoadFile((kAgent + "\\TendAgent\\ComponentDetail.config").c_str()) != tinyxml2::XML_SUCCESS)
        return list;
    const tinyxml2::XMLElement* components = document.RootElement()->FirstChildElement("Components");
    for (const tinyxml2::XMLElement* component = components ? components->FirstChildElement("Component") : nullptr;
         component; component = component->NextSiblingElement("Component")) {
        list.modules.insert(component->IntAttribute("Id", -1));
        for (const tinyxml2::XMLElement* service = component->FirstChildElement("Service"); service;
             service = service->NextSiblingElement("Service"))
            list.services.insert(service->GetText() ? service->GetText() : "");
    }
    return list;
}

// The agent was restarted after its list was written, runs, and its list names `modules` by
// services that exist, each with its file in "Services\".
void expectAgentSupervises(const std::set<int>& modules, const std::string& road) {
    SCOPED_TRACE(road);
    Base::CServerManager services;
    SERVICE_STATUS status = {};
    ASSERT_TRUE(services.queryServiceStatus("TendAgent", status));
    EXPECT_EQ(status.dwCurrentState, static_cast<DWORD>(SERVICE_RUNNING));
    const std::vector<unsigned long long> starts = agentStarts();
    ASSERT_GE(starts.size(), 2u) << "installed (first start), then restarted";
    EXPECT_GE(starts.back(), lastWriteTime(kAgent + "\\TendAgent\\ComponentDetail.config"))
        << "the last start came after the list was written";

    const SupervisedList list = readList();
    EXPECT_EQ(list.modules, modules);
    for (const std::string& service : list.services) {
        EXPECT_TRUE(services.serviceExists(service)) << service;
        EXPECT_TRUE(Base::pathExists(kAgent + "\\TendAgent\\Services\\" + service + ".config")) << service;
    }
    EXPECT_GE(list.services.size(), list.modules.size());
}

}  // namespace

TEST(AgentRoad, InstallationRestartsTheAgentWithTheInstalledModules) {
    ASSERT_FALSE(platformSetup().empty());
    E2E::SetupProcess setup("s", platformSetup());
    ASSERT_TRUE(setup.started());
    ASSERT_EQ(setup.waitForExit(900000), 0u) << "a silent run ends by itself";
    ASSERT_EQ(SetUp::CRegeditInfo().installLocation(SetUp::PT_FULL, HKEY_LOCAL_MACHINE), kRoot);
    // Every server of the platform with a service: all but the database upgrade tool (1).
    expectAgentSupervises({0, 2, 3, 4, 5, 6, 7, 8, 9, 10}, "installation");
    const std::vector<std::string> log = E2E::todaysLogLines();
    EXPECT_GE(E2E::countLogLines(log, "SetUp::CComponent::StartWatchDogService", "start TendAgent service..."), 1u);
}

// The servers give way to the stream server: the platform's modules (the agent among them) are
// removed and the stream server and the agent installed; the list then names the stream server alone.
TEST(AgentRoad, AModifyThatDropsTheServersLeavesTheStreamServer) {
    ASSERT_EQ(SetUp::CRegeditInfo().installLocation(SetUp::PT_FULL, HKEY_LOCAL_MACHINE), kRoot)
        << "needs the installation of the first test";
    E2E::SetupProcess setup("", platformSetup());
    HWND maintenance = setup.waitForControls({Maintenance::kModify, Maintenance::kRepair, Maintenance::kRemove});
    ASSERT_NE(maintenance, nullptr) << "the maintenance page opens";
    E2E::click(GetDlgItem(maintenance, Maintenance::kModify));
    ASSERT_TRUE(E2E::waitUntil([&] { return E2E::controlEnabled(maintenance, Maintenance::kServerBox); }));
    E2E::click(GetDlgItem(maintenance, Maintenance::kServerBox));
    ASSERT_TRUE(E2E::waitUntil([&] { return E2E::checkState(maintenance, Maintenance::kServerBox) == BST_UNCHECKED; }));
    ASSERT_TRUE(E2E::waitUntil([&] { return E2E::controlEnabled(maintenance, Maintenance::kStreamBox); }));
    E2E::click(GetDlgItem(maintenance, Maintenance::kStreamBox));
    ASSERT_TRUE(E2E::waitUntil([&] { return E2E::checkState(maintenance, Maintenance::kStreamBox) == BST_CHECKED; }));
    E2E::saveScreenshot(maintenance, "agent_modify_to_stream");
    E2E::click(GetDlgItem(maintenance, Maintenance::kNext));
    HWND finish = setup.waitForControls({Finish::kButton}, 900000);
    ASSERT_NE(finish, nullptr) << "the modify ends on the finish page";
    E2E::saveScreenshot(finish, "agent_modify_finish");
    if (E2E::checkState(finish, Finish::kWebBox) == BST_CHECKED) E2E::click(GetDlgItem(finish, Finish::kWebBox));
    E2E::waitUntil([&] { return E2E::checkState(finish, Finish::kWebBox) != BST_CHECKED; });
    E2E::click(GetDlgItem(finish, Finish::kButton));
    EXPECT_EQ(setup.waitForExit(120000), 0u);

    EXPECT_FALSE(Base::CServerManager().serviceExists("SYS")) << "the servers are gone";
    expectAgentSupervises({102}, "modify");
}
