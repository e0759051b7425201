#include "base/child_process.h"

#include <windows.h>

#include "base/file_utils.h"
#include "base/text.h"
#include "base/unique_handle.h"
#include "foundation/install_log.h"

namespace Base {

namespace {

struct StartedChild {
    UniqueHandle process;
    UniqueHandle thread;
};

// CreateProcess with the program named explicitly: no search of the caller's folder, the current
// folder or PATH. Suspended when asked, so that it can join a job before it starts anything.
bool create(const CommandLine& line, bool suspended, bool shown, StartedChild& child) {
    SETUP_LOG_NAME("Base::startChild");
    // A child may read or run what lies in the temporary folder: the copies written there in the
    // background are whole first.
    awaitTempCopies();
    leaveWorkingFolder();
    const std::wstring program = toWide(line.program);
    std::wstring text = toWide(line.text());
    const std::wstring folder = toWide(systemFolder());
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    startup.dwFlags = shown ? 0 : STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_HIDE;
    PROCESS_INFORMATION info = {};
    const DWORD flags = (shown ? 0 : CREATE_NO_WINDOW) | (suspended ? CREATE_SUSPENDED : 0);
    if (!CreateProcessW(program.c_str(), &text[0], nullptr, nullptr, FALSE, flags, nullptr, folder.c_str(), &startup,
                        &info)) {
        SLOG("start '%s' failed, error %lu", line.program.c_str(), static_cast<unsigned long>(GetLastError()));
        return false;
    }
    child.process.reset(info.hProcess);
    child.thread.reset(info.hThread);
    return true;
}

// A job whose last handle ends every process in it; a child that cannot join one runs without it.
UniqueHandle jobFor(HANDLE process) {
    UniqueHandle job(CreateJobObjectW(nullptr, nullptr));
    if (!job) return job;
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits = {};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (!SetInformationJobObject(job.get(), JobObjectExtendedLimitInformation, &limits, sizeof(limits)) ||
        !AssignProcessToJobObject(job.get(), process))
        job.reset();
    return job;
}

// Lets what a finished child started outlive the job's handle.
void releaseJob(UniqueHandle& job) {
    if (!job) return;
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits = {};
    SetInformationJobObject(job.get(), JobObjectExtendedLimitInformation, &limits, sizeof(limits));
    job.reset();
}

}  // namespace

void leaveWorkingFolder() { SetCurrentDirectoryW(toWide(systemFolder()).c_str()); }

bool startChild(const CommandLine& line, bool shown) {
    StartedChild child;
    return create(line, false, shown, child);
}

ChildResult runChild(const CommandLine& line, unsigned long timeoutMs) {
    SETUP_LOG_NAME("Base::runChild");
    ChildResult result;
    StartedChild child;
    if (!create(line, true, false, child)) return result;
    result.started = true;
    UniqueHandle job = jobFor(child.process.get());
    ResumeThread(child.thread.get());
    if (WaitForSingleObject(child.process.get(), timeoutMs) != WAIT_OBJECT_0) {
        SLOG("'%s' still runs after %lu ms: ended", line.program.c_str(), timeoutMs);
        if (job) TerminateJobObject(job.get(), 1);
        else TerminateProcess(child.process.get(), 1);
        WaitForSingleObject(child.process.get(), 5000);
        return result;
    }
    DWORD code = 0;
    result.finished = GetExitCodeProcess(child.process.get(), &code) != FALSE;
    result.exitCode = code;
    releaseJob(job);
    return result;
}

}  // namespace Base
