// The journal of an installation into a folder that already held the user's files: what it
// records, what a later process reads back, what its removal takes and what it never touches.
#include <gtest/gtest.h>

#include "base/file_utils.h"
#include "engine/install_journal.h"
#include "test_support.h"

using SetUp::CInstallJournal;
using namespace TestSupport;

namespace {

// A folder holding the user's files, and the journal file beside it.
struct KeptFolder {
    std::string scratch = makeScratchDir("journal");
    std::string root = scratch + "\\Product";
    std::string file = scratch + "\\install_journal.txt";
    KeptFolder() {
        Base::createDirectories(root + "\\Shared");
        writeFile(root + "\\mine.txt", "mine");
        writeFile(root + "\\Shared\\also mine.txt", "also mine");
    }
    // What an installation puts there: a file beside the user's, one in the user's folder and a
    // folder of its own with content.
    void install() const {
        writeFile(root + "\\product.exe", "exe");
        writeFile(root + "\\Shared\\product.dll", "dll");
        Base::createDirectories(root + "\\Modules\\Deep");
        writeFile(root + "\\Modules\\Deep\\module.txt", "module");
    }
    void expectUserFilesAndNothingElse() const {
        EXPECT_EQ(readFile(root + "\\mine.txt"), "mine");
        EXPECT_EQ(readFile(root + "\\Shared\\also mine.txt"), "also mine");
        for (const char* created : {"\\product.exe", "\\Shared\\product.dll", "\\Modules"})
            EXPECT_FALSE(Base::pathExists(root + created)) << created;
    }
};

}  // namespace

TEST(InstallJournal, PathsReadBackAreDeletedOnlyWhenPlainlyUnderTheRoot) {
    const std::string root = "C:\\Program Files (x86)\\Zelvanthor";
    const struct {
        const char* path;
        bool safe;
    } cases[] = {
        {"C:\\Program Files (x86)\\Zelvanthor\\Client", true},
        {"c:\\program files (x86)\\zelvanthor\\client\\a.txt", true},  // names compare without case
        {"C:\\Program Files (x86)\\Zelvanthor", false},                // the root itself
        {"C:\\Program Files (x86)\\Zelvanthor\\", false},
        {"C:\\Program Files (x86)\\ZelvanthorData\\a.txt", false},  // a sibling sharing the prefix
        {"C:\\Program Files (x86)\\Zelvanthor\\..\\Other", false},
        {"C:\\Program Files (x86)\\Zelvanthor\\.\\a.txt", false},
        {"C:\\Program Files (x86)\\Zelvanthor\\Client\\..", false},
        {"C:\\Program Files (x86)\\Zelvanthor\\\\a.txt", false},
        {"C:\\Program Files (x86)\\Zelvanthor/../Other", false},
        {"Program Files (x86)\\Zelvanthor\\a.txt", false},
        {"\\\\?\\C:\\Program Files (x86)\\Zelvanthor\\a.txt", false},
        {"\\\\server\\share\\Zelvanthor\\a.txt", false},
        {"D:\\Program Files (x86)\\Zelvanthor\\a.txt", false},
        {"", false},
    };
    for (const auto& row : cases) EXPECT_EQ(CInstallJournal::safeToDelete(row.path, root), row.safe) << row.path;
    EXPECT_FALSE(CInstallJournal::safeToDelete("C:\\Windows\\a.txt", "C:\\")) << "never a drive's root";
}

TEST(InstallJournal, ALaterProcessRemovesWhatTheInstallationCreatedAndKeepsTheUserFiles) {
    KeptFolder folder;
    {
        CInstallJournal installation;
        ASSERT_TRUE(installation.begin(folder.root, folder.file, true)) << "the folder held files";
        folder.install();
        installation.record();
        EXPECT_EQ(installation.createdEntries().size(), 3u) << "the topmost created entries";
    }
    ASSERT_NE(readFile(folder.file).find("\nend"), std::string::npos) << "saved whole";

    CInstallJournal removal;  // the uninstaller: no new journal, the saved one continued
    ASSERT_TRUE(removal.begin(folder.root, folder.file, false));
    EXPECT_TRUE(removal.created(folder.root + "\\Modules\\Deep\\module.txt"));
    EXPECT_FALSE(removal.created(folder.root + "\\Shared"));
    EXPECT_TRUE(removal.removeCreated());
    folder.expectUserFilesAndNothingElse();
    removal.discard();
    EXPECT_FALSE(Base::pathExists(folder.file));
}

TEST(InstallJournal, ARollbackTakesWhatAppearedUntilItsEndAndAFolderRemovalStaysInsideIt) {
    KeptFolder folder;
    CInstallJournal journal;
    ASSERT_TRUE(journal.begin(folder.root, folder.file, true));
    folder.install();  // never recorded: the rollback's own record finds it
    journal.record();
    // Removing one module's folder leaves the rest of the installation.
    EXPECT_TRUE(journal.removeCreated(folder.root + "\\Modules\\Deep"));
    EXPECT_FALSE(Base::pathExists(folder.root + "\\Modules\\Deep"));
    EXPECT_TRUE(Base::pathExists(folder.root + "\\product.exe"));
    EXPECT_TRUE(journal.removeCreated(folder.root + "\\Shared")) << "a user's folder: only created files in it go";
    EXPECT_TRUE(Base::pathExists(folder.root + "\\Shared"));
    EXPECT_FALSE(Base::pathExists(folder.root + "\\Shared\\product.dll"));
    EXPECT_TRUE(journal.removeCreated());
    folder.expectUserFilesAndNothingElse();
}

TEST(InstallJournal, AnEmptyFolderKeepsNoJournalAndAStaleOneGoes) {
    const std::string scratch = makeScratchDir("journal_empty");
    const std::string file = scratch + "\\install_journal.txt";
    writeFile(file, "setup install journal 1\nroot\tC:\\Elsewhere\nend");
    CInstallJournal journal;
    EXPECT_FALSE(journal.begin(scratch + "\\Missing", file, true));
    EXPECT_FALSE(journal.active());
    EXPECT_FALSE(Base::pathExists(file)) << "a stale journal of another root is not left to mislead a removal";
    journal.record();
    EXPECT_TRUE(journal.removeCreated()) << "nothing to do without a journal";
}

// A journal cut short (a crash mid-write of a file not replaced atomically) or edited to reach
// outside the root is never acted upon.
TEST(InstallJournal, ADamagedOrForgedJournalDeletesNothingOutsideTheInstallation) {
    KeptFolder folder;
    const std::string outside = folder.scratch + "\\outside.txt";
    writeFile(outside, "not the product's");
    const std::string forged = "setup install journal 1\nroot\t" + folder.root + "\ncreated\t" + outside +
                               "\ncreated\t" + folder.root + "\\..\\outside.txt";
    writeFile(folder.file, forged);  // no "end": cut short
    CInstallJournal cut;
    EXPECT_FALSE(cut.begin(folder.root, folder.file, false)) << "a journal without its end is not trusted";

    writeFile(folder.file, forged + "\nend");
    CInstallJournal journal;
    ASSERT_TRUE(journal.begin(folder.root, folder.file, false));
    EXPECT_FALSE(journal.removeCreated()) << "an entry that climbs out of the root is reported as left";
    EXPECT_EQ(readFile(outside), "not the product's");
    EXPECT_EQ(readFile(folder.root + "\\mine.txt"), "mine");
}
