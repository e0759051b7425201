// Where our time goes for one payload: the wizard's timeline, and the job's primitives one by one
// on the same archive (the resource write, 7za's unpack) beside the limit a plain copy sets.
#pragma once

#include <string>
#include <vector>

#include "figures.h"

namespace Bench {

// image: our setup.exe carrying the archive; deploy: our deployment times; stages: per run, the
// seconds after "Install Now" of the installing page, the bar at each fifth, the finish page.
void printBreakdown(const std::string& label, int runs, const std::string& image, const std::string& archive,
                    const std::string& payloadDir, const Series& deploy, const std::vector<std::vector<double>>& stages);

}  // namespace Bench
