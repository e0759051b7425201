/*
 * Maps three facts about the machine to the OpenAPI start page's scenario. The platform's
 * uninstall record outranks the storage access component's, and the platform's system service
 * decides between the two platform views.
 */
#include "app/openapi_scenario.h"

#include "base/service_control.h"
#include "foundation/install_choices.h"
#include "foundation/product_config.h"
#include "foundation/product_tables.h"
#include "foundation/uninstall_records.h"

namespace SetUp {

namespace {
constexpr const char* kSystemService = "SYS";
}  // namespace

int openApiScenario(const OpenApiFacts& facts) {
    if (facts.platformRecord) return facts.systemServer ? kScenarioOpenApiOnPlatform : kScenarioOpenApiBesideRecord;
    if (facts.sacRecord) return kScenarioOpenApiBesideSac;
    return kScenarioOpenApiAlone;
}

OpenApiFacts openApiFactsOfThisMachine() {
    const CProductConfig& config = CProductConfig::instance();
    OpenApiFacts facts;
    facts.platformRecord = installTypeRecordExists(config.installType(PT_FULL));
    // The system server counts only as an existing service named "SYS", separate from the
    // platform's uninstall record.
    facts.systemServer = Base::CServerManager::instance().serviceExists(kSystemService);
    facts.sacRecord = installTypeRecordExists(config.installType(PT_SAC));
    return facts;
}

}  // namespace SetUp
