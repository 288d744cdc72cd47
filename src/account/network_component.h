#pragma once

#include <string>

#include "net/network_manager.h"

/// The game's side of the transport: it names the version and the server, and files each reply's records in
/// `AccountService`. A row that cannot be filed does not stop the others.
class TslNetworkEssentialComponent : public NetworkEssentialComponent {
public:
    int getUserClientVersion() const override;
    std::string getUserPlatformCompany() const override { return ""; }
    std::string getUserClientVersionName() const override;
    /// The `serverUrl` setting.
    std::string getFirstConnectServerIP() const override;

    void runCallbackBeforeParseObjects(NetworkResult) override {}
    bool parseObjectsWithXML(const tinyxml2::XMLElement* root) override;
    bool parseObjectsWithJson(const Json& objects) override;
    void parseResultDictionary(const ResultDictionary&) override {}
    void runCallbackAfterParseObjects(const NetworkCallbackParameter&) override {}
};
