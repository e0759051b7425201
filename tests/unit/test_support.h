// Helpers shared by the Windows-side tests.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace TestSupport {

// A fresh, empty directory under the temporary directory, unique per call.
std::string makeScratchDir(const std::string& stem);
std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& content);
std::vector<std::string> splitLines(const std::string& text);

}  // namespace TestSupport

namespace TestSupport {
// Waits until the process log's file of today holds a line containing `text`; returns that count.
int waitForProcessLogLines(const std::string& text, int atLeast = 1, int timeoutMs = 5000);
std::string selfPath();
}  // namespace TestSupport
