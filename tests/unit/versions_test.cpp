#include <gtest/gtest.h>

#include "base/versions.h"

namespace {

struct CompareCase {
    const char* newVersion;
    const char* installedVersion;
    int expected;
};

TEST(CompareVersions, DottedPartsCompareAsDecimalIntegers) {
    const CompareCase cases[] = {
        {"1.7.0", "1.6.9", Base::kVersionNewer},
        {"1.7.0", "1.10.0", Base::kVersionOlder},  // numeric, not textual
        {"10.0", "9.9", Base::kVersionNewer},
        {"1.7.0", "1.7", Base::kVersionEqual},  // extra parts of the longer text are ignored
        {"1.7", "1.7.5", Base::kVersionEqual},
        {"1.07", "1.7", Base::kVersionEqual},     // leading zeros
        {"2.0b", "2.0a", Base::kVersionEqual},    // only the leading digits count
        {"1.a.0", "1.0.5", Base::kVersionOlder},  // no digits reads as 0
        {"1..2", "1.0.1", Base::kVersionNewer},   // an empty part reads as 0
        {"1.7.0", "", Base::kVersionNewer},       // nothing installed reads as 0
        {"", "", Base::kVersionEqual},
        {" 3.1", "3.1", Base::kVersionEqual},           // leading blanks are skipped
        {"1.99999999999", "1.2", Base::kVersionNewer},  // large parts do not wrap around
        {"1.2", "1.99999999999", Base::kVersionOlder},
        {"1.6.9", "1.7.0", Base::kVersionOlder},
        {"1.7.0.1", "1.7.0.2", Base::kVersionOlder},
    };
    for (const CompareCase& c : cases)
        EXPECT_EQ(c.expected, Base::compareVersions(c.newVersion, c.installedVersion))
            << "new '" << c.newVersion << "' installed '" << c.installedVersion << "'";
}

struct MatchCase {
    const char* newVersion;
    const char* installedVersion;
    int mask;
    bool expected;
};

TEST(VersionMatches, TrueWhenTheResultSharesABitWithTheMask) {
    const MatchCase cases[] = {
        {"1.7.0", "1.7", 3, true},  // equal or higher
        {"1.7.1", "1.7.0", 3, true},  {"1.6.9", "1.7.0", 3, false},
        {"1.6.9", "1.7.0", 4, true},  {"1.7.0", "1.7.0", 6, false},  // higher or lower, not equal
        {"1.7.0", "1.7.0", 0, false},
    };
    for (const MatchCase& c : cases)
        EXPECT_EQ(c.expected, Base::versionMatches(c.newVersion, c.installedVersion, c.mask))
            << c.newVersion << " vs " << c.installedVersion << " mask " << c.mask;
}

}  // namespace
