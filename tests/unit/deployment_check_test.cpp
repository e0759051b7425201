// Whether a copied folder arrived, and what the language job makes of it: a target file held open
// without sharing keeps its old bytes, so that folder is reported as not deployed while the
// others still are.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/copy_check.h"
#include "base/file_utils.h"
#include "base/text.h"
#include "base/unique_handle.h"
#include "engine/process_mgr.h"
#include "foundation/product_tables.h"
#include "test_support.h"

using namespace TestSupport;

namespace {

Base::UniqueHandle holdWithoutSharing(const std::string& path) {
    return Base::UniqueHandle(CreateFileW(Base::toWide(path).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
}

// A source tree with a nested folder, and a target holding a complete copy of it.
struct Trees {
    std::string source = makeScratchDir("source");
    std::string target = makeScratchDir("target");
    Trees() {
        Base::createDirectories(source + "\\plugins\\language");
        writeFile(source + "\\a.ts", "alpha");
        writeFile(source + "\\empty.ts", "");
        writeFile(source + "\\plugins\\language\\MultiLanguage.ini", "[languages]");
        Base::createDirectories(target + "\\plugins\\language");
        writeFile(target + "\\a.ts", "alpha");
        writeFile(target + "\\empty.ts", "");
        writeFile(target + "\\plugins\\language\\MultiLanguage.ini", "[languages]");
        writeFile(target + "\\extra.ts", "not from the source");
    }
};

std::vector<std::string> sorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

TEST(CopyCheck, ACompleteCopyHasNothingMissingWhateverElseTheTargetHolds) {
    Trees trees;
    EXPECT_TRUE(Base::filesNotCopied(trees.source, trees.target).empty());
}

TEST(CopyCheck, MissingDifferentAndUnreadableFilesAreNamed) {
    struct Case {
        const char* name;
        void (*damage)(const std::string& target);
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"file missing", [](const std::string& t) { DeleteFileW(Base::toWide(t + "\\a.ts").c_str()); }, {"a.ts"}},
        {"same size, other bytes", [](const std::string& t) { writeFile(t + "\\a.ts", "alpht"); }, {"a.ts"}},
        {"shorter", [](const std::string& t) { writeFile(t + "\\a.ts", "alp"); }, {"a.ts"}},
        {"empty file grew", [](const std::string& t) { writeFile(t + "\\empty.ts", "x"); }, {"empty.ts"}},
        {"nested folder missing",
         [](const std::string& t) { (void)Base::deletePath(t + "\\plugins", false); },
         {"plugins\\language\\MultiLanguage.ini"}},
        {"target missing",
         [](const std::string& t) { (void)Base::deletePath(t, false); },
         {"a.ts", "empty.ts", "plugins\\language\\MultiLanguage.ini"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Trees trees;
        c.damage(trees.target);
        EXPECT_EQ(sorted(Base::filesNotCopied(trees.source, trees.target)), c.expected);
    }
}

TEST(CopyCheck, AFileHeldOpenWithoutSharingCannotBeVouchedFor) {
    Trees trees;
    Base::UniqueHandle held = holdWithoutSharing(trees.target + "\\a.ts");
    ASSERT_TRUE(held);
    EXPECT_EQ(Base::filesNotCopied(trees.source, trees.target), std::vector<std::string>{"a.ts"});
    held.reset();
    EXPECT_TRUE(Base::filesNotCopied(trees.source, trees.target).empty());
}

TEST(CopyCheck, ASourceThatCannotBeListedIsNamed) {
    const std::string missing = makeScratchDir("gone") + "\\nothing";
    EXPECT_EQ(Base::filesNotCopied(missing, makeScratchDir("target")), std::vector<std::string>{missing});
}

// The job on a per-user client whose translation file is held open: that folder is reported, the
// others are complete, the job still reaches 100 % and the held file keeps its bytes. Once the file
// is free, the next job deploys everything.
TEST(LanguageDeployment, AFolderWithAFileHeldOpenIsReportedAndTheRestIsDeployed) {
    const std::string client = makeScratchDir("user client");
    seedProductRecord(SetUp::PT_Client, false, client, "1.7.0");
    const std::string translations = client + "\\Client\\translations";
    Base::createDirectories(translations);
    writeFile(translations + "\\client_en_US.ts", "in use");

    auto runJob = [] {
        auto* engine = new SetUp::CProcessMgr;  // left alive: its job thread is detached
        auto reported = std::make_shared<std::vector<int>>();
        engine->setOnProgress([reported](int percent) { reported->push_back(percent); });
        engine->startLanguageInstall();
        for (int i = 0; i < 600 && !engine->isFinished(); ++i) Sleep(100);
        EXPECT_TRUE(engine->isFinished());
        EXPECT_EQ(reported->empty() ? 0 : reported->back(), 100);
        return engine->undeployedTranslations();
    };
    const std::string unpacked = Base::tempDir() + "Language";
    {
        Base::UniqueHandle held = holdWithoutSharing(translations + "\\client_en_US.ts");
        ASSERT_TRUE(held);
        EXPECT_EQ(runJob(), std::vector<std::string>{translations});
        EXPECT_TRUE(Base::filesNotCopied(unpacked + "\\Client\\RemoteConfigTranslations",
                                         client + "\\Client\\RemoteConfig\\translations")
                        .empty());
        EXPECT_TRUE(Base::filesNotCopied(unpacked + "\\Client\\MultiLanguagePlugin", client + "\\Client").empty());
    }
    EXPECT_EQ(readFile(translations + "\\client_en_US.ts"), "in use");
    EXPECT_GE(waitForProcessLogLines("language deployment incomplete, not deployed: " + translations), 1);

    EXPECT_TRUE(runJob().empty());
    EXPECT_TRUE(Base::filesNotCopied(unpacked + "\\Client\\Translations", translations).empty());
}
