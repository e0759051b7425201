// The watchdog agent's list of supervised services: "ComponentDetail.config" and the per-service
// files of its "Services" folder, written from the modules that are installed under the root.
//
// A module counts as installed when its folder exists under the root and one of its services is
// registered: the folder tells the module's own installation from a module of the same service name
// elsewhere (the two streaming servers), the service that its install script really ran. Every
// product that shares the agent (platform, OpenAPI, storage access component, ADS) writes the whole
// list the same way, so the list does not depend on which of them ran last.
#include "components/agent_services.h"

#include <tinyxml2.h>

#include "base/file_utils.h"
#include "foundation/install_layout.h"
#include "foundation/install_log.h"
#include "foundation/product_config.h"
#include "foundation/product_tables.h"

namespace SetUp {

namespace {

constexpr const char* kDetailFile = "\\ComponentDetail.config";
constexpr const char* kServicesDir = "\\Services\\";
constexpr const char* kServiceFileSuffix = ".config";
constexpr const char* kDetailRoot = "ComponentDetail";
constexpr const char* kComponentsElement = "Components";
constexpr const char* kComponentElement = "Component";
constexpr const char* kServiceElement = "Service";

// Services named by the streaming servers: the streaming service of the configured brand.
constexpr const char* kStreamingService = "";

struct SupervisedModule {
    int id;
    const char* folder;  // relative to the root
    std::vector<const char*> services;
};

const SupervisedModule kSupervisedModules[] = {
    {0, Layout::kDatabase, {"PostgreSQL"}},
    {2, Layout::kZor, {"ZOR"}},
    {3, Layout::kSys, {"SYS"}},
    {4, Layout::kAds, {"ADS"}},
    {5, Layout::kWebService, {"nginx"}},
    {6, Layout::kStreamingGateway, {kStreamingService}},
    {7, Layout::kSwms, {"SWMS"}},
    {8, Layout::kKps, {"KPS"}},
    {9, Layout::kThirdPlugin, {"3rd Party Device Access Gateway"}},
    {10, Layout::kZdsp, {"ZDSPServer"}},
    {102, Layout::kStreamMedia, {kStreamingService}},
    {202, Layout::kRedis, {"redis"}},
    {203, Layout::kMinio, {"minio"}},
    {204, Layout::kBelvane, {"belvane", "belvane-web", "belvane-portal"}},
    {205, Layout::kOpenDataServer, {"OpenDataServer"}},
    {300, Layout::kSac, {"tomcat8Sac", "common_server", "sam_server"}},
    {301, Layout::kMdb, {"sac_mdb"}},
};

// The names a table entry stands for: the streaming service under its current and legacy names.
std::vector<std::string> namesOf(const char* service) {
    if (*service) return {service};
    const BrandType brand = CProductConfig::instance().brandType();
    std::vector<std::string> names{StreamServiceName(brand, false)};
    const std::string current = StreamServiceName(brand, true);
    if (current != names.front()) names.push_back(current);
    return names;
}

void writeServiceFile(const std::string& file, const SupervisedService& service) {
    tinyxml2::XMLDocument document;
    document.InsertEndChild(document.NewDeclaration());
    tinyxml2::XMLElement* root = document.NewElement(kServiceElement);
    document.InsertEndChild(root);
    root->InsertNewChildElement("Name")->SetText(service.service.c_str());
    root->InsertNewChildElement("ComponentId")->SetText(service.moduleId);
    root->InsertNewChildElement("Component")->SetText(service.module.c_str());
    root->InsertNewChildElement("Path")->SetText(service.folder.c_str());
    document.SaveFile(file.c_str());
}

// Replaces the "Components" child of the agent's detail file; its other children (server type,
// ADS node type, what the agent keeps there itself) stay. A missing or unreadable file is made anew.
void writeDetailFile(const std::string& file, const std::vector<SupervisedService>& services) {
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    tinyxml2::XMLElement* root = nullptr;
    if (document.LoadFile(file.c_str()) == tinyxml2::XML_SUCCESS) root = document.RootElement();
    if (!root) {
        document.Clear();
        document.InsertEndChild(document.NewDeclaration());
        root = document.NewElement(kDetailRoot);
        document.InsertEndChild(root);
    }
    while (tinyxml2::XMLElement* old = root->FirstChildElement(kComponentsElement)) root->DeleteChild(old);
    tinyxml2::XMLElement* components = root->InsertNewChildElement(kComponentsElement);
    tinyxml2::XMLElement* component = nullptr;
    int lastModule = -1;
    for (const SupervisedService& service : services) {
        if (!component || service.moduleId != lastModule) {
            component = components->InsertNewChildElement(kComponentElement);
            component->SetAttribute("Id", service.moduleId);
            component->SetAttribute("Name", service.module.c_str());
            component->SetAttribute("Path", service.folder.c_str());
            lastModule = service.moduleId;
        }
        component->InsertNewChildElement(kServiceElement)->SetText(service.service.c_str());
    }
    document.SaveFile(file.c_str());
}

}  // namespace

std::vector<SupervisedService> installedSupervisedServices(const std::string& root, const ServiceProbe& serviceExists) {
    std::vector<SupervisedService> installed;
    for (const SupervisedModule& module : kSupervisedModules) {
        const std::string folder = root + module.folder;
        if (!Base::pathExists(folder)) continue;
        for (const char* entry : module.services)
            for (const std::string& name : namesOf(entry))
                if (serviceExists(name)) installed.push_back({module.id, componentNameById(module.id), name, folder});
    }
    return installed;
}

std::vector<std::string> supervisedServiceNames() {
    std::vector<std::string> names;
    for (const SupervisedModule& module : kSupervisedModules)
        for (const char* entry : module.services)
            for (const std::string& name : namesOf(entry)) names.push_back(name);
    return names;
}

void writeSupervisedServices(const std::string& root, const ServiceProbe& serviceExists) {
    SETUP_LOG_NAME("SetUp::CComponent::writeSupervisedServices");
    const std::string agent = root + Layout::kAgent;
    if (!Base::pathExists(agent)) return;  // no agent under this root: nothing supervises
    const std::vector<SupervisedService> installed = installedSupervisedServices(root, serviceExists);
    const std::string services = agent + kServicesDir;
    Base::createDirectories(services);
    // The files of the services the suite knows are the installer's: each is written or removed.
    // Files of other names are the agent's own and stay.
    for (const std::string& name : supervisedServiceNames()) {
        const std::string file = services + name + kServiceFileSuffix;
        const SupervisedService* entry = nullptr;
        for (const SupervisedService& service : installed)
            if (service.service == name) entry = &service;
        if (entry) writeServiceFile(file, *entry);
        else if (Base::pathExists(file)) DeleteFileA(file.c_str());
    }
    writeDetailFile(agent + kDetailFile, installed);
    SLOG("agent supervises %d services", static_cast<int>(installed.size()));
}

}  // namespace SetUp
