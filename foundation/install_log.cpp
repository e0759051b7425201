#include "foundation/install_log.h"

#include <cstdlib>
#include <thread>

#include "base/file_utils.h"
#include "base/single_instance.h"

namespace SetUp {

namespace {
SingleInstance<CInstallLog> g_log;
}  // namespace

CInstallLog& CInstallLog::instance() {
    return g_log.get([] {
        // Never deleted: the detached writer may still wait on the condition variable at exit,
        // so the object must outlive it. The exit hook drains and closes the file instead.
        std::atexit([] { CInstallLog::instance().shutdown(); });
        return new CInstallLog();
    });
}

void CInstallLog::setDirectory(const std::string& directory) {
    directory_ = directory;
    if (!Base::pathExists(directory)) Base::createDirectories(directory);
}

void CInstallLog::write(std::string line) {
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        queue_.push_back(std::move(line));
    }
    wakeup_.notify_one();
}

std::string CInstallLog::formatLine(const SYSTEMTIME& t, const char* name, int sourceLine, const std::string& message) {
    std::string line = Base::formatString("[%04d-%02d-%02d %02d:%2d:%2d] [%s] [%d] ", t.wYear, t.wMonth, t.wDay,
                                          t.wHour, t.wMinute, t.wSecond, name, sourceLine);
    line += message;
    return line;
}

std::string CInstallLog::fileNameFor(const SYSTEMTIME& day) {
    return Base::formatString("log_%04d-%02d-%02d.log", day.wYear, day.wMonth, day.wDay);
}

void CInstallLog::writeText(const char* name, int sourceLine, const std::string& message) {
    SYSTEMTIME now;
    GetLocalTime(&now);
    write(formatLine(now, name, sourceLine, message));
}

void CInstallLog::writef(const char* name, int sourceLine, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string message = Base::formatStringV(format, args);
    va_end(args);
    writeText(name, sourceLine, message);
}

void CInstallLog::openFile() {
    fileTried_ = true;
    if (directory_.empty()) return;  // never set: nothing reaches the disk
    // A link in place of the log folder is removed (the link only) and the folder made anew.
    if (!Base::replaceFolderLink(directory_)) return;
    SYSTEMTIME today;
    GetLocalTime(&today);
    std::string path = directory_ + "/" + fileNameFor(today);
    file_ = Base::openForAppendNoFollow(path);
}

void CInstallLog::writeToFile(const std::string& text) {
    if (!fileTried_) openFile();
    if (!file_) return;  // no directory or no file: the lines are dropped
    DWORD written = 0;
    WriteFile(file_.get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

std::string CInstallLog::joinLines(const std::deque<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) {
        text += line;
        text += '\n';
    }
    return text;
}

CInstallLog::~CInstallLog() {
    shutdown();
    std::unique_lock<std::mutex> lock(queueMutex_);
    wakeup_.wait(lock, [this] { return !writerStarted_ || writerExited_; });
}

void CInstallLog::run() {
    struct ExitSignal {
        CInstallLog* log;
        ~ExitSignal() {
            std::lock_guard<std::mutex> lock(log->queueMutex_);
            log->writerExited_ = true;
            log->wakeup_.notify_all();
        }
    } exitSignal{this};
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(queueMutex_);
            wakeup_.wait(lock, [this] { return !queue_.empty() || stopped_; });
        }
        // Everything queued so far goes out in one write; the file lock keeps the shutdown
        // drain from writing before this batch is on disk.
        std::lock_guard<std::mutex> fileLock(fileMutex_);
        if (stopped_) return;
        std::deque<std::string> batch;
        {
            std::lock_guard<std::mutex> lock(queueMutex_);
            batch.swap(queue_);
        }
        if (!batch.empty()) writeToFile(joinLines(batch));
    }
}

void CInstallLog::startWriter() {
    if (writerStarted_.exchange(true)) return;
    std::thread(&CInstallLog::run, this).detach();
}

void CInstallLog::shutdown() {
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        if (stopped_) return;
        stopped_ = true;
    }
    wakeup_.notify_all();
    std::lock_guard<std::mutex> fileLock(fileMutex_);
    std::deque<std::string> rest;
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        rest.swap(queue_);
    }
    if (!rest.empty()) writeToFile(joinLines(rest));
    file_.reset();
}

}  // namespace SetUp
