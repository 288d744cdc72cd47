/*
 * Finds the servers in two fetches: the server list, then the version list of the selected content
 * server. A list that names one server is followed at once; otherwise the search pauses until
 * serverSelect is called with a choice. Replies come back to the NetworkManager singleton, and its
 * delegate hears of a needed choice or the final outcome, so it should be set before
 * initializeLocation.
 */
#include <utility>

#include "core/json.h"
#include "net/content_delivery.h"
#include "net/http_client.h"
#include "net/json_form.h"
#include "net/network_manager.h"

using namespace vell_network;
using Result = NetworkLocationDelegate::Result;

namespace {

// The reply goes to the singleton through a method pointer, so one function serves both lists.
// These bodies are read as plain JSON, without the sealing of the game's other replies.
void fetch(const std::string& url, void (NetworkManager::*onReply)(const HttpResponseAdvance&)) {
    const auto callback = [onReply](HttpClientAdvance&, const HttpResponseAdvance& response) {
        (NetworkManager::getInstance()->*onReply)(response);
    };
    HttpClientAdvance::getInstance()->send({.type = HttpRequestAdvance::Type::Get, .url = url, .callback = callback});
}

NetworkManager::ServerLocationData readLocation(const Json& entry) {
    return {getString(entry, "GameServer"), getString(entry, "LogServer"), getString(entry, "ContentServer")};
}

}  // namespace

void NetworkManager::initializeLocation() {
    receiveServerList(getFirstConnectServerIP() + "/cdn/cds.json");
}

void NetworkManager::serverSelect(const ServerLocationData& location) {
    setGameServer(location.gameServer);
    setLogServer(location.logServer);
    setContentServer(location.contentServer);
    receiveVersionList(getContentServer());
}

void NetworkManager::receiveServerList(const std::string& url) {
    fetch(url, &NetworkManager::onReceiveServerList);
}

void NetworkManager::receiveVersionList(const std::string& url) {
    fetch(url, &NetworkManager::onReceiveVersionList);
}

void NetworkManager::onReceiveServerList(const HttpResponseAdvance& response) {
    const Json list = Json::parse(asText(response.data));
    if (list.isObject()) {
        serverSelect(readLocation(list));
    } else if (!list.isArray()) {
        // Anything that parses to neither an object nor an array ends the search here; the HTTP
        // status is not looked at.
        tellDelegate(Result::Unreadable);
    } else if (list.size() == 1) {
        serverSelect(readLocation(list.elements().front()));
    } else {
        for (const Json& entry : list.elements()) {
            // Entries with the same name overwrite each other, so the last one stays.
            serverLocations[getString(entry, "Name")] = readLocation(entry);
        }
        tellDelegate(Result::ChooseServer);
    }
}

void NetworkManager::onReceiveVersionList(const HttpResponseAdvance& response) {
    const Json list = Json::parse(asText(response.data));
    if (!list.isObject()) return tellDelegate(Result::Unreadable);

    ContentDeliveryController& delivery = *ContentDeliveryController::getInstance();
    // Cleared before the version test, so that a refused version leaves no files from an earlier
    // list behind.
    delivery.clearDownloadList();
    // With client version 11, a list of version 12 needs an update, while 11 or lower goes on. A
    // missing version reads as 0 and passes.
    if (getInt(list, "Version") > getUserClientVersion()) return tellDelegate(Result::UpdateRequired);

    for (const Json& url : list["Urls"].elements()) {
        if (url.isString()) delivery.addDownloadList(url.asString());
    }
    tellDelegate(Result::Ready);
}

void NetworkManager::tellDelegate(Result result) const {
    if (getDelegate()) getDelegate()->onLocationResult(result);
}
