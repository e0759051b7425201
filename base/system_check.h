// The system check script of the server builds ("BAT" 471), run in the temporary directory.
#pragma once

namespace Base {

// Writes and runs the script; true when it left no findings file ("Qx_CheckInfo.txt").
// A build without the script writes and finds nothing: true.
bool runSystemCheck();

}  // namespace Base
