/*
 * Reports the native processor architecture from GetNativeSystemInfo, or from a replacement
 * function if one is installed, and derives the 64-bit test from it. A mutex guards the
 * replacement so it can be swapped while other threads ask.
 */
#include "base/system_info.h"

#include <mutex>

namespace Base {
namespace {

std::mutex g_sourceMutex;
std::function<WORD()> g_source;  // empty: ask the system

}  // namespace

WORD nativeProcessorArchitecture() {
    {
        std::lock_guard<std::mutex> lock(g_sourceMutex);
        // An installed source is called while the lock is held; the system query runs after the
        // lock is released.
        if (g_source) return g_source();
    }
    SYSTEM_INFO info = {};
    GetNativeSystemInfo(&info);
    return info.wProcessorArchitecture;
}

bool is64BitSystem() {
    WORD arch = nativeProcessorArchitecture();
    return arch == PROCESSOR_ARCHITECTURE_AMD64 || arch == PROCESSOR_ARCHITECTURE_IA64;
}

void setNativeArchitectureSource(std::function<WORD()> source) {
    std::lock_guard<std::mutex> lock(g_sourceMutex);
    g_source = std::move(source);
}

}  // namespace Base
