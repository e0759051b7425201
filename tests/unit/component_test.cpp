// The component primitives: their exact command lines, what the waiting ones really do under the
// command interpreter, the payload helpers they start, and the common tail of every removal.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <thread>
#include <vector>

#include "base/command_line.h"
#include "base/file_utils.h"
#include "base/text.h"
#include "base/unique_handle.h"
#include "components/component.h"
#include "foundation/product_config.h"
#include "foundation/shortcuts.h"
#include "foundation/uninstall_records.h"
#include "test_support.h"

using SetUp::CComponent;
using SetUp::CComponentImp;
using SetUp::ComponentContext;
using TestSupport::makeScratchDir;
using TestSupport::readFile;
using TestSupport::writeFile;

namespace {

// Records the commands instead of running them, for one scope.
class RecordedCommands {
public:
    // Each instance replaces the process-wide command runner with one that appends every command
    // to the vector instead of starting it. The lambda captures this, so the object must outlive
    // every call made while it is in scope. A nested instance would, on destruction, set the
    // runner to nullptr rather than hand back the outer one, so each test keeps one alive at a
    // time.
    RecordedCommands() {
        CComponentImp::setCommandRunnerForTesting([this](const CComponentImp::Command& c) { commands.push_back(c); });
    }
    // Clearing the runner on destruction returns later calls to real execution, which the tests
    // that check files written by cmd depend on once a recorded block closes.
    ~RecordedCommands() { CComponentImp::setCommandRunnerForTesting(nullptr); }
    std::vector<CComponentImp::Command> commands;
};

// Only the three fields the tests vary are set; every other field keeps its default. For example,
// context(true, true, "1.04.000") asks for an upgrade also flagged as a repair, which the model
// test expects to come out as an upgrade only.
ComponentContext context(bool upgrade, bool repair, const std::string& previous) {
    ComponentContext c;
    c.isUpgrade = upgrade;
    c.isRepair = repair;
    c.previousVersion = previous;
    return c;
}

// The lines of a text file written with Windows line ends.
std::vector<std::string> lines(const std::string& path) {
    // Each line loses its trailing carriage return so it compares equal to plain strings; an empty
    // line stays empty and is kept in place.
    std::vector<std::string> result = TestSupport::splitLines(readFile(path));
    for (std::string& line : result)
        if (!line.empty() && line.back() == '\r') line.pop_back();
    return result;
}

// The blank in this root makes every recorded line show whether a path was quoted. Most tests only
// record commands under it, but the player test creates real folders beneath it.
const std::string kRoot = "C:\\Program Files\\Zel Root";

}  // namespace

