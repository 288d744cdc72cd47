/*
 * Keeps the server clock and passes the transport's questions and replies on to the game's
 * component. The clock is set by replies through setServerTime and carried forward between them by
 * updateServerTime. Each forwarding method checks for a component first, so replies may arrive
 * before setEssentialComponent is called, though their records then go nowhere. The free functions
 * at the end reach the same singleton.
 */
#include "net/network_manager.h"

#include <cstdio>
#include <optional>
#include <utility>

#include "engine/format.h"

using vell_util::DateTime;

namespace {

/// `DateTime` turns any text into some instant. A real one is a text that it gives back the same, but for zeros.
std::optional<DateTime> parseInstant(const std::string& text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    const int fields =
        std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &year, &month, &day, &hour, &minute, &second);
    const DateTime instant(text);
    // Rebuilds the text without leading zeros: "2030-01-02T03:04:05" becomes "2030-1-2T3:4:5", the
    // form that toString has to match.
    const std::string plainText = engine::format("%d-%d-%dT%d:%d:%d", year, month, day, hour, minute, second);
    // "2030-02-30T00:00:00" yields six fields too, but there is no such day, so the instant's own
    // text differs and the input is refused.
    if (fields != 6 || instant.toString() != plainText) return std::nullopt;
    return instant;
}

}  // namespace

NetworkManager::NetworkManager() : serverTime(DateTime::localNow()) {}

void NetworkManager::setServerTime(const std::string& text) {
    // A clock thrown to the end of the calendar would complete or freeze every timer, and be saved with them.
    serverTime = parseInstant(text).value_or(serverTime);
}

void NetworkManager::updateServerTime(float dt) {
    serverTimeRemainder += dt;
    if (serverTimeRemainder > 1) {
        // Subtracting keeps the fraction: two steps of 0.6 make 1.2, so the clock gains a second
        // and 0.2 stays. After one long step of 3.5 the remainder is 2.5, and later calls catch up
        // a second at a time.
        serverTimeRemainder -= 1;
        serverTime.addSeconds(1);
    }
}

void NetworkManager::setEssentialComponent(std::shared_ptr<NetworkEssentialComponent> component) {
    essentialComponent = std::move(component);
    // Comes after the assignment because the address is read through the new component. With a
    // null one the game server becomes "error".
    setGameServer(getFirstConnectServerIP());
}

int NetworkManager::getUserClientVersion() const {
    return essentialComponent ? essentialComponent->getUserClientVersion() : 0;
}

std::string NetworkManager::getUserPlatformCompany() const {
    return essentialComponent ? essentialComponent->getUserPlatformCompany() : "";
}

std::string NetworkManager::getUserClientVersionName() const {
    return essentialComponent ? essentialComponent->getUserClientVersionName() : "";
}

std::string NetworkManager::getFirstConnectServerIP() const {
    return essentialComponent ? essentialComponent->getFirstConnectServerIP() : "error";
}

void NetworkManager::runCallbackBeforeParseObjects(NetworkResult result) {
    if (essentialComponent) essentialComponent->runCallbackBeforeParseObjects(result);
}

void NetworkManager::parseObjectsWithXML(const tinyxml2::XMLElement* root) {
    // The component's answer is dropped here, as it is for JSON, so a record that could not be
    // stored does not alter the reply's result.
    if (essentialComponent) essentialComponent->parseObjectsWithXML(root);
}

void NetworkManager::parseObjectsWithJson(const Json& objects) {
    if (essentialComponent) essentialComponent->parseObjectsWithJson(objects);
}

void NetworkManager::parseResultDictionary(const ResultDictionary& dictionary) {
    if (essentialComponent) essentialComponent->parseResultDictionary(dictionary);
}

void NetworkManager::runCallbackAfterParseObjects(const NetworkCallbackParameter& parameter) {
    if (essentialComponent) essentialComponent->runCallbackAfterParseObjects(parameter);
}

namespace vell_network {

std::string getFirstServerIP() {
    return NetworkManager::getInstance()->getFirstConnectServerIP();
}

int getUserClientVersion() {
    return NetworkManager::getInstance()->getUserClientVersion();
}

std::string getUserPlatformCompany() {
    return NetworkManager::getInstance()->getUserPlatformCompany();
}

std::string getUserClientVersionName() {
    return NetworkManager::getInstance()->getUserClientVersionName();
}

// Gives the address in use, which serverSelect may have replaced; getFirstServerIP asks the
// component each time.
std::string getServerIP() {
    return NetworkManager::getInstance()->getGameServer();
}

}  // namespace vell_network
