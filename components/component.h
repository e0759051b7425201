// The component of every product but ADS: recipes dispatched on the component id.
#pragma once

#include <windows.h>

#include <string>

#include "components/component_imp.h"

namespace SetUp {

class CComponent : public CComponentImp {
public:
    CComponent(int id, std::string root, ComponentContext context = ComponentContext::current());

    // Recipes dispatched on the component id. An id without a recipe does nothing, and `unistall`
    // still runs the common tail (the module's folder is deleted and a leftover folder logged).
    void installing() override;
    void installed() override;
    void unistall() override;

    // Watchdog agent (id 103).
    // Starts / stops the agent service: its script twice, then the service manager; each attempt
    // only while the service is not yet in the wanted state. StartWatchDog tells the user and
    // reports false when the agent does not run after the third attempt.
    bool StartWatchDog() const;
    void StopWatchDog() const;
    // The finishing step of the install and restart pages: opens the agent's interface when the
    // product and the deployment call for it.
    void ShowAgentGui() const;
    // Starts the agent at the end of a road when product and deployment allow it; opens its
    // interface when `launchGui` and it was started.
    void StartAgentAfterSetup(bool launchGui) const;
    // After an installation: refreshes the agent's per-service files and its list of supervised
    // services, restarts it, opens its interface.
    void StartWatchDogService() const;
    // After a removal: the agent's list of supervised services without what was removed; a running
    // agent is restarted to read it. Nothing when the agent is not installed.
    void RefreshSupervisedServices() const;

    // Control client (id 101): installs the video player silently with its response file.
    void InstallPlayer() const;
    // Number (from 1) of the first line at or after `start` that contains `text`; the number of
    // lines read when none does; -1 when the file cannot be opened.
    static int FindLine(const std::string& file, const std::string& text, int start);
    // Replaces line `number` (from 1) when the file has it and rewrites the file; below 1 nothing.
    static void ReplaceLine(const std::string& file, const std::string& text, int number);

    // Language settings of the language pack (written after its translation folders are copied).
    // The installed client's translator setting, for the client recorded under `registryRoot`.
    void SetClientLanguage(HKEY registryRoot) const;
    // The watchdog agent's user interface: active language and the list of languages.
    void SetAgentGuiLanguage() const;
    static void WriteTranslator(const std::string& file);
    static void WriteLanguageList(const std::string& file);

    // The product's code for a Windows UI language; "0" for every language it does not number.
    static std::string languageCode(unsigned short langId);

    // Web service (5), web_service_component.cpp; storage access component (300, 301),
    // sac_component.cpp; OpenAPI bundle (200-207), openapi_component.cpp; streaming and
    // device-access servers (6, 7, 9, 10, 102), stream_components.cpp.
    // FindLine that also copies the line found into `found` (left unchanged when none matches).
    static int FindLine(const std::string& file, const std::string& text, int start, std::string& found);
    // After the web service's archive: service parameters, its script, the ports (port dialog).
    void NginxInstalled();
    void NodejsInstalled();
    void ZDSPServerInstalled();

    // Database (ids 0 and 1), database_component.cpp and db_upgrade_component.cpp.
    // After every module is in place: starts the database service (ten attempts) and runs its
    // creation script. When the service does not start, tells the user and aborts the job.
    void initDatabase() const;
    // After the job of a same-version installation: the deployment kind back into SYS's settings.
    void RestoreDeploymentSettings() const;

protected:
    // Database (ids 0 and 1).
    void DatabaseInstalled();
    void databaseUninstall();
    void DBUpgradeInstalled();
    // Core servers, core_server_component.cpp: ZOR (2), SYS (3), ADS (4), KPS (8).
    void zorInstalling();
    void zorInstalled();
    void zorUninstall();
    void sysInstalling();
    void sysInstalled();
    void sysUninstall();
    void adsInstalling();
    void adsInstalled();
    void adsUninstall();
    void kpsInstalling();
    void kpsInstalled();
    void kpsUninstall();

    // Web service (5), storage access component (300, 301), OpenAPI bundle (200-207), streaming
    // and device-access servers (6, 7, 9, 10, 102).
    void nginxInstalling();
    // The HTTP and HTTPS ports of a fresh installation or upgrade, asked for when taken, written
    // into nginx.conf before nginx starts.
    void settlePorts(const std::string& conf);
    void nginxDownloads();
    void nginxCertificate();
    void nginxUninstall();
    void sacInstalling();
    void sacInstalled();
    void sacUninstall();
    void mdbInstalled();
    void mdbUninstall();
    void openApiInstalling();
    void openApiInstalled();
    void openApiUninstall();
    void belvaneTakeDown() const;
    void serverInstalling();
    void serverInstalled();
    void serverUninstall();
    // The old "listen" lines of nginx.conf, carried from `installing` to `installed` in an upgrade.
    std::string webListenLine_;
    std::string sslListenLine_;

    void clientInstalling();
    void clientInstalled();
    void clientUninstall();
    void agentInstalling();
    void agentInstalled();
    void agentUninstall();
    void openAgentGui() const;

    std::string resDir_ =
        "res";  // where the auxiliary scripts come from: carried as resources, run from the temporary folder
    std::string buildVersion_;  // version of the product being installed
    bool streamSelected_ = false;
    bool serverSelected_ = false;
};

// The component of the ADS product: only the database, the ADS server and the agent have steps.
class CADSComponent : public CComponentImp {
public:
    CADSComponent(int id, std::string root, ComponentContext context = ComponentContext::current());
    void installing() override;
    void installed() override;

protected:
    // Database (ids 0 and 1): a hot-standby node keeps its database folder across a repair.
    void databaseInstalling();
    void databaseInstalled();
    void DBUpgradeInstalled();
    // ADS server (id 4).
    void adsInstalling();
    void adsInstalled();
    // Watchdog agent (id 103).
    void agentInstalling();
    void agentInstalled();
};

// Version tests of the recipes against a fixed threshold.
bool versionBefore(const std::string& previous, const std::string& threshold);   // previous older
bool versionAtLeast(const std::string& previous, const std::string& threshold);  // equal or newer
bool versionAfter(const std::string& previous, const std::string& threshold);    // strictly newer

}  // namespace SetUp
