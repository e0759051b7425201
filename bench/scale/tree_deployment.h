// The deployment of a synthetic payload: every file of the payload folder, byte for byte as long,
// under the folder an installer put it in. The machine is put back between runs from a snapshot
// of the folders installers write to (the one the rollback tests compare).
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "deployment.h"

namespace Bench {

class TreeDeployment : public Deployment {
public:
    // payloadDir: the generated payload; root(): where the installer measured put it (asked after
    // each run: ours reads its Uninstall record). The machine as it is now is the state to keep.
    TreeDeployment(const std::string& payloadDir, std::function<std::string()> root);

    size_t files() const { return files_.size(); }
    uint64_t bytes() const { return bytes_; }

    std::string shortfall() const override;
    // Removes every file, folder and Uninstall record that the snapshot did not hold.
    bool reset() const override;
    // What the machine shows that it did not when this was made, one entry a line ("" when nothing).
    std::string residue() const;

private:
    struct File {
        std::string relative;
        uint64_t bytes;
    };
    std::vector<File> files_;
    uint64_t bytes_ = 0;
    std::function<std::string()> root_;
    std::set<std::string> before_;
};

// The folders the snapshot covers (those of the rollback tests).
const std::vector<std::string>& watchedFolders();

}  // namespace Bench
