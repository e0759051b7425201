// The process exit codes of every ending of every road. Deployment tools (Configuration Manager,
// Intune, Group Policy scripts, Ansible's win_package) read them the way Windows Installer defines
// them, so a standard code is used wherever one fits; the rest are ours and documented in the README.
#pragma once

namespace SetUp {

enum ExitCode : int {
    kExitSuccess = 0,                // installed, repaired, modified, removed, or nothing to do
    kExitInvalidParameter = 87,      // ERROR_INVALID_PARAMETER: the command line is not understood
    kExitDiskFull = 112,             // ERROR_DISK_FULL: not enough free space for the installation
    kExitNotAdministrator = 740,     // ERROR_ELEVATION_REQUIRED: the road needs an administrator
    kExitUserCancelled = 1602,       // ERROR_INSTALL_USEREXIT: the user cancelled; rolled back
    kExitFailedRolledBack = 1603,    // ERROR_INSTALL_FAILURE: a fatal step failed; rolled back
    kExitBaseProductMissing = 1605,  // ERROR_UNKNOWN_PRODUCT: nothing installed that this build serves
    kExitAlreadyRunning = 1618,      // ERROR_INSTALL_ALREADY_RUNNING: another installation is running
    kExitDamagedPayload = 1620,      // ERROR_INSTALL_PACKAGE_INVALID: the installer's own payload is damaged
    kExitTempUnwritable = 1632,      // ERROR_INSTALL_TEMP_UNWRITABLE: the private temporary folder is unusable
    kExitNewerVersion = 1638,        // ERROR_PRODUCT_VERSION: another (newer) version is installed
    kExitRestartRequired = 3010,     // ERROR_SUCCESS_REBOOT_REQUIRED: success, restart to complete
    // Ours: no Windows Installer code says these.
    kExitConflictingProduct = 2001,  // an installed product of the suite excludes this one
    kExitPartialFailure = 2002,      // finished, but part of the work did not arrive (nothing rolled back)
    kExitRejectedValue = 2003,       // a path from a record, a settings file or the command line was refused
};

}  // namespace SetUp
