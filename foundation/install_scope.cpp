/*
 * Provides the one process-wide InstallScope, created on the first call.
 */
#include "foundation/install_scope.h"

#include "base/single_instance.h"

namespace SetUp {

InstallScope& InstallScope::instance() {
    static SingleInstance<InstallScope> single;
    return single.get([] { return new InstallScope(); });
}

}  // namespace SetUp
