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

CInstallLog::Place CInstallLog::reserve() {
    std::lock_guard<std::mutex> lock(queueMutex_);
    queue_.emplace_back();
    const Place place = front_ + queue_.size() - 1;
    unfilled_.insert(place);
    return place;
}

void CInstallLog::fill(Place place, const char* name, int sourceLine, const std::string& message) {
    SYSTEMTIME now;
    GetLocalTime(&now);
    std::string line = formatLine(now, name, sourceLine, message);
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        if (unfilled_.erase(place) == 0 || place < front_) return;
        queue_[place - front_] = std::move(line);
    }
    wakeup_.notify_one();
}

bool CInstallLog::hasReady() const { return !queue_.empty() && (unfilled_.empty() || *unfilled_.begin() > front_); }

std::deque<std::string> CInstallLog::takeReady() {
    const size_t ready = unfilled_.empty() ? queue_.size() : static_cast<size_t>(*unfilled_.begin() - front_);
    std::deque<std::string> lines(queue_.begin(), queue_.begin() + ready);
    queue_.erase(queue_.begin(), queue_.begin() + ready);
    front_ += ready;
    return lines;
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
            wakeup_.wait(lock, [this] { return hasReady() || stopped_; });
        }
        // Everything queued so far goes out in one write; the file lock keeps the shutdown
        // drain from writing before this batch is on disk.
        std::lock_guard<std::mutex> fileLock(fileMutex_);
        if (stopped_) return;
        std::deque<std::string> batch;
        {
            std::lock_guard<std::mutex> lock(queueMutex_);
            batch = takeReady();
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
    // A place never filled by now is dropped; the lines after it are still written.
    std::deque<std::string> rest;
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        for (size_t i = 0; i < queue_.size(); ++i)
            if (unfilled_.count(front_ + i) == 0) rest.push_back(std::move(queue_[i]));
        front_ += queue_.size();
        queue_.clear();
        unfilled_.clear();
    }
    if (!rest.empty()) writeToFile(joinLines(rest));
    file_.reset();
}

}  // namespace SetUp
