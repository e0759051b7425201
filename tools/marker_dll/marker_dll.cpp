// A library that leaves its marker (tools/test_marker.h) when it is loaded: the end-to-end tests
// plant it under the names of system libraries ("dbghelp.dll") where a search might find it.
#include <windows.h>

#include "../test_marker.h"

BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) leaveTestMarker(module);
    return TRUE;
}
