// Facts about the machine the installer runs on.
#pragma once

#include <windows.h>

#include <functional>

namespace Base {

// wProcessorArchitecture of GetNativeSystemInfo (9 AMD64, 6 IA64, 0 x86, ...).
WORD nativeProcessorArchitecture();
// True on a 64-bit operating system: native architecture AMD64 or IA64.
bool is64BitSystem();

// Test seam: replaces the native-architecture query (an empty function restores the real one).
// The test machines only run 64-bit systems, so the 32-bit-system branches are reached this way.
void setNativeArchitectureSource(std::function<WORD()> source);

}  // namespace Base
