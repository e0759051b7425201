// What a recipe may ask of the job that runs it. The engine answers (engine/job_control.cpp):
// recipes never include the engine, which builds and runs them.
#pragma once

#include <string>

namespace SetUp::Job {

// Stops the job with a text for the user; the job is then rolled back.
void abort(const std::wstring& message);
// Whether the job has been cancelled or aborted.
bool cancelled();
// True when `folder` held files before this installation: only what the job created there was
// removed, and the folder stays.
bool removeCreatedIn(const std::string& folder);
// The installation root of the job.
std::string installRoot();

}  // namespace SetUp::Job
