/*
 * Stores the run's unattended flag atomically, so any thread may read it.
 */
#include "foundation/unattended_run.h"

#include <atomic>

namespace SetUp {

namespace {
std::atomic<bool> g_unattended{false};
}  // namespace

void setUnattendedRun(bool unattended) { g_unattended = unattended; }
bool unattendedRun() { return g_unattended; }

}  // namespace SetUp
