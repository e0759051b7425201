// Started from the programs list, "uninstall.exe" runs from the product data folder it is about to
// remove, and Windows deletes neither a running program's file nor the folder that holds it (nor a
// folder that is a process's current directory). Like other uninstallers it therefore hands the
// run over to a copy of itself in a fresh folder under the temporary folder: the original starts
// the copy and ends at once; the copy waits for the original's end before it does anything, so
// the product data folder can go.
#pragma once

#include <string>

// True when this process handed the run over to its temporary copy and must end now (with
// kExitSuccess). False when the run goes on here: it is not the uninstaller in its product data
// folder, it is the copy already, or the copy could not be started (then the run goes on as ever).
bool handOverToTemporaryCopy(const std::wstring& commandLine);