TEST(ComponentPrimitives, HandOverTheirExactCommandLines) {
    // The temporary folder is joined to file names without a separator below, so its text ends in
    // one.
    const std::string temp = Base::tempDir();
    const std::string s = "C:\\src dir\\a.txt";
    const std::string d = "D:\\dst\\b.txt";
    struct Row {
        const char* name;
        std::function<void()> call;
        bool waits;
        std::string program;
        std::string parameters;
    };
    // Only the KillProcessByName row uses this object; its log redirection is built from the
    // component's root.
    CComponent component(8, kRoot, context(false, false, "1.7.0"));
    // Every command goes to the system's cmd by full path; a text that begins with a quote gets one
    // more pair (cmd removes the outer one), and xcopy comes from the system folder.
    const std::string cmd = Base::systemProgram("cmd");
    // Rows that do not wait record the whole text after the quoted cmd path, while waiting rows
    // record only cmd's arguments, so only the first kind is prefixed with this text.
    const std::string line = "\"" + cmd + "\" ";
    const std::string xcopy = "\"" + Base::systemProgram("xcopy") + "\"";
    // Each row names one primitive, whether it waits, and the exact program and parameters it must
    // hand over. The RunCommand rows show that a non-empty extra argument is appended quoted, and
    // that a script starting with a quote gets a second enclosing pair.
    const std::vector<Row> rows = {
        {"CopyFileByCmd", [&] { CComponentImp::CopyFileByCmd(s, d); }, false, cmd,
         line + "/c copy /y \"C:\\src dir\\a.txt\" \"D:\\dst\\b.txt\""},
        {"DeleteFileByCmd", [&] { CComponentImp::DeleteFileByCmd(s); }, false, cmd,
         line + "/c del /q \"C:\\src dir\\a.txt\""},
        {"MoveFileByCmd", [&] { CComponentImp::MoveFileByCmd(s, d); }, false, cmd,
         line + "/c move /Y \"C:\\src dir\\a.txt\" \"D:\\dst\\b.txt\""},
        {"DeleteDirByCmd", [&] { CComponentImp::DeleteDirByCmd("C:\\x y"); }, false, cmd,
         line + "/c rd /s/q \"C:\\x y\""},
        {"CopyDirByCmd", [&] { CComponentImp::CopyDirByCmd("C:\\a", "C:\\b c"); }, false, cmd,
         line + "/c \"" + xcopy + " /E /Y /I \"C:\\a\" \"C:\\b c\"\""},
        {"DeleteDirAndWait", [&] { CComponentImp::DeleteDirAndWait("C:\\x y"); }, true, cmd, "/c rd /s/q \"C:\\x y\""},
        {"DeleteFileAndWait", [&] { CComponentImp::DeleteFileAndWait(s); }, true, cmd,
         "/c del /q \"C:\\src dir\\a.txt\""},
        {"CopyFileAndWait", [&] { CComponentImp::CopyFileAndWait(s, d); }, true, cmd,
         "/c copy /y \"C:\\src dir\\a.txt\" \"D:\\dst\\b.txt\""},
        {"CopyDirAndWait", [&] { CComponentImp::CopyDirAndWait("xcopy /E /Y /I", "C:\\a", "C:\\b"); }, true, cmd,
         "/c \"" + xcopy + " /E /Y /I \"C:\\a\" \"C:\\b\"\""},
        {"RunCommand without extra", [&] { CComponentImp::RunCommand("x.bat 1", ""); }, true, cmd, "/c x.bat 1"},
        {"RunCommand with extra", [&] { CComponentImp::RunCommand("x.bat", "C:\\e f"); }, true, cmd,
         "/c x.bat \"C:\\e f\""},
        {"RunCommand, quoted script", [&] { CComponentImp::RunCommand("\"C:\\P (x86)\\pre.bat\"", ""); }, true, cmd,
         "/c \"\"C:\\P (x86)\\pre.bat\"\""},
        {"RunScriptInDir, empty argument",
         [&] { CComponentImp::RunScriptInDir("install.bat", "ignored", "C:\\m d", ""); }, true, cmd,
         "/c cd /d \"C:\\m d\" && .\\install.bat \"\""},
        {"RunScriptInDir, argument", [&] { CComponentImp::RunScriptInDir("install.bat", "", "C:\\m", "KPS"); }, true,
         cmd, "/c cd /d \"C:\\m\" && .\\install.bat \"KPS\""},
        {"RunScriptWithPath", [&] { CComponentImp::RunScriptWithPath("C:\\m", "set.bat", "C:\\p q"); }, true, cmd,
         "/c cd /d \"C:\\m\" && \".\\set.bat\" \"C:\\p q\""},
        {"RunScript", [&] { CComponentImp::RunScript("C:\\m d", "start.bat"); }, true, cmd,
         "/c cd /d \"C:\\m d\" && \".\\start.bat\""},
        {"KillProcessByName", [&] { component.KillProcessByName("\"kps.exe\"", "C:\\r s\\kps.exe"); }, true, cmd,
         "/c \"\"" + temp + "killprocess.bat\" \"kps.exe\" \"C:\\r s\\kps.exe\" >> \"" + kRoot +
             "\\installation log\\killprocess.log\"\""},
    };
    // A fresh recorder per row means the count covers that row's call alone. ASSERT on the size
    // ends the row before commands[0] is read from an empty vector.
    for (const Row& row : rows) {
        RecordedCommands recorded;
        row.call();
        ASSERT_EQ(recorded.commands.size(), 1u) << row.name;
        EXPECT_EQ(recorded.commands[0].waits, row.waits) << row.name;
        EXPECT_EQ(recorded.commands[0].program, row.program) << row.name;
        EXPECT_EQ(recorded.commands[0].parameters, row.parameters) << row.name;
    }
}

