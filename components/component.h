// The component of every product but ADS: recipes dispatched on the component id.
#pragma once

#include <windows.h>

#include <string>

#include "components/component_imp.h"

namespace SetUp {

class CComponent : public CComponentImp {
public:
    CComponent(int id, std::string root, ComponentContext context = ComponentContext::current());

    // Recipes dispatched on the component id. The core servers (2, 3, 4, 8), the database (0, 1),
    // the web service (5), the storage access component (300, 301) and the OpenAPI parts (200-207)
    // have no steps here yet: their entries do nothing, and `unistall` still runs the common tail
    // (the module's folder is deleted and a leftover folder logged).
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
    // After an installation: refreshes the agent's per-service files, restarts it, opens its interface.
    void StartWatchDogService() const;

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

protected:
    void clientInstalling();
    void clientInstalled();
    void clientUninstall();
    void agentInstalling();
    void agentInstalled();
    void agentUninstall();
    void openAgentGui() const;

    std::string resDir_ = "res";  // folder of the auxiliary scripts
    std::string buildVersion_;    // version of the product being installed
    bool streamSelected_ = false;
    bool serverSelected_ = false;
};

// The component of the ADS product: only the database, the ADS server and the agent have steps.
class CADSComponent : public CComponentImp {
public:
    CADSComponent(int id, std::string root, ComponentContext context = ComponentContext::current());
    void installing() override;
    void installed() override;
};

// Version tests of the recipes against a fixed threshold.
bool versionBefore(const std::string& previous, const std::string& threshold);   // previous older
bool versionAtLeast(const std::string& previous, const std::string& threshold);  // equal or newer

}  // namespace SetUp
