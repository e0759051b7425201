/*
 * Reads and writes web ports in two XML files under an installation root. The platform's setup
 * file holds the HTTP and HTTPS ports as element text under the ports element, and SAC's server
 * file holds its port as a Connector's "port" attribute. Each reader starts from `fallback` and
 * replaces it only when its callback finds the value.
 */
#include "foundation/web_ports.h"

#include <tinyxml2.h>

#include <cstdlib>

#include "base/xml_settings.h"
#include "foundation/install_layout.h"

namespace SetUp::WebPorts {

namespace {
// Relative to the installation root.
constexpr Layout::Path<char> kPlatformSetupXml = Layout::join(Layout::kSys, "\\Setup.xml");
constexpr const char* kPortsElement = "ZORPort";
constexpr const char* kHttpElement = "Nginx";
constexpr const char* kHttpsElement = "HttpsNginx";
constexpr Layout::Path<char> kSacServerXml =
    Layout::join(Layout::kSac, "\\bin\\web\\lib\\apache-tomcat-8.5.40\\conf\\server.xml");

int platformPort(const std::string& root, const char* element, int fallback) {
    int port = fallback;
    readXmlFile(root + kPlatformSetupXml, [&](const tinyxml2::XMLElement& settings) {
        const std::string text = textAt(settings, {kPortsElement, element});
        // Empty text keeps the fallback, but text that is not a number gives 0 from atoi, not the
        // fallback.
        if (!text.empty()) port = std::atoi(text.c_str());
    });
    return port;
}
}  // namespace

int platformHttp(const std::string& root, int fallback) { return platformPort(root, kHttpElement, fallback); }

int platformHttps(const std::string& root, int fallback) { return platformPort(root, kHttpsElement, fallback); }

void setPlatformHttp(const std::string& root, int port) {
    editXmlFile(root + kPlatformSetupXml, [port](tinyxml2::XMLElement& settings) {
        setTextAt(settings, {kPortsElement, kHttpElement}, std::to_string(port));
    });
}

int sac(const std::string& root, int fallback) {
    int port = fallback;
    readXmlFile(root + kSacServerXml, [&](const tinyxml2::XMLElement& server) {
        // IntAttribute returns `fallback` when the attribute is missing or not an integer.
        if (const tinyxml2::XMLElement* connector = childPath(&server, {"Service", "Connector"}))
            port = connector->IntAttribute("port", fallback);
    });
    return port;
}

void setSac(const std::string& root, int port) {
    editXmlFile(root + kSacServerXml, [port](tinyxml2::XMLElement& server) {
        // Without a Service/Connector path nothing is set.
        if (tinyxml2::XMLElement* connector = childPath(&server, {"Service", "Connector"}))
            connector->SetAttribute("port", port);
    });
}

}  // namespace SetUp::WebPorts
