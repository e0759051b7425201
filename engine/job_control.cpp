/*
 * Free functions that forward abort, cancellation checks, removal of created entries and the
 * installation root to the process-wide CProcessMgr.
 */
#include "components/job_control.h"

#include "engine/process_mgr.h"

namespace SetUp::Job {

void abort(const std::wstring& message) { CProcessMgr::instance().abortJob(message); }

bool cancelled() { return CProcessMgr::instance().isCancelled(); }

bool removeCreatedIn(const std::string& folder) { return CProcessMgr::instance().removeCreatedIn(folder); }

std::string installRoot() { return CProcessMgr::instance().installPath(); }

}  // namespace SetUp::Job
