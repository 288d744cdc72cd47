#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/date_time.h"
#include "core/json.h"
#include "core/property.h"
#include "core/singleton.h"
#include "net/http_message.h"
#include "net/network_result.h"

namespace tinyxml2 {
class XMLElement;
}

/// What the transport asks of the game, and where it leaves the contents of each reply.
class NetworkEssentialComponent {
public:
    virtual ~NetworkEssentialComponent() = default;

    virtual int getUserClientVersion() const = 0;
    virtual std::string getUserPlatformCompany() const = 0;
    virtual std::string getUserClientVersionName() const = 0;
    virtual std::string getFirstConnectServerIP() const = 0;

    // Called in this order for a reply, with one of the two forms of parsing. An unreadable reply gets only the last.
    virtual void runCallbackBeforeParseObjects(NetworkResult result) = 0;
    /// Given the reply's root element. Answers whether every record was stored.
    virtual bool parseObjectsWithXML(const tinyxml2::XMLElement* root) = 0;
    /// Given the reply's "AccountObjects", whatever its kind. Answers whether every record was stored.
    virtual bool parseObjectsWithJson(const Json& objects) = 0;
    virtual void parseResultDictionary(const ResultDictionary& dictionary) = 0;
    virtual void runCallbackAfterParseObjects(const NetworkCallbackParameter& parameter) = 0;
};

/// Hears how the search for the servers went.
class NetworkLocationDelegate {
public:
    enum class Result {
        Ready,           ///< `ContentDeliveryController` holds the files to fetch.
        UpdateRequired,  ///< The content is for a newer game.
        Unreadable,      ///< The server list or the version list could not be read.
        ChooseServer,    ///< Pick one of `getServerLocations` and pass it to `serverSelect`.
    };

    virtual ~NetworkLocationDelegate() = default;
    virtual void onLocationResult(Result result) = 0;
};

/// What every server exchange shares: the addresses, the game's hooks, and the server clock, which is the game's "now".
class NetworkManager : public Singleton<NetworkManager> {
public:
    struct ServerLocationData {
        std::string gameServer;
        std::string logServer;
        std::string contentServer;  ///< The address of its version list.
    };

    NetworkManager();

    /// Starts at the device's local time, moves with the logic steps, and is set by every readable reply.
    vell_util::DateTime getServerTime() const { return serverTime; }
    /// Takes "2030-1-2T3:4:5". A text that is no valid date leaves the clock as it is.
    void setServerTime(const std::string& text);
    /// Counts one logic step of `dt` seconds. The clock gains whole seconds, and at most one for each call.
    void updateServerTime(float dt);

    PROPERTY(NetworkResult, LastResult);
    PROPERTY(NetworkLocationDelegate*, Delegate);
    PROPERTY(std::string, GameServer);
    PROPERTY(std::string, LogServer);
    PROPERTY(std::string, ContentServer);

    /// Also takes the game server's address from it.
    void setEssentialComponent(std::shared_ptr<NetworkEssentialComponent> component);

    // These forward to the component. Without one they do nothing, and answer 0, "", "" and "error".
    int getUserClientVersion() const;
    std::string getUserPlatformCompany() const;
    std::string getUserClientVersionName() const;
    std::string getFirstConnectServerIP() const;
    void runCallbackBeforeParseObjects(NetworkResult result);
    void parseObjectsWithXML(const tinyxml2::XMLElement* root);
    void parseObjectsWithJson(const Json& objects);
    void parseResultDictionary(const ResultDictionary& dictionary);
    void runCallbackAfterParseObjects(const NetworkCallbackParameter& parameter);

    /// Asks the first server for the list of servers, then the chosen content server for the list of its files, and
    /// tells the delegate. The game has a fixed address and does without this step.
    void initializeLocation();
    void serverSelect(const ServerLocationData& location);
    const std::map<std::string, ServerLocationData>& getServerLocations() const { return serverLocations; }

private:
    void receiveServerList(const std::string& url);
    void receiveVersionList(const std::string& url);
    void onReceiveServerList(const vell_network::HttpResponseAdvance& response);
    void onReceiveVersionList(const vell_network::HttpResponseAdvance& response);
    void tellDelegate(NetworkLocationDelegate::Result result) const;

    vell_util::DateTime serverTime;
    float serverTimeRemainder = 0;  ///< Seconds of steps that have not made a whole second yet.
    std::shared_ptr<NetworkEssentialComponent> essentialComponent;
    std::map<std::string, ServerLocationData> serverLocations;
};

namespace vell_network {

std::string getFirstServerIP();
int getUserClientVersion();
std::string getUserPlatformCompany();
std::string getUserClientVersionName();
std::string getServerIP();

}  // namespace vell_network
