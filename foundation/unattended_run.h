// Whether a deployment tool drives this run (silent "s"/"u", quiet "/q" or a directory): such a run
// never waits on a box or a dialog. Set once by the start-up before any road runs; read anywhere.
#pragma once

namespace SetUp {

void setUnattendedRun(bool unattended);
bool unattendedRun();

}  // namespace SetUp
