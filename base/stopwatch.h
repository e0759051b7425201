// Time elapsed since a start, for the duration lines of the log.
#pragma once

#include <ctime>

namespace Base {

class Stopwatch {
public:
    Stopwatch() { restart(); }
    void restart() { startMs_ = clockMs(); }
    // (clock now - clock at start) / 1000, integer division.
    long elapsedSeconds() const { return static_cast<long>((clockMs() - startMs_) / 1000); }
    // Milliseconds since the start, for the engine's timing lines.
    int elapsedMilliseconds() const { return static_cast<int>(clockMs() - startMs_); }

private:
    // The processor clock in milliseconds since the process started.
    static long long clockMs() { return static_cast<long long>(std::clock()) * 1000 / CLOCKS_PER_SEC; }
    long long startMs_ = 0;
};

}  // namespace Base
