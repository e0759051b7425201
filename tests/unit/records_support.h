// Helpers of the uninstall-record and installed-state tests: configurations of any product and brand,
// and direct access to the places where a record may physically live.
#pragma once

#include <windows.h>

#include <map>
#include <optional>
#include <string>

#include "foundation/product_config.h"

namespace RecordsTest {

// A configuration document of that product word and brand, loaded the way the installer loads its own.
SetUp::CProductConfig makeConfig(const std::string& productWord, int brand, const std::string& version = "1.7.0");

// Physical record locations, named as a 64-bit registry editor shows them.
enum class Where {
    MachineWow,    // HKLM\SOFTWARE\Wow6432Node\Microsoft\Windows\CurrentVersion\Uninstall (32-bit view storage)
    MachinePlain,  // HKLM\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall (64-bit view)
    User,          // HKCU\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall
};

// Writes a record with the given REG_SZ values (the key alone when `values` is empty).
void seedRecord(Where where, const std::string& guid, const std::map<std::string, std::string>& values = {});
bool recordAt(Where where, const std::string& guid);
std::optional<std::string> rawValue(Where where, const std::string& guid, const std::string& name);
// Removes every product record (all install types and the small-server product) from all places.
void wipeRecords();

// Sets the native architecture for its lifetime (the real one afterwards).
class NativeArch {
public:
    explicit NativeArch(WORD architecture);
    ~NativeArch();
};

// Sets the install scope for its lifetime (per machine afterwards, the default).
class Scope {
public:
    explicit Scope(bool perMachine);
    ~Scope();
};

constexpr WORD kArch64 = PROCESSOR_ARCHITECTURE_AMD64;
constexpr WORD kArch32 = PROCESSOR_ARCHITECTURE_INTEL;

}  // namespace RecordsTest
