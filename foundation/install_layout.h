// The folders under the installation root, each name spelt once. Every path here is relative to
// the root and starts with a backslash, as the recipes append it to the root; deeper paths are
// joined from these at compile time, so a folder renamed here is renamed everywhere.
#pragma once

#include <cstddef>
#include <string>

#include "foundation/agent_names.h"

namespace SetUp {
namespace Layout {

// A path joined at compile time (only constant initialisations use join). The capacity covers
// the longest path the installation writes; a longer join does not compile.
template <typename Char>
struct Path {
    static constexpr std::size_t kCapacity = 128;
    Char chars[kCapacity] = {};

    constexpr const Char* c_str() const { return chars; }
    constexpr operator const Char*() const { return chars; }

    friend std::basic_string<Char> operator+(const std::basic_string<Char>& left, const Path& right) {
        return left + right.chars;
    }
};

namespace detail {

// Past the capacity the write leaves the array, which constant evaluation refuses.
template <typename Char>
constexpr void append(Path<Char>& path, std::size_t& length, const Char* part) {
    for (; *part; ++part) path.chars[length++] = *part;
}

}  // namespace detail

// The parts one after the other, with no separator added.
template <typename... Parts>
constexpr Path<char> join(const Parts&... parts) {
    Path<char> path;
    std::size_t length = 0;
    (detail::append<char>(path, length, parts), ...);
    path.chars[length] = '\0';
    return path;
}

// The same path in UTF-16, for the wide Win32 calls (the layout is ASCII).
constexpr Path<wchar_t> widen(const Path<char>& narrow) {
    Path<wchar_t> wide;
    for (std::size_t i = 0; narrow.chars[i]; ++i) wide.chars[i] = static_cast<wchar_t>(narrow.chars[i]);
    return wide;
}

// The path with every backslash made a slash, or only its leading one: some callers have always
// spelt their paths so, and their log lines show them as they are.
constexpr Path<char> withSlashes(Path<char> path) {
    for (char& c : path.chars)
        if (c == '\\') c = '/';
    return path;
}
constexpr Path<char> withLeadingSlash(Path<char> path) {
    path.chars[0] = '/';
    return path;
}

// Folder names: the server group holds every server module; the streaming media server and the
// client have groups of their own.
inline constexpr const char* kServersGroup = "ZOR Servers";
inline constexpr const char* kStreamServersGroup = "Stream Servers";
inline constexpr const char* kClientGroup = "Client";
inline constexpr const char* kDatabaseName = "PostgreSQL9.6.13";
inline constexpr const char* kAgentName = "TendAgent";
inline constexpr const char* kAgentGuiName = "TendAgentGUI";
inline constexpr const char* kOldAgentName = "Watchdog";

inline constexpr Path<char> kServers = join("\\", kServersGroup);

inline constexpr Path<char> kDatabase = join(kServers, "\\", kDatabaseName);
inline constexpr Path<char> kDatabaseBackup = join(kDatabase, "_bak");
// The database data folder the installation proposes, and the one of old installations.
inline constexpr Path<char> kDatabaseData = join(kServers, "\\PGData");
inline constexpr Path<wchar_t> kDatabaseDataWide = widen(kDatabaseData);
inline constexpr Path<char> kLegacyDatabaseData = join(kServers, "\\PostgreSQL\\data");
inline constexpr Path<char> kDbUpgradeTool = join(kServers, "\\DBUpgradeTool");
inline constexpr Path<char> kZor = join(kServers, "\\ZOR");
inline constexpr Path<char> kSys = join(kServers, "\\SYS");
inline constexpr Path<char> kAds = join(kServers, "\\ADS");
inline constexpr Path<char> kAdsBackup = join(kServers, "\\backup");
inline constexpr Path<char> kWebService = join(kServers, "\\Web Service");
inline constexpr Path<char> kNginx = join(kWebService, "\\Nginx");
inline constexpr Path<char> kStreamingGateway = join(kServers, "\\Streaming Gateway");
inline constexpr Path<char> kSwms = join(kServers, "\\SWMS");
inline constexpr Path<char> kKps = join(kServers, "\\KPS");
inline constexpr Path<char> kThirdPlugin = join(kServers, "\\ThirdPluginServer");
inline constexpr Path<char> kZdsp = join(kServers, "\\ZDSPServer");

// The watchdog agent: its service and its GUI in two folders under one parent; old installations
// kept it in a folder of another name.
inline constexpr Path<char> kAgentParent = join(kServers, "\\", kAgentName);
inline constexpr Path<char> kAgent = join(kAgentParent, "\\", kAgentName);
inline constexpr Path<char> kAgentGui = join(kAgentParent, "\\", kAgentGuiName);
inline constexpr Path<char> kAgentGuiProgram = join(kAgentGui, "\\", kAgentGuiImage);
inline constexpr Path<char> kOldAgent = join(kServers, "\\", kOldAgentName);

inline constexpr Path<char> kOpenApi = join(kServers, "\\OpenAPI");
inline constexpr Path<char> kJre = join(kOpenApi, "\\jre");
inline constexpr Path<char> kNodeJs = join(kOpenApi, "\\nodejs");
inline constexpr Path<char> kRedis = join(kOpenApi, "\\redis");
inline constexpr Path<char> kMinio = join(kOpenApi, "\\minio");
inline constexpr Path<char> kBelvane = join(kOpenApi, "\\belvane");
inline constexpr Path<char> kOpenDataServer = join(kOpenApi, "\\OpenDataServer");
inline constexpr Path<char> kOpenApiDocument = join(kOpenApi, "\\Document");
inline constexpr Path<char> kVideoSdk = join(kOpenApi, "\\QxVideoSDK");

inline constexpr Path<char> kStorageAccess = join(kServers, "\\StorageAccessComponent");
inline constexpr Path<char> kSac = join(kStorageAccess, "\\sac");
inline constexpr Path<char> kMdb = join(kStorageAccess, "\\mdb");

inline constexpr Path<char> kClient = join("\\", kClientGroup);
inline constexpr Path<char> kStreamMedia = join("\\Stream Media Server");

}  // namespace Layout
}  // namespace SetUp