// With add set, QuotePath wraps the text in quotes. Without it, only a pair that encloses both
// ends is removed. A lone quote is unchanged because it is both first and last character, yet is
// not taken as a pair; a quote at only one end is also kept.
TEST(ComponentPrimitives, QuotePathAddsOrStripsOnlyAnEnclosingPair) {
    struct Row {
        std::string in;
        bool add;
        std::string out;
    } rows[] = {
        {"C:\\a b", true, "\"C:\\a b\""},  {"\"C:\\a b\"", false, "C:\\a b"},
        {"\"C:\\a b", false, "\"C:\\a b"},  // only a leading quote: unchanged
        {"C:\\a b\"", false, "C:\\a b\""}, {"\"", false, "\""},
    };
    for (const Row& row : rows) {
        std::string text = row.in;
        CComponentImp::QuotePath(text, row.add);
        EXPECT_EQ(text, row.out) << row.in;
    }
}

TEST(ComponentPrimitives, SetXmlAttributeRunsTheHelperForEachExistingFile) {
    const std::string dir = makeScratchDir("xml_attr");
    // The data path is never created, so the helper may only be started for the XML file.
    const std::string stream = dir + "\\stream.xml";
    const std::string missing = dir + "\\stream.data";
    writeFile(stream, "<?xml version=\"1.0\"?>\n<config>\n    <!-- kept -->\n    <web port=\"443\"/>\n</config>\n");
    {
        RecordedCommands recorded;
        // The missing file comes first and the existing one second, yet exactly one waiting
        // command is recorded. That command names the existing stream, with the attribute's value
        // 1 after its name.
        CComponentImp::SetXmlAttribute(missing, stream, "//config//web", "https_enable");
        ASSERT_EQ(recorded.commands.size(), 1u);
        EXPECT_TRUE(recorded.commands[0].waits);
        EXPECT_EQ(recorded.commands[0].program, Base::tempDir() + "service_config.exe");
        EXPECT_EQ(recorded.commands[0].parameters,
                  "\"--xml-filepath=" + stream + "\" --xml-path=//config//web --type=attr --attr=https_enable 1");
    }
    // The real helper: the attribute is set, the rest of the document stays as it was.
    CComponentImp::SetXmlAttribute(stream, missing, "//config//web", "https_enable");
    const std::string text = readFile(stream);
    EXPECT_NE(text.find("<web port=\"443\" https_enable=\"1\"/>"), std::string::npos) << text;
    EXPECT_NE(text.find("<!-- kept -->"), std::string::npos) << text;
    // The helper must not create the file it skipped.
    EXPECT_FALSE(Base::pathExists(missing));
}

// Each check follows its call with no delay, so it passes only if the call returned after cmd had
// finished.
TEST(ComponentPrimitives, WaitingCommandsHaveTakenEffectOnReturn) {
    const std::string dir = makeScratchDir("waiting primitives");
    writeFile(dir + "\\source file.txt", "payload");
    CComponentImp::CopyFileAndWait(dir + "\\source file.txt", dir + "\\copy.txt");
    EXPECT_EQ(readFile(dir + "\\copy.txt"), "payload");

    Base::createDirectories(dir + "\\tree\\sub");
    writeFile(dir + "\\tree\\sub\\f.txt", "f");
    // The copy command's prefix is passed as text; xcopy's /I treats the missing destination as a
    // folder, and /E carries the empty-or-not subfolder along.
    CComponentImp::CopyDirAndWait("xcopy /E /Y /I", dir + "\\tree", dir + "\\tree copy");
    EXPECT_EQ(readFile(dir + "\\tree copy\\sub\\f.txt"), "f");

    CComponentImp::DeleteFileAndWait(dir + "\\copy.txt");
    EXPECT_FALSE(Base::pathExists(dir + "\\copy.txt"));
    CComponentImp::DeleteDirAndWait(dir + "\\tree copy");
    EXPECT_FALSE(Base::pathExists(dir + "\\tree copy"));

    // The scripts run in their folder and receive their argument; an empty one arrives as "".
    writeFile(dir + "\\args.bat", "@echo off\r\necho [%1] [%~1]> \"%~dp0args.txt\"\r\necho %CD%> \"%~dp0cwd.txt\"\r\n");
    CComponentImp::RunScriptInDir("args.bat", "", dir, "");
    EXPECT_EQ(lines(dir + "\\args.txt").at(0), "[\"\"] []");
    // RunScriptWithPath overwrites both files. Reading cwd.txt after it shows that cd /d moved
    // into the script's folder before the script ran.
    CComponentImp::RunScriptWithPath(dir, "args.bat", "C:\\some path");
    EXPECT_EQ(lines(dir + "\\args.txt").at(0), "[\"C:\\some path\"] [C:\\some path]");
    EXPECT_EQ(lines(dir + "\\cwd.txt").at(0), dir);
}

