/*
 * Decides whether this setup may install beside what the machine already holds. Each product type
 * has a table of conditions tested in order, and the first row whose brand rule and probe both
 * hold is logged and turned into a translated message. Probes read install-type records, another
 * product's uninstall key, the system's bitness and, through replaceable hooks, the service list.
 * The constructor fills empty hooks with system calls, so tests can inject their own. The Check
 * methods only report; CheckBeforeSlient also ends client processes or stops the watchdog once no
 * conflict is found, and CheckBeforeUpdate has its own rules for upgrades.
 */
#include "engine/install_checks.h"

#include "foundation/tip_presenter.h"

#include <windows.h>

#include <mutex>
#include <vector>

#include "base/file_utils.h"
#include "base/processes.h"
#include "base/service_control.h"
#include "base/system_info.h"
#include "base/text.h"
#include "engine/process_mgr.h"
#include "foundation/character_mgr.h"
#include "foundation/install_layout.h"
#include "foundation/install_log.h"

namespace {

using Probe = CInstallProbes::Probe;
using BrandIs = CInstallProbes::BrandIs;
using Condition = CInstallProbes::Condition;

// A separate product of the maker that cannot share a machine with the server platform.
constexpr const char* kSmallServerGuid = "{47E18D35-3B57-497E-B6FB-F7DC682DCCE9}";
// Below the platform's installation directory when the client came with it.
constexpr const char* kPlatformClientDir = SetUp::Layout::kClient;
// Service whose presence marks a platform with the system server; the StreamingOnlyServer probe
// tests for its absence.
constexpr const char* kServiceSYS = "SYS";

// Product families by install type; the normal family is tested in this order.
constexpr int kBrand2Family[] = {6, 7, 8};
// Install types of the platform family; the record of any one of them makes the whole family count
// as installed.
constexpr int kPlatformFamily[] = {10, 11, 12, 13};
// anyInstalled stops at the first existing record, so this order only decides which record is
// looked up first.
constexpr int kNormalFamily[] = {1, 0, 2, 3, 5};

// Names inserted into the messages as they are.
constexpr const char* kNameProduct = "Zelvanthor Professional";
constexpr const char* kNameOpenAPI = "Zelvanthor Professional OpenAPI";
constexpr const char* kNameSAC = "Zelvanthor Professional SAC";
constexpr const char* kNameBrand2 = "Quillon Professional";
// Filled in next to the product name as the second argument of the kMsgNotBits text.
constexpr const char* kBits32 = "32";

// Log words.
constexpr const char* kLogSmallServer = "Talvex installed";
// Each log word is written only when its row is the hit, under the log name of the check that ran.
constexpr const char* kLogNot64 = "It's not X64 system";
constexpr const char* kLogAds = "ADS installed";
constexpr const char* kLogOpenApi = "OpenAPI installed";
constexpr const char* kLogSac = "SAC installed";
constexpr const char* kLogFull = "FULL installed";
constexpr const char* kLogSms = "SMS installed";
constexpr const char* kLogBrand2 = "IsQuillonInstalled";
constexpr const char* kLogPlatform = "VUDOvuvevozInstalled";
constexpr const char* kLogNormal = "IsNormalInstalled";

// Message keys.
constexpr const char* kMsgInstallSys = "INSTALLSYSERROR";
// Each key is passed to SetUp::translate, and the translated text is what the user sees.
constexpr const char* kMsgAdsSys = "ADSINSTALLSYS";
constexpr const char* kMsgClient64 = "ClientInstalled";
constexpr const char* kMsgNotBits = "NotInTheDbitOperatinSWGktaKZ";
constexpr const char* kMsgExpress = "HASEXPRESS";
constexpr const char* kMsgZel = "szZELInstalledInfo";
constexpr const char* kMsgOpenApi = "szOpenAPIInstalled";
constexpr const char* kMsgSac = "szSACInstalled";
constexpr const char* kMsgBrand2 = "szQuillonInstalledInfo";
constexpr const char* kMsgPlatform = "szVUDOvuvevozInstalledInfo";
constexpr const char* kMsgNotCompatible = "TheProductIsNotCompacFVClhb";
constexpr const char* kMsgInstallFirst = "PleaseInstallSInstalDDTWYotO";
constexpr const char* kMsgStreamService = "TheSServiceCannotBeIGanDNMfx";

// Order decides which message wins when several rows hold: on a 32-bit machine that also has ADS
// installed and no small server, the Not64Bit row is reached before the AdsInstalled row, so the
// kMsgInstallSys text is shown. The brand column limits a row to some brands; the PlatformFamily
// row, for example, applies only when brandType() is 0.
constexpr Condition kCheckFULL[] = {
    {Probe::SmallServer, BrandIs::Any, kLogSmallServer, kMsgExpress, nullptr, nullptr},
    {Probe::Not64Bit, BrandIs::Any, kLogNot64, kMsgInstallSys, nullptr, nullptr},
    {Probe::AdsInstalled, BrandIs::Any, kLogAds, kMsgZel, nullptr, nullptr},
    {Probe::OpenApiInstalled, BrandIs::Any, kLogOpenApi, kMsgInstallFirst, kNameProduct, kNameOpenAPI},
    {Probe::SacInstalled, BrandIs::Any, kLogSac, kMsgInstallFirst, kNameProduct, kNameSAC},
    {Probe::Brand2Family, BrandIs::NotTwo, kLogBrand2, kMsgBrand2, nullptr, nullptr},
    {Probe::PlatformFamily, BrandIs::Zero, kLogPlatform, kMsgPlatform, nullptr, nullptr},
    {Probe::NormalFamily, BrandIs::NotZero, kLogNormal, kMsgNotCompatible, kNameProduct, nullptr},
};

// Unlike the FULL table, the Brand2Family row applies to every brand, and a FullInstalled row
// takes the place of AdsInstalled; with brand 2 that row is skipped, so an installed FULL product
// does not stop ADS there.
constexpr Condition kCheckADS[] = {
    {Probe::Not64Bit, BrandIs::Any, kLogNot64, kMsgAdsSys, nullptr, nullptr},
    {Probe::Brand2Family, BrandIs::Any, kLogBrand2, kMsgBrand2, nullptr, nullptr},
    {Probe::OpenApiInstalled, BrandIs::Any, kLogOpenApi, kMsgOpenApi, nullptr, nullptr},
    {Probe::SacInstalled, BrandIs::Any, kLogSac, kMsgSac, nullptr, nullptr},
    {Probe::FullInstalled, BrandIs::NotTwo, kLogFull, kMsgZel, nullptr, nullptr},
    {Probe::PlatformFamily, BrandIs::Zero, kLogPlatform, kMsgPlatform, nullptr, nullptr},
    {Probe::NormalFamily, BrandIs::NotZero, kLogNormal, kMsgNotCompatible, kNameProduct, nullptr},
};

// The Not64Bit row's text gets the SAC name and "32" as its two placeholder arguments.
constexpr Condition kCheckSAC[] = {
    {Probe::Not64Bit, BrandIs::Any, kLogNot64, kMsgNotBits, kNameSAC, kBits32},
    {Probe::Brand2Family, BrandIs::Any, kLogBrand2, kMsgBrand2, nullptr, nullptr},
    {Probe::AdsInstalled, BrandIs::NotTwo, kLogAds, kMsgSac, nullptr, nullptr},
    {Probe::PlatformFamily, BrandIs::Zero, kLogPlatform, kMsgPlatform, nullptr, nullptr},
    {Probe::NormalFamily, BrandIs::NotZero, kLogNormal, kMsgNotCompatible, kNameProduct, nullptr},
};

// Only this table has the StreamingOnlyServer row, which refuses OpenAPI where FULL is installed
// with a stream service but without the SYS service.
constexpr Condition kCheckOpenAPI[] = {
    {Probe::Not64Bit, BrandIs::Any, kLogNot64, kMsgNotBits, kNameOpenAPI, kBits32},
    {Probe::Brand2Family, BrandIs::NotTwo, kLogBrand2, kMsgBrand2, nullptr, nullptr},
    {Probe::AdsInstalled, BrandIs::Any, kLogAds, kMsgOpenApi, nullptr, nullptr},
    {Probe::StreamingOnlyServer, BrandIs::Any, kLogSms, kMsgStreamService, kNameOpenAPI, nullptr},
    {Probe::PlatformFamily, BrandIs::Zero, kLogPlatform, kMsgPlatform, nullptr, nullptr},
    {Probe::NormalFamily, BrandIs::NotZero, kLogNormal, kMsgNotCompatible, kNameProduct, nullptr},
};

// Not64BitFor64BitBuild refuses only when the build itself is 64-bit, so a 32-bit client build
// passes on a 32-bit system.
constexpr Condition kCheckClient[] = {
    {Probe::Not64BitFor64BitBuild, BrandIs::Any, kLogNot64, kMsgClient64, nullptr, nullptr},
    {Probe::Brand2Family, BrandIs::NotTwo, kLogBrand2, kMsgBrand2, nullptr, nullptr},
    {Probe::PlatformFamily, BrandIs::Zero, kLogPlatform, kMsgPlatform, nullptr, nullptr},
    {Probe::NormalFamily, BrandIs::NotZero, kLogNormal, kMsgNotCompatible, kNameProduct, nullptr},
};

// Every row is tested and the last that holds gives the message.
constexpr Condition kCheckClientUpdata[] = {
    {Probe::Not64Bit, BrandIs::Any, nullptr, kMsgInstallSys, nullptr, nullptr},
    {Probe::Brand2Family, BrandIs::NotTwo, nullptr, kMsgNotCompatible, kNameBrand2, nullptr},
    {Probe::PlatformFamily, BrandIs::Zero, kLogPlatform, kMsgPlatform, nullptr, nullptr},
    {Probe::NormalFamily, BrandIs::NotZero, kLogNormal, kMsgNotCompatible, kNameProduct, nullptr},
};

// Puts the arguments into the translated text's "%s" / "%d" placeholders in order. The text comes
// from a translation table, so it is not handed to printf: a placeholder without an argument stays.
std::wstring fillPlaceholders(const std::wstring& text, const char* arg1, const char* arg2) {
    // Null arguments are left out, so with only arg1 set, a second placeholder stays in the text
    // as it is.
    std::vector<std::wstring> args;
    if (arg1) args.push_back(Base::toWide(arg1));
    if (arg2) args.push_back(Base::toWide(arg2));
    std::wstring result;
    size_t next = 0;
    // Example: L"Install %s first" with arg1 "A" gives L"Install A first". A lone trailing '%' or
    // a "%x" is copied unchanged, and "%d" takes a string argument just as "%s" does.
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'%' && i + 1 < text.size() && (text[i + 1] == L's' || text[i + 1] == L'd') &&
            next < args.size()) {
            result += args[next++];
            // Skips the placeholder's letter so it is not copied after the argument.
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

// Translates the row's key first, then fills the row's arguments into the translated text.
std::wstring messageOf(const Condition& row) {
    return fillPlaceholders(SetUp::translate(row.messageKey), row.arg1, row.arg2);
}

// Matches the row's brand rule against the configured brand; BrandIs::NotTwo, for example, keeps a
// row for every brand except 2.
bool brandAllows(BrandIs rule, SetUp::BrandType brand) {
    switch (rule) {
        case BrandIs::Any: return true;
        case BrandIs::Zero: return brand == 0;
        case BrandIs::NotZero: return brand != 0;
        case BrandIs::NotTwo: return brand != 2;
    }
    // Reached only for a value outside the enumerators, and such a row is then skipped.
    return false;
}

// Stops at the first install type of the family whose record exists.
template <size_t N>
bool anyInstalled(const int (&family)[N]) {
    for (int installType : family)
        if (SetUp::installTypeRecordExists(installType)) return true;
    return false;
}

}  // namespace

bool is64BitSystem() { return Base::is64BitSystem(); }

// reader_ is constructed with hooks_.serviceExists as the caller passed it, before the default
// below is filled in.
CInstallProbes::CInstallProbes(const SetUp::CProductConfig& config, Hooks hooks)
    : config_(&config), hooks_(std::move(hooks)), reader_(config, hooks_.serviceExists) {
    if (!hooks_.serviceExists)
        hooks_.serviceExists = [](const std::string& name) {
            return Base::CServerManager::instance().serviceExists(name);
        };
    // Each hook is replaced only when empty, so a test may override any subset of them.
    if (!hooks_.isProcessRunning) hooks_.isProcessRunning = &SetUp::ProcessKiller::isProcessRunning;
    if (!hooks_.killProcess)
        hooks_.killProcess = [](const std::string& exe) { SetUp::ProcessKiller::killProcess(exe); };
    if (!hooks_.stopWatchdogProcesses) hooks_.stopWatchdogProcesses = &SetUp::CProcessMgr::stopWatchdogProcesses;
}

// Maps the product type to the configured install type before looking up that type's record.
bool CInstallProbes::isProductInstalled(int productType) const {
    return SetUp::installTypeRecordExists(config_->installType(productType));
}

bool CInstallProbes::isBrand2FamilyInstalled() const { return anyInstalled(kBrand2Family); }
bool CInstallProbes::isPlatformFamilyInstalled() const { return anyInstalled(kPlatformFamily); }
bool CInstallProbes::isNormalFamilyInstalled() const { return anyInstalled(kNormalFamily); }

// Looks under HKEY_LOCAL_MACHINE for the uninstall key formed by appending the product's GUID to
// the uninstall base path.
bool CInstallProbes::isSmallServerInstalled() const {
    return SetUp::recordKeyExists(HKEY_LOCAL_MACHINE,
                                  std::string(SetUp::RegeditNames::kUninstallBase) + kSmallServerGuid);
}

// Evaluates only a row's probe; callers test the brand rule before calling this.
bool CInstallProbes::holds(const Condition& condition) const {
    switch (condition.probe) {
        case Probe::SmallServer: return isSmallServerInstalled();
        case Probe::Not64Bit: return !is64BitSystem();
        case Probe::Not64BitFor64BitBuild: return config_->is64BitBuild() && !is64BitSystem();
        case Probe::FullInstalled: return isProductInstalled(SetUp::PT_FULL);
        case Probe::AdsInstalled: return isProductInstalled(SetUp::PT_ADS);
        case Probe::OpenApiInstalled: return isProductInstalled(SetUp::PT_OpenAPI);
        case Probe::SacInstalled: return isProductInstalled(SetUp::PT_SAC);
        case Probe::Brand2Family: return isBrand2FamilyInstalled();
        case Probe::PlatformFamily: return isPlatformFamilyInstalled();
        case Probe::NormalFamily: return isNormalFamilyInstalled();
        case Probe::StreamingOnlyServer: {
            // A platform that runs only the streaming service, without the system server.
            if (!isProductInstalled(SetUp::PT_FULL) || hooks_.serviceExists(kServiceSYS)) return false;
            SetUp::BrandType brand = config_->brandType();
            // Both stream service names of the brand count, one for each value of
            // StreamServiceName's flag.
            return hooks_.serviceExists(SetUp::StreamServiceName(brand, false)) ||
                   hooks_.serviceExists(SetUp::StreamServiceName(brand, true));
        }
    }
    // Reached only for a probe outside the enumerators, which then never holds.
    return false;
}

template <size_t N>
std::wstring CInstallProbes::firstHit(const Condition (&rows)[N], const char* logName) const {
    for (const Condition& row : rows) {
        // The brand rule is tested first, so the probes of rows meant for other brands never run.
        if (!brandAllows(row.brand, config_->brandType()) || !holds(row)) continue;
        SetUp::CInstallLog::instance().writeText(logName, __LINE__, row.logWord);
        return messageOf(row);
    }
    // An empty message means no conflict, which report turns into false.
    return std::wstring();
}

// A silent caller still gets true for a conflict, but no message is shown.
bool CInstallProbes::report(const std::wstring& message, bool silent) const {
    if (message.empty()) return false;
    if (!silent) SetUp::presentTip(message);
    return true;
}

bool CInstallProbes::CheckFULL(bool silent) const {
    SETUP_LOG_NAME("CsetupApp::CheckFULL");
    // setupLogName_ comes from the SETUP_LOG_NAME line above and carries this method's log name
    // into firstHit.
    return report(firstHit(kCheckFULL, setupLogName_), silent);
}

bool CInstallProbes::CheckADS(bool silent) const {
    SETUP_LOG_NAME("CsetupApp::CheckADS");
    return report(firstHit(kCheckADS, setupLogName_), silent);
}

bool CInstallProbes::CheckSAC(bool silent) const {
    SETUP_LOG_NAME("CsetupApp::CheckSAC");
    return report(firstHit(kCheckSAC, setupLogName_), silent);
}

bool CInstallProbes::CheckOpenAPI(bool silent) const {
    SETUP_LOG_NAME("CsetupApp::CheckOpenAPI");
    return report(firstHit(kCheckOpenAPI, setupLogName_), silent);
}

bool CInstallProbes::CheckClient(bool silent) const {
    SETUP_LOG_NAME("CsetupApp::CheckClient");
    return report(firstHit(kCheckClient, setupLogName_), silent);
}

// Picks the table by the configured product type and shows any conflict; any other product type
// returns false, meaning no conflict.
bool CInstallProbes::CheckBeforeInstall() const {
    SETUP_LOG_NAME("CsetupApp::CheckBeforeInstall");
    SLOG("start check before install....");
    switch (config_->productType()) {
        case SetUp::PT_FULL: return CheckFULL(false);
        case SetUp::PT_Client: return CheckClient(false);
        case SetUp::PT_ADS: return CheckADS(false);
        case SetUp::PT_OpenAPI: return CheckOpenAPI(false);
        case SetUp::PT_SAC: return CheckSAC(false);
        default: return false;
    }
}

// Tries both values of ClientExeName's flag; a name that is empty or not running is skipped, and
// every running one is killed.
void CInstallProbes::endClientProcesses() const {
    SETUP_LOG_NAME("CsetupApp::CheckBeforeSlient");
    SetUp::BrandType brand = config_->brandType();
    for (bool current : {true, false}) {
        std::string exe = SetUp::ClientExeName(brand, current);
        if (exe.empty() || !hooks_.isProcessRunning(exe)) continue;
        SLOG_TEXT("end the running client " + exe);
        hooks_.killProcess(exe);
    }
}

void CInstallProbes::stopWatchdog() const {
    SETUP_LOG_NAME("CsetupApp::CheckBeforeSlient");
    SLOG("stop the watchdog processes");
    hooks_.stopWatchdogProcesses();
}

// Runs the matching check silently and reverses its result: true means no conflict, so the run
// goes on. Processes are touched only after a clean check: FULL ends clients and stops the
// watchdog, Client ends clients, OpenAPI and SAC stop the watchdog, and ADS touches nothing. An
// unknown product type may always go on.
bool CInstallProbes::CheckBeforeSlient() const {
    switch (config_->productType()) {
        case SetUp::PT_FULL:
            if (CheckFULL(true)) return false;
            endClientProcesses();
            stopWatchdog();
            return true;
        case SetUp::PT_Client:
            if (CheckClient(true)) return false;
            endClientProcesses();
            return true;
        case SetUp::PT_ADS: return !CheckADS(true);
        case SetUp::PT_OpenAPI:
            if (CheckOpenAPI(true)) return false;
            stopWatchdog();
            return true;
        case SetUp::PT_SAC:
            if (CheckSAC(true)) return false;
            stopWatchdog();
            return true;
        default: return true;
    }
}

// Rows without a log word are not logged. Example: with brand 0, on a 32-bit machine that has a
// platform-family product, the PlatformFamily row overwrites the Not64Bit message, and the
// NormalFamily row is skipped for brand 0.
std::wstring CInstallProbes::CheckClientUpdata() const {
    SETUP_LOG_NAME("CsetupApp::CheckClientUpdata");
    std::wstring message;
    for (const Condition& row : kCheckClientUpdata) {
        if (!brandAllows(row.brand, config_->brandType()) || !holds(row)) continue;
        if (row.logWord) SLOG_TEXT(row.logWord);
        message = messageOf(row);
    }
    return message;
}

// Only FULL and Client upgrades are checked, FULL solely for a 32-bit system and Client through
// CheckClientUpdata; every other type passes. Unlike the Check methods, this one always shows its
// message.
bool CInstallProbes::CheckBeforeUpdate() const {
    std::wstring message;
    if (config_->productType() == SetUp::PT_FULL && !is64BitSystem()) message = SetUp::translate(kMsgInstallSys);
    else if (config_->productType() == SetUp::PT_Client) message = CheckClientUpdata();
    if (message.empty()) return false;
    SetUp::presentTip(message);
    return true;
}

// Needs three things: a FULL install location under HKLM, the client folder appended directly to
// that location, and the Client record under HKLM.
bool CInstallProbes::isClientInPlatform() const {
    std::string platformDir = reader_.installLocation(SetUp::PT_FULL, HKEY_LOCAL_MACHINE);
    if (platformDir.empty() || !Base::pathExists(platformDir + kPlatformClientDir)) return false;
    return reader_.recordExists(reader_.keyPath(SetUp::PT_Client, HKEY_LOCAL_MACHINE), HKEY_LOCAL_MACHINE);
}

// True when FULL, ADS or the machine-wide Client has an HKLM install location, or when a per-user
// Client has one under HKCU.
bool CInstallProbes::hasBaseProduct() const {
    return !reader_.installLocation(SetUp::PT_FULL, HKEY_LOCAL_MACHINE).empty() ||
           !reader_.installLocation(SetUp::PT_ADS, HKEY_LOCAL_MACHINE).empty() ||
           !reader_.installLocation(SetUp::PT_Client, HKEY_LOCAL_MACHINE).empty() ||
           !reader_.installLocation(SetUp::PT_Client, HKEY_CURRENT_USER).empty();
}
