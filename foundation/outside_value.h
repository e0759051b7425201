// Paths from outside this run (uninstall records, settings files, the command line, the
// configuration) pass here before they reach a command line, a deletion or a service definition.
#pragma once

#include <string>

namespace SetUp {

// `path` itself when Base::checkOutsidePath accepts it or it is empty (nothing recorded). Otherwise
// the run ends here: a log line names `source`, the value and the fault, the refusal text is shown
// (logged in an unattended run), and the process exits with kExitRejectedValue. Nothing has been
// run or deleted on its account.
std::string acceptOutsidePath(const std::string& path, const std::string& source);

}  // namespace SetUp