// The test binary is copied under a new image name and started with a 60-second sleep. This gives
// KillProcessByName a live process with that name and a known path.
static void killAndLog(bool logFolderThere) {
    const std::string root = makeScratchDir("kill root");
    if (logFolderThere) Base::createDirectories(root + "\\installation log");
    const std::string victim = root + "\\victim.exe";
    // FALSE lets the copy overwrite a victim left by the earlier iteration.
    ASSERT_TRUE(CopyFileW(Base::toWide(TestSupport::selfPath()).c_str(), Base::toWide(victim).c_str(), FALSE));
    std::wstring line = L"\"" + Base::toWide(victim) + L"\" --sleep-ms=60000";
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION info = {};
    ASSERT_TRUE(CreateProcessW(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info));
    // The handles are owned here and closed when the function returns, whether the process ended
    // or not.
    Base::UniqueHandle process(info.hProcess), thread(info.hThread);

    CComponent component(8, root, context(false, false, "1.7.0"));
    // The image name is handed over already quoted, matching the command shown in the
    // recorded-lines test.
    component.KillProcessByName("\"victim.exe\"", victim);
    // Ten seconds is far shorter than the sleep, so WAIT_OBJECT_0 means the process was ended
    // rather than finishing on its own.
    EXPECT_EQ(WaitForSingleObject(process.get(), 10000), WAIT_OBJECT_0);
    // In the run without a prepared log folder, this read shows the folder was created before
    // cmd's redirection needed it.
    EXPECT_NE(readFile(root + "\\installation log\\killprocess.log").find("victim.exe"), std::string::npos);
    EXPECT_GE(TestSupport::waitForProcessLogLines("kill process is \"victim.exe\", path at " + victim), 1);
}

// cmd runs nothing when the redirection's folder is missing: the first kill of a fresh installation
// comes before any module made "installation log".
TEST(ComponentPrimitives, KillProcessByNameEndsTheImageAndLogs) {
    // Both cases run in one test, each traced under its own label.
    for (bool logFolderThere : {true, false}) {
        SCOPED_TRACE(logFolderThere ? "log folder there" : "no log folder yet");
        killAndLog(logFolderThere);
    }
}

// The temporary folder may hold a "killprocess.bat" this run did not write: it is never the one run.
TEST(PayloadHelpers, APlantedHelperIsReplacedBeforeItRuns) {
    const std::string root = makeScratchDir("planted helper");
    const std::string marker = root + "\\planted ran.txt";
    // A script under the helper's name is planted before the kill; if it ran, it would write the
    // marker file.
    writeFile(Base::tempDir() + "killprocess.bat", "@echo off\r\necho planted> \"" + marker + "\"\r\n");
    CComponent(8, root, context(false, false, "1.7.0")).KillProcessByName("\"nothing.exe\"", root + "\\nothing.exe");
    // A missing marker shows the planted text never ran. The search that follows shows the file
    // now holds the component's own helper text.
    EXPECT_FALSE(Base::pathExists(marker)) << "the planted script ran";
    EXPECT_NE(readFile(Base::tempDir() + "killprocess.bat").find("rem killprocess.bat \"image.exe\""),
              std::string::npos);
}

