// The web ports of an installed platform and SAC, read from and written to the files their
// servers read. `root` is the installation root; a port that cannot be read is `fallback`.
#pragma once

#include <string>

namespace SetUp::WebPorts {

constexpr int kDefaultHttp = 80;
constexpr int kDefaultHttps = 443;

int platformHttp(const std::string& root, int fallback = kDefaultHttp);
int platformHttps(const std::string& root, int fallback = kDefaultHttps);
void setPlatformHttp(const std::string& root, int port);

int sac(const std::string& root, int fallback);
void setSac(const std::string& root, int port);

}  // namespace SetUp::WebPorts
