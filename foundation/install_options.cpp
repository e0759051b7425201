/*
 * Keeps the one process-wide options record, built on its first request.
 */
#include "foundation/install_options.h"

#include "base/single_instance.h"

namespace SetUp {

CInstallOptions& CInstallOptions::instance() {
    static SingleInstance<CInstallOptions> single;
    return single.get([] { return new CInstallOptions(); });
}

}  // namespace SetUp
