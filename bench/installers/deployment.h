// The deployment every installer measured must produce on the benchmark machine: the payload's
// client translation folders in the recorded per-user client (tools/seed-client.sh).
#pragma once

#include <string>
#include <vector>

namespace Bench {

class ClientDeployment {
public:
    // payloadDir: payload/Language; clientLocation: the per-user client's recorded install location.
    ClientDeployment(std::string payloadDir, std::string clientLocation);

    // Every file the client must hold afterwards (full paths); empty when the payload cannot be read.
    const std::vector<std::string>& expectedFiles() const { return expected_; }
    // How many of the expected files are missing.
    size_t missingFiles() const;
    // Puts the client folder back as recorded before a run: "Client" present and empty.
    bool reset() const;

private:
    std::string clientLocation_;
    std::vector<std::string> expected_;
};

// The install location of the per-user client's Uninstall record; empty when there is none.
std::string recordedUserClientLocation();

}  // namespace Bench
