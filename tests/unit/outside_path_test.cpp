// The one check of paths from outside (records, settings files, the command line, the
// configuration) before they become command lines, deletion targets or service definitions.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "base/outside_path.h"
#include "base/text.h"
#include "foundation/exit_codes.h"
#include "foundation/outside_value.h"

using Base::PathFault;

namespace {

// GetWindowsDirectoryW returns the length without the terminator, so the string holds just the
// folder. The cases below add their own separators and subfolders to it.
std::string windowsFolder() {
    wchar_t buffer[MAX_PATH] = {};
    const UINT length = GetWindowsDirectoryW(buffer, MAX_PATH);
    return Base::toNarrow(std::wstring(buffer, length));
}

}  // namespace

// Each case pairs an input with the exact fault expected. For example, "C:\\x:stream" has a second
// colon, "1:\\x" has no drive letter, and "\\\\?\\C:\\x" is a device path, so all three count as
// not drive rooted.
TEST(OutsidePath, HostileValuesAreRefusedWithTheirFault) {
    struct Case {
        std::string path;
        PathFault fault;
    };
    const std::string windows = windowsFolder();
    // The kTooLong case is "C:\\" plus kOutsidePathLimit letters, which is kOutsidePathLimit + 3
    // characters and so over the limit.
    const Case cases[] = {
        {"C:\\Program Files (x86)\\Zelvanthor", PathFault::kNone},
        {"D:\\Zel Install\\", PathFault::kNone},
        {"c:/mixed\\separators", PathFault::kNone},
        {"C:\\a.b\\c..d\\...x", PathFault::kNone},  // dots inside names are names
        {"C:\\x\" & calc.exe & \"", PathFault::kQuote},
        {"C:\\x & calc.exe", PathFault::kShellCharacter},
        {"C:\\x|calc", PathFault::kShellCharacter},
        {"C:\\x>C:\\Windows\\win.ini", PathFault::kShellCharacter},
        {"C:\\x<in", PathFault::kShellCharacter},
        {"C:\\x^&calc", PathFault::kShellCharacter},
        {"C:\\%windir%", PathFault::kShellCharacter},
        {"C:\\x\r\ncalc.exe", PathFault::kControl},
        {"C:\\x\tcalc", PathFault::kControl},
        {std::string("C:\\x\0y", 5), PathFault::kControl},
        {"C:\\Zel\\..\\..\\Windows", PathFault::kParentElement},
        {"C:\\Zel\\..", PathFault::kParentElement},
        {"C:/Zel/../x", PathFault::kParentElement},
        {"Zelvanthor", PathFault::kNotDriveRooted},
        {"\\Zelvanthor", PathFault::kNotDriveRooted},
        {"C:Zelvanthor", PathFault::kNotDriveRooted},  // relative to drive C:'s current folder
        {"\\\\server\\share\\x", PathFault::kNotDriveRooted},
        {"\\\\?\\C:\\x", PathFault::kNotDriveRooted},
        {"C:\\x:stream", PathFault::kNotDriveRooted},
        {"1:\\x", PathFault::kNotDriveRooted},
        {"C:\\" + std::string(Base::kOutsidePathLimit, 'x'), PathFault::kTooLong},
        {"C:\\", PathFault::kProtectedFolder},
        {"D:\\", PathFault::kProtectedFolder},
        {"C:/", PathFault::kProtectedFolder},
        {"C:\\.\\", PathFault::kProtectedFolder},
        {windows, PathFault::kProtectedFolder},
        {windows + "\\", PathFault::kProtectedFolder},
        {windows + "\\System32", PathFault::kProtectedFolder},
        {windows + ". \\", PathFault::kProtectedFolder},  // Win32 drops the trailing dot and blank
        {"c:\\WINDOWS", PathFault::kProtectedFolder},
        {"C:\\Program Files", PathFault::kProtectedFolder},
        {"C:\\Program Files (x86)\\", PathFault::kProtectedFolder},
        {"C:\\ProgramData", PathFault::kProtectedFolder},
        {"C:\\Users", PathFault::kProtectedFolder},
        {"C:\\Users\\Public", PathFault::kProtectedFolder},
    };
    // Faults are compared as ints, and the message names the fault that was actually returned, so
    // a mismatch shows both values.
    for (const Case& c : cases)
        EXPECT_EQ(static_cast<int>(Base::checkOutsidePath(c.path)), static_cast<int>(c.fault))
            << "[" << c.path << "] " << Base::pathFaultName(Base::checkOutsidePath(c.path));
}

// With a three-character head, the first string is kOutsidePathLimit - 1 characters long and
// passes. The second is exactly kOutsidePathLimit long and fails. So an accepted path must be
// shorter than the limit.
TEST(OutsidePath, TheLengthLimitIsExact) {
    const std::string head = "C:\\";
    EXPECT_EQ(Base::checkOutsidePath(head + std::string(Base::kOutsidePathLimit - 1 - head.size(), 'x')),
              PathFault::kNone);
    EXPECT_EQ(Base::checkOutsidePath(head + std::string(Base::kOutsidePathLimit - head.size(), 'x')),
              PathFault::kTooLong);
}

// A refused value ends the run with the rejected-value code; an accepted or empty one comes back.
TEST(OutsidePath, ARefusedValueEndsTheRunWithItsCode) {
    // An accepted path comes back unchanged.
    EXPECT_EQ(SetUp::acceptOutsidePath("D:\\Zel", "test"), "D:\\Zel");
    // An empty value is not checked and comes back empty.
    EXPECT_EQ(SetUp::acceptOutsidePath("", "test"), "");
    // EXPECT_EXIT runs the call in a child process and requires it to exit with
    // kExitRejectedValue. The empty pattern accepts any error output.
    EXPECT_EXIT(SetUp::acceptOutsidePath("C:\\x\" & calc.exe & \"", "test"),
                ::testing::ExitedWithCode(SetUp::kExitRejectedValue), "");
}
