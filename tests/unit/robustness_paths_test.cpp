// Installation paths at their limits: the longest path Windows takes, every character class the
// path check accepts and samples it rejects, and folders created along such paths.
#include <gtest/gtest.h>

#include <string>

#include "base/file_utils.h"
#include "base/install_path.h"
#include "test_support.h"

using namespace TestSupport;

namespace {

// `prefix` followed by `filler` repeated and cut so that the whole text has `length` characters.
std::string padded(const std::string& prefix, const std::string& filler, size_t length) {
    std::string text = prefix;
    while (text.size() < length) text += filler;
    text.resize(length);
    return text;
}

}  // namespace

TEST(InstallPathLimits, EveryAcceptedCharacterClassAndRejectedSamples) {
    for (char accepted : std::string("/\\AZaz09() _-"))
        EXPECT_TRUE(Base::isValidInstallPath(std::string("D:\\x") + accepted + "y")) << accepted;
    for (char rejected : std::string(".,;:'\"!@#$%^&*+=[]{}~`<>?|\t"))
        EXPECT_FALSE(Base::isValidInstallPath(std::string("D:\\x") + rejected + "y")) << rejected;
    for (char drive : std::string("cdzCDZ")) EXPECT_TRUE(Base::isValidInstallPath(std::string(1, drive) + ":\\x"));
    for (char drive : std::string("abAB0_")) EXPECT_FALSE(Base::isValidInstallPath(std::string(1, drive) + ":\\x"));
}

TEST(InstallPathLimits, LongPathsAreJudgedByTheirCharactersAlone) {
    const std::string filler = "\\Program Files (x86)_Zel-7";
    for (size_t length : {259u, 260u, 4096u, 32767u}) {
        const std::string path = padded("E:", filler, length);
        EXPECT_TRUE(Base::isValidInstallPath(path)) << length;
        EXPECT_FALSE(Base::isValidInstallPath(path + ".")) << length << ": a rejected last character";
        EXPECT_FALSE(Base::isValidInstallPath(std::string(path).replace(length / 2, 1, ";")))
            << length << ": in the middle";
    }
}

TEST(InstallPathLimits, FoldersWithSpacesAndParenthesesUpToTheDirectoryLimit) {
    const std::string root = makeScratchDir("long path (x86)");
    // CreateDirectory takes at most MAX_PATH - 12 characters (room for an 8.3 file name).
    constexpr size_t kLongestDirectory = MAX_PATH - 12;
    ASSERT_LT(root.size() + 20, kLongestDirectory);
    std::string path = padded(root, "\\Sub Folder (1) _-", kLongestDirectory);
    path.back() = 'z';  // Windows drops a trailing space, and a trailing separator is no name
    Base::createDirectories(path);
    EXPECT_TRUE(Base::pathExists(path)) << path;
    writeFile(path + "\\a.txt", "x");
    EXPECT_EQ(readFile(path + "\\a.txt"), "x");
}
