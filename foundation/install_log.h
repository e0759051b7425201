// The asynchronous installation log: any thread queues complete lines, one detached writer
// thread appends them to the day's file in the order they were queued.
#pragma once

#include <windows.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>

#include "base/text.h"
#include "base/unique_handle.h"

namespace SetUp {

class CInstallLog {
public:
    // The process's logger: created on first use; lives until process exit, when the queue is
    // drained (see shutdown). Further instances exist only in tests and benchmarks.
    static CInstallLog& instance();
    CInstallLog() = default;
    // Drains the queue and waits until this logger's writer thread has left `run`.
    ~CInstallLog();
    CInstallLog(const CInstallLog&) = delete;
    CInstallLog& operator=(const CInstallLog&) = delete;

    // Stores the log directory and creates it with every missing parent. Call before the writer starts.
    void setDirectory(const std::string& directory);
    const std::string& directory() const { return directory_; }

    // Queues one complete line. Never blocks on file I/O, never fails.
    void write(std::string line);
    // Builds "[date time] [name] [line] message" from the current local time and queues it.
    void writeText(const char* name, int sourceLine, const std::string& message);
    void writef(const char* name, int sourceLine, const char* format, ...) SETUP_PRINTF_FORMAT(4, 5);

    // The writer loop; runs on the detached thread that startWriter creates.
    void run();
    // Creates the writer thread and detaches it (once per process).
    void startWriter();

    // Writes every queued line and closes the file; no line is written after it returns.
    void shutdown();

    // Formats a line exactly as the log stores it; minutes and seconds are blank-padded.
    static std::string formatLine(const SYSTEMTIME& time, const char* name, int sourceLine, const std::string& message);
    // "log_YYYY-MM-DD.log" for the given day.
    static std::string fileNameFor(const SYSTEMTIME& day);

private:
    void openFile();
    void writeToFile(const std::string& text);
    static std::string joinLines(const std::deque<std::string>& lines);

    std::mutex queueMutex_;           // guards queue_
    std::condition_variable wakeup_;  // signalled once per queued line, at shutdown, and when the writer leaves
    std::deque<std::string> queue_;
    // Held while a line is taken from the queue and written, so that the shutdown drain
    // and the writer thread never write at the same time or out of order.
    std::mutex fileMutex_;
    std::string directory_;    // empty until setDirectory
    Base::UniqueHandle file_;  // opened by the writer on its first pass
    bool fileTried_ = false;   // an open that failed is not retried: lines are dropped
    std::atomic<bool> stopped_{false};
    std::atomic<bool> writerStarted_{false};
    bool writerExited_ = false;  // guarded by queueMutex_
};

}  // namespace SetUp

// Each operation names itself once; the log lines then carry that name and their source line:
//   SETUP_LOG_NAME("Base::CFileUtils::liberateFileToTargetDir");
//   SLOG("create file '%s', write size [%lu]", path.c_str(), written);
//   SLOG_TEXT(message);   // message taken as plain text, '%' included
#define SETUP_LOG_NAME(name) static constexpr const char* setupLogName_ = name
#define SLOG(...) ::SetUp::CInstallLog::instance().writef(setupLogName_, __LINE__, __VA_ARGS__)
#define SLOG_TEXT(text) ::SetUp::CInstallLog::instance().writeText(setupLogName_, __LINE__, (text))
