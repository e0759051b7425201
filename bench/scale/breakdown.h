// Where our time goes for one payload: the wizard's timeline, and the job's primitives one by one
// on the same archive (the resource write, 7za's unpack) beside the limit a plain copy sets.
#pragma once

#include <string>
#include <vector>

#include "figures.h"

namespace Bench {

struct BreakdownInput {
    std::string label;
    int runs = 3;
    std::string image;                        // our setup.exe carrying the archive
    std::string archive;                      // that archive
    std::string payloadDir;                   // the payload folder
    std::string compareArchive, comparePack;  // the same payload packed otherwise, and how ("": none)
    Series deploy;                            // our deployment times
    // Per run, seconds after "Install Now": the installing page, the bar at each fifth, the finish page.
    std::vector<std::vector<double>> stages;
};

void printBreakdown(const BreakdownInput& input);

}  // namespace Bench
