// Where the language pack's deployment time goes: the same engine job as the wizard's, run in
// this process without pages, and the primitives it is made of, each timed on its own.
#pragma once

#include <string>

#include "figures.h"

namespace Bench {

struct DeploymentProfile {
    Series job;         // CProcessMgr::installLanguagePack with the installing page's paced callback
    Series unpackStep;  // job start to the first progress report (resource writes, cmd, 7za)
    Series copySteps;   // the remaining steps: records, folder copies, language settings
    Series pacing;      // time the job thread spent in the callback's 100 ms sleeps
    Series progressReports;
    Series resourceWrite;  // "ZIP" 405 written to the temporary folder
    Series archiverWrite;  // "EXE" 326 (the archiver) written to the temporary folder
    Series cmdStart;       // cmd /c exit, hidden, waited for: one command-interpreter start
    Series archiverStart;  // 7za.exe started directly, doing nothing: one archiver start
    Series unpack;         // cmd + 7za x Language.7z into a folder
    Series folderCopy;     // one translation folder copied with cmd /c xcopy, waited for
    Series settingsWrite;  // SetClientLanguage of the per-user client
    double resourceKiB = 0;
    double archiverKiB = 0;
};

// What our start page costs before it is on the screen, beyond what any Win32 page costs: the
// pages' font and the background picture, timed and weighed (working-set growth) in this process.
struct StartupProfile {
    Series dialogFontText;  // first text drawn in this process, in the dialog font NSIS pages use
    Series pageFontText;    // then text in the pages' font "Microsoft YaHei" (a stand-in under Wine)
    Series backgroundLoad;  // LoadImage of the background bitmap 395, as the page does on every paint
    double dialogFontMiB = 0, pageFontMiB = 0, backgroundMiB = 0, backgroundKiB = 0;
};
StartupProfile profileStartup(int runs, const std::string& setupExe);

// Runs each measurement `runs` times. The per-user client must be recorded (its folder is reset
// before every job); the executable carries "ZIP" 405, "EXE" 326 and the configuration.
DeploymentProfile profileDeployment(int runs, const class ClientDeployment& deployment);

}  // namespace Bench
