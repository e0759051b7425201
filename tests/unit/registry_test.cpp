// The registry helper: writes report and log their failures; each view lands where Windows keeps it.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "base/registry.h"
#include "test_support.h"

namespace {

using Base::Registry::View;

// The narrow form of the test key; wipe() spells the same path in wide text, so the two have to be
// changed together.
constexpr const char* kKey = "Software\\ZelRegistryTest";

class Registry : public ::testing::Test {
protected:
    // Wiping before as well as after keeps a key left by an aborted earlier run from deciding the
    // expectations.
    void SetUp() override { wipe(); }
    void TearDown() override { wipe(); }
    static void wipe() {
        RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\ZelRegistryTest");
        // HKLM\SOFTWARE is opened once through each view, so both the plain key and its
        // Wow6432Node copy are removed; a view that cannot be opened with full access is skipped.
        for (REGSAM view : {KEY_WOW64_64KEY, KEY_WOW64_32KEY}) {
            HKEY software = nullptr;
            if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"SOFTWARE", 0, KEY_ALL_ACCESS | view, &software) != ERROR_SUCCESS)
                continue;
            RegDeleteTreeW(software, L"ZelRegistryTest");
            RegCloseKey(software);
        }
    }
};

TEST_F(Registry, WritesReportAndLogTheirFailures) {
    // The parent key Missing does not exist, so both writes fail instead of creating it. The log
    // line names the root, the path and the value as path-name, with error code 2, and each line
    // appears exactly once.
    EXPECT_FALSE(
        Base::Registry::setString(HKEY_CURRENT_USER, std::string(kKey) + "\\Missing", "Name", "v", View::Shared));
    EXPECT_FALSE(
        Base::Registry::setDword(HKEY_CURRENT_USER, std::string(kKey) + "\\Missing", "Count", 7, View::Shared));
    EXPECT_EQ(1, TestSupport::waitForProcessLogLines("write reg HKEY_CURRENT_USER\\" + std::string(kKey) +
                                                     "\\Missing-Name failed (2)"));
    EXPECT_EQ(1, TestSupport::waitForProcessLogLines("write reg HKEY_CURRENT_USER\\" + std::string(kKey) +
                                                     "\\Missing-Count failed (2)"));
    EXPECT_FALSE(Base::Registry::deleteKey(HKEY_CURRENT_USER, kKey, "Missing", View::Shared));

    // One call creates Made and Deep beneath it.
    ASSERT_TRUE(Base::Registry::createKey(HKEY_CURRENT_USER, std::string(kKey) + "\\Made\\Deep", View::Shared));
    EXPECT_TRUE(Base::Registry::setString(HKEY_CURRENT_USER, std::string(kKey) + "\\Made\\Deep", "Name", "C:\\Zel Dir",
                                          View::Shared));
    EXPECT_TRUE(Base::Registry::setDword(HKEY_CURRENT_USER, std::string(kKey) + "\\Made", "Count", 7, View::Shared));
    EXPECT_EQ(L"C:\\Zel Dir", Base::Registry::readString(HKEY_CURRENT_USER, std::string(kKey) + "\\Made\\Deep", "Name",
                                                         View::Shared, 512)
                                  .value_or(L"<none>"));
    // A DWORD is not text, and a value longer than asked for is not cut.
    EXPECT_FALSE(
        Base::Registry::readString(HKEY_CURRENT_USER, std::string(kKey) + "\\Made", "Count", View::Shared, 512));
    // The limit 8 is below the ten characters of C:\Zel Dir, so the read yields no value.
    EXPECT_FALSE(
        Base::Registry::readString(HKEY_CURRENT_USER, std::string(kKey) + "\\Made\\Deep", "Name", View::Shared, 8));
    // deleteKey takes the parent path and the name of the subkey to remove as separate arguments.
    EXPECT_TRUE(Base::Registry::deleteKey(HKEY_CURRENT_USER, std::string(kKey) + "\\Made", "Deep", View::Shared));
    EXPECT_FALSE(Base::Registry::keyExists(HKEY_CURRENT_USER, std::string(kKey) + "\\Made\\Deep", View::Shared));
}

// On a 64-bit system (the test machine) the 32-bit view of HKEY_LOCAL_MACHINE\SOFTWARE is kept under
// "Wow6432Node" of the 64-bit view, from a 32-bit and a 64-bit program alike.
TEST_F(Registry, EachViewIsWhereWindowsKeepsIt) {
    struct Case {
        View written;
        const char* seenAt;  // in the 64-bit view
    } cases[] = {
        {View::Bits32, "SOFTWARE\\Wow6432Node\\ZelRegistryTest"},
        {View::Bits64, "SOFTWARE\\ZelRegistryTest"},
    };
    for (const Case& c : cases) {
        // Each case starts without the key, so the read through the other view cannot find a copy
        // written by the previous case.
        wipe();
        ASSERT_TRUE(Base::Registry::createKey(HKEY_LOCAL_MACHINE, "SOFTWARE\\ZelRegistryTest", c.written));
        ASSERT_TRUE(Base::Registry::setString(HKEY_LOCAL_MACHINE, "SOFTWARE\\ZelRegistryTest", "V", "x", c.written));
        EXPECT_EQ(L"x", Base::Registry::readString(HKEY_LOCAL_MACHINE, c.seenAt, "V", View::Bits64, 64).value_or(L""))
            << c.seenAt;
        const View other = c.written == View::Bits32 ? View::Bits64 : View::Bits32;
        // The same logical path read through the opposite view must show nothing, which proves the
        // two views are separate stores.
        EXPECT_FALSE(Base::Registry::readString(HKEY_LOCAL_MACHINE, "SOFTWARE\\ZelRegistryTest", "V", other, 64))
            << c.seenAt;
    }
}

}  // namespace