// A helper that could not be written is not run: whatever lies there under its name is not ours.
TEST(PayloadHelpers, AHelperWhoseWriteFailedIsNotRun) {
    const std::string dir = makeScratchDir("helper write fails");
    const std::string file = dir + "\\stream.xml";
    writeFile(file, "<?xml version=\"1.0\"?>\n<config>\n    <web port=\"443\"/>\n</config>\n");
    const std::string helper = Base::tempDir() + "service_config.exe";
    // Opening the file with only FILE_SHARE_READ keeps any other opener from writing it, so the
    // component's write of its helper fails.
    writeFile(helper, "not the helper");  // a file of another writer, held open against writing
    Base::UniqueHandle held(CreateFileW(Base::toWide(helper).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(held);
    {
        RecordedCommands recorded;
        CComponentImp::SetXmlAttribute(file, "", "//config//web", "https_enable");
        // gtest evaluates the streamed message only on failure, so front() is reached only when
        // the vector is not empty.
        EXPECT_TRUE(recorded.commands.empty()) << recorded.commands.front().program;
    }
    // The refusal is logged with the helper's path.
    EXPECT_GE(TestSupport::waitForProcessLogLines("write '" + helper + "' failed: not run"), 1);
    // Once the handle is released, an unrecorded call must write the helper and change the file.
    held.reset();
    CComponentImp::SetXmlAttribute(file, "", "//config//web", "https_enable");
    EXPECT_NE(readFile(file).find("https_enable=\"1\""), std::string::npos) << "written again once it can be";
}

// Group threads use the helpers at the same time: none may rewrite one while another runs it.
TEST(PayloadHelpers, ThreadsShareOneWrittenHelper) {
    const std::string dir = makeScratchDir("helpers at once");
    // Deleting the helper first means the first thread to need it must write it while the others
    // are already asking for it.
    DeleteFileW(Base::toWide(Base::tempDir() + "service_config.exe").c_str());
    std::vector<std::string> files;
    // Twelve files, one per thread, so each thread's own result can be checked.
    for (int i = 0; i < 12; ++i) {
        files.push_back(dir + "\\stream " + std::to_string(i) + ".xml");
        writeFile(files.back(), "<?xml version=\"1.0\"?>\n<config>\n    <web port=\"443\"/>\n</config>\n");
    }
    std::vector<std::thread> threads;
    for (const std::string& file : files)
        threads.emplace_back([file] { CComponentImp::SetXmlAttribute(file, "", "//config//web", "https_enable"); });
    for (std::thread& thread : threads) thread.join();
    // Every file carrying the attribute shows each thread's helper run succeeded, none meeting a
    // partly written helper.
    for (const std::string& file : files)
        EXPECT_NE(readFile(file).find("https_enable=\"1\""), std::string::npos) << file;
}

TEST(ComponentPrimitives, CreateServerMakesTheSetAndReusesItsFolder) {
    // The folder is the temporary folder plus a prefix and the given name. The false flag yields
    // Distributed-Server without Internal-Server.
    const std::string folder = CComponentImp::CreateServer("KPS", false);
    EXPECT_EQ(folder, Base::tempDir() + "OpensslCreateCert-KPS");
    EXPECT_NE(readFile(folder + "\\A-server").find("test certificate A-server"), std::string::npos);
    EXPECT_TRUE(Base::pathExists(folder + "\\Distributed-Server"));
    EXPECT_FALSE(Base::pathExists(folder + "\\Internal-Server"));
    EXPECT_GE(TestSupport::waitForProcessLogLines("free resource 'OpensslCreateCert.7z'"), 1);

    // Overwriting a file in the set shows that the second call, in the same folder, writes the set
    // again instead of keeping what lies there.
    writeFile(folder + "\\A-server", "stale");
    EXPECT_EQ(CComponentImp::CreateServer("KPS", true), folder);
    EXPECT_NE(readFile(folder + "\\A-server"), "stale");
    EXPECT_TRUE(Base::pathExists(folder + "\\Internal-Server"));
    // Exactly one archive line after two calls, rather than at least one, shows the archive is
    // freed once and reused.
    EXPECT_EQ(TestSupport::waitForProcessLogLines("free resource 'OpensslCreateCert.7z'", 1, 200), 1)
        << "the archive is written once per process";
}

TEST(ComponentPrimitives, UninstallServiceWithoutNameDoesNothing) {
    // An empty name is skipped before anything is logged, while a missing service logs its delete
    // attempt and counts as no error.
    CComponentImp::UninstallService("");
    CComponentImp::UninstallService("NoSuchServiceHere");  // a missing service is no error
    EXPECT_GE(TestSupport::waitForProcessLogLines("delete service 'NoSuchServiceHere'"), 1);
    // The three-argument form returns a count, so a count of zero for an empty name can be
    // checked.
    EXPECT_EQ(TestSupport::waitForProcessLogLines("delete service ''", 1, 200), 0);
}

TEST(ComponentModel, AnUpgradeIsNeverARepair) {
    // Both flags set still give an upgrade, and isRepair reports false. The repair flag alone
    // gives a repair.
    CComponent upgradeInRepair(103, kRoot, context(true, true, "1.04.000"));
    EXPECT_TRUE(upgradeInRepair.isUpgrade());
    EXPECT_FALSE(upgradeInRepair.isRepair());
    CComponent repair(103, kRoot, context(false, true, "1.7.0"));
    EXPECT_TRUE(repair.isRepair());
}

// Each id maps to the one folder its removal must delete, under the shared root.
TEST(ComponentModel, RemovalDeletesTheModuleFolderForEveryId) {
    const std::string root = makeScratchDir("removal root");
    struct Row {
        int id;
        const char* folder;  // relative to root
    } rows[] = {
        {8, "\\ZOR Servers\\KPS"},
        {11, "\\ZOR Servers\\CallFile"},
        {6, "\\ZOR Servers\\Streaming Gateway"},
        {205, "\\ZOR Servers\\OpenAPI\\OpenDataServer"},
        {301, "\\ZOR Servers\\StorageAccessComponent\\mdb"},
        {102, "\\Stream Media Server"},
    };
    for (const Row& row : rows) {
        Base::createDirectories(root + row.folder + "\\bin");
        writeFile(root + row.folder + "\\bin\\x.dll", "x");
        CComponent component(row.id, root, context(false, false, "1.7.0"));
        component.unistall();
        EXPECT_FALSE(Base::pathExists(root + row.folder)) << row.id;
        EXPECT_GE(TestSupport::waitForProcessLogLines("uninstall component " + std::to_string(row.id)), 1);
    }
    // The parent folder stays even after all its subfolders in the table are gone.
    EXPECT_TRUE(Base::pathExists(root + "\\ZOR Servers"));
}

TEST(ComponentModel, RemovalLogsAFolderThatStays) {
    const std::string root = makeScratchDir("leftover root");
    const std::string folder = root + "\\ZOR Servers\\KPS";
    Base::createDirectories(folder);
    // Share mode 0 keeps busy.log open exclusively, so the folder cannot be removed.
    Base::UniqueHandle busy(CreateFileW(Base::toWide(folder + "\\busy.log").c_str(), GENERIC_WRITE, 0, nullptr,
                                        CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(busy);
    // Removal still returns; the leftover file and the logged failure are the only signs.
    CComponent(8, root, context(false, false, "1.7.0")).unistall();
    ASSERT_TRUE(Base::pathExists(folder + "\\busy.log"));
    EXPECT_GE(TestSupport::waitForProcessLogLines("delete dir '" + folder + "' failed."), 1);
}

// A repair marks the client's programs with its own script; "(x86)" in the root is where cmd strips
// the quotes of a "/c" line that is not wrapped once more.
TEST(ClientComponent, RepairRunsTheHighDpiScriptUnderProgramFilesX86) {
    // The root lies inside a folder named "Program Files (x86)", so the script's path holds
    // parentheses and blanks.
    const std::string root = makeScratchDir("Program Files (x86)") + "\\Zelvanthor";
    Base::createDirectories(root + "\\Client");
    writeFile(root + "\\Client\\HighDpiUnaware.bat",
              "@echo off\r\necho HighDpiUnaware>\"%~dp0HighDpiUnaware.done\"\r\n");
    // With only the repair flag set, installing() runs the script. The file it writes is checked
    // next.
    CComponent(101, root, context(false, true, "1.7.0")).installing();
    EXPECT_EQ(readFile(root + "\\Client\\HighDpiUnaware.done"), "HighDpiUnaware\r\n");
}

TEST(ClientComponent, FindAndReplaceLine) {
    const std::string dir = makeScratchDir("lines");
    const std::string file = dir + "\\setup.iss";
    writeFile(file, "[a]\r\nszDir=old\r\nx=1\r\nszDir=second\r\n");
    EXPECT_EQ(CComponent::FindLine(file, "szDir", 1), 2);
    EXPECT_EQ(CComponent::FindLine(file, "szDir", 3), 4);
    // Without a match the result is the number of lines read, 4 here; a missing file returns -1.
    EXPECT_EQ(CComponent::FindLine(file, "nowhere", 1), 4);  // none: the number of lines read
    EXPECT_EQ(CComponent::FindLine(dir + "\\missing.iss", "szDir", 1), -1);

    // Only the numbered line is replaced; the others are written back as they were.
    CComponent::ReplaceLine(file, "szDir=new", 2);
    EXPECT_EQ(lines(file), (std::vector<std::string>{"[a]", "szDir=new", "x=1", "szDir=second"}));
    // Numbers 0 and 9 lie outside the file's four lines, so both calls leave the content
    // unchanged.
    CComponent::ReplaceLine(file, "ignored", 0);
    CComponent::ReplaceLine(file, "beyond", 9);  // rewritten unchanged
    EXPECT_EQ(lines(file), (std::vector<std::string>{"[a]", "szDir=new", "x=1", "szDir=second"}));

    // A file without the key gets its last line replaced.
    const std::string noKey = dir + "\\nokey.iss";
    writeFile(noKey, "[a]\r\nResult=1\r\n");
    // FindLine finds no key and returns 2, the line count, so ReplaceLine overwrites the last line
    // and Result=1 is lost.
    CComponent::ReplaceLine(noKey, "szDir=C:\\R\\Client\\QvPlayer", CComponent::FindLine(noKey, "szDir", 1));
    EXPECT_EQ(lines(noKey), (std::vector<std::string>{"[a]", "szDir=C:\\R\\Client\\QvPlayer"}));
}

// Without the player's installer in the client's archive nothing is started, and a response file
// another run left behind is not taken for this one's.
TEST(ClientComponent, InstallPlayerWithoutItsInstallerStartsNothing) {
    const std::string root = makeScratchDir("player missing");
    // With no installer file present, nothing may be recorded.
    RecordedCommands recorded;
    CComponent(101, root, context(false, false, "1.7.0")).InstallPlayer();
    EXPECT_TRUE(recorded.commands.empty());
}

TEST(ClientComponent, InstallPlayerPointsTheResponseFileAtTheClient) {
    const std::string installer = kRoot + "\\Client\\3rdTools\\QvPlayer.exe";
    Base::createDirectories(kRoot + "\\Client\\3rdTools");
    // A two-byte file is enough, since the installer only has to exist and is never really started
    // under the recorder.
    writeFile(installer, "MZ");
    RecordedCommands recorded;
    CComponent(101, kRoot, context(false, false, "1.7.0")).InstallPlayer();
    // The response file is written into the temporary folder.
    const std::string response = Base::tempDir() + "setup.iss";
    const std::vector<std::string> text = lines(response);
    ASSERT_GE(text.size(), 9u);
    // The eighth line, index 7, must point szDir at the client's player folder; the ninth keeps
    // Result=1.
    EXPECT_EQ(text[7], "szDir=" + kRoot + "\\Client\\QvPlayer");
    EXPECT_EQ(text[8], "Result=1");
    ASSERT_EQ(recorded.commands.size(), 1u);
    EXPECT_EQ(recorded.commands[0].program, kRoot + "\\Client\\3rdTools\\QvPlayer.exe");
    // The response file's path follows -f1 directly, quoted and with no blank between them.
    EXPECT_EQ(recorded.commands[0].parameters, "-s -f1\"" + response + "\"");
}

TEST(ClientComponent, UpgradeDeletesOldLibrariesAndRemovesTheOldPlayerOnlyBefore105) {
    struct Row {
        const char* previous;
        bool playerRemoved;
    } rows[] = {{"1.04.002", true}, {"1.05.000", false}, {"1.06.001", false}};
    for (const Row& row : rows) {
        RecordedCommands recorded;
        CComponent(101, kRoot, context(true, false, row.previous)).installing();
        std::vector<std::string> deleted;
        bool playerRemoved = false;
        for (const auto& c : recorded.commands) {
            // Commands that do not wait record cmd's full line, so the prefix includes the quoted
            // cmd path.
            const std::string del = "\"" + Base::systemProgram("cmd") + "\" /c del /q ";
            // rfind at position 0 is a starts-with test. The remainder is the quoted path of the
            // deleted file.
            if (!c.waits && c.parameters.rfind(del, 0) == 0) deleted.push_back(c.parameters.substr(del.size()));
            // The player's uninstaller is recognized by its program path and must wait.
            if (c.waits && c.program == kRoot + "\\Client\\QvPlayer\\unins000.exe") {
                playerRemoved = true;
                EXPECT_EQ(c.parameters, "/silent /VERYSILENT /suppressmsgboxes");
            }
        }
        // Nineteen deletions for each version: the first and seventh are the renderer in two
        // places, and the last is a skin.
        ASSERT_EQ(deleted.size(), 19u) << row.previous;
        EXPECT_EQ(deleted.front(), "\"" + kRoot + "\\Client\\pd\\MP_Render.dll\"");
        EXPECT_EQ(deleted[6], "\"" + kRoot + "\\Client\\MP_Render.dll\"");
        EXPECT_EQ(deleted.back(), "\"" + kRoot + "\\Client\\plugins\\skins\\ClassicFlattingStyleSkin-SmartWall.dll\"");
        EXPECT_EQ(playerRemoved, row.playerRemoved) << row.previous;
    }
    // Neither upgrade nor repair: nothing to clean.
    RecordedCommands recorded;
    CComponent(101, kRoot, context(false, false, "1.7.0")).installing();
    // Without an upgrade or a repair, installing() hands over no command at all.
    EXPECT_TRUE(recorded.commands.empty());
}

TEST(ClientComponent, RemovalTakesShortcutsRecordDataAndFolder) {
    const std::string root = makeScratchDir("client removal");
    Base::createDirectories(root + "\\Client\\plugins");
    Base::createDirectories(root + "\\ZOR Servers");
    SetUp::CMenuAndDesk menu(root);
    menu.createClientShortcuts();
    // The shortcut's file name is the translated text formatted with the product name, plus .lnk.
    const std::wstring name =
        SetUp::formatTranslated("zelproclient", SetUp::CProductConfig::instance().productName()) + L".lnk";
    // The first argument selects which of the two folders is built; each must lose its link on
    // removal.
    const std::wstring desktopLink = SetUp::CMenuAndDesk::shortcutFolder(true, false, L"") + L"\\" + name;
    const std::wstring menuLink = SetUp::CMenuAndDesk::shortcutFolder(false, false, L"") + L"\\" + name;
    ASSERT_NE(GetFileAttributesW(desktopLink.c_str()), INVALID_FILE_ATTRIBUTES);
    SetUp::CRegeditInfo records;
    records.productType = SetUp::PT_Client;
    records.setValue(SetUp::RegeditNames::kDisplayVersion, "1.6.0");
    const int clientType = SetUp::CProductConfig::instance().installType(SetUp::PT_Client);
    // The ASSERT confirms a record for the client's install type exists before removal, so its
    // absence afterwards is the removal's doing.
    ASSERT_TRUE(SetUp::installTypeRecordExists(clientType));
    const std::string data = SetUp::productDataDir(SetUp::PT_Client);
    // A file in the client's data folder must be gone after removal.
    writeFile(data + "\\user.dat", "x");

    CComponent(101, root, context(false, false, "1.7.0")).unistall();
    EXPECT_EQ(GetFileAttributesW(desktopLink.c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetFileAttributesW(menuLink.c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_FALSE(SetUp::installTypeRecordExists(clientType));
    EXPECT_FALSE(Base::pathExists(data + "\\user.dat"));
    // The client folder goes, and the servers' folder beside it in the same root stays.
    EXPECT_FALSE(Base::pathExists(root + "\\Client"));
    EXPECT_TRUE(Base::pathExists(root + "\\ZOR Servers"));
}
