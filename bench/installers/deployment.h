// What an installer measured must leave on the benchmark machine, and how the machine is put back
// before each run. The language pack's: the payload's client translation folders in the recorded
// per-user client (tools/seed-client.sh).
#pragma once

#include <string>
#include <vector>

namespace Bench {

class Deployment {
public:
    virtual ~Deployment() = default;
    // Puts the machine back as it was before the first run; false when it could not be.
    virtual bool reset() const = 0;
    // Empty when every file is in place, else the run's failure ("failed: ...").
    virtual std::string shortfall() const = 0;
};

class ClientDeployment : public Deployment {
public:
    // payloadDir: payload/Language; clientLocation: the per-user client's recorded install location.
    ClientDeployment(std::string payloadDir, std::string clientLocation);

    // Every file the client must hold afterwards (full paths); empty when the payload cannot be read.
    const std::vector<std::string>& expectedFiles() const { return expected_; }
    // How many of the expected files are missing.
    size_t missingFiles() const;
    std::string shortfall() const override;
    // Puts the client folder back as recorded before a run: "Client" present and empty.
    bool reset() const override;

private:
    std::string clientLocation_;
    std::vector<std::string> expected_;
};

// The install location of the client's Uninstall record, machine-wide (the 32-bit view, where the
// suite writes it) or per user; empty when there is none.
std::string recordedClientLocation(bool machineWide);
inline std::string recordedUserClientLocation() { return recordedClientLocation(false); }

}  // namespace Bench
