/*
 * Answers the transport's questions about version and server from the build and the settings, and
 * hands the rows of a reply, in XML or JSON form, to the parsers in `Soap`.
 */
#include "account/network_component.h"

#include <tinyxml2.h>

#include "account/records.h"
#include "core/json.h"
#include "core/settings.h"
#include "core/version.h"

int TslNetworkEssentialComponent::getUserClientVersion() const {
    return getClientVersion();
}

std::string TslNetworkEssentialComponent::getUserClientVersionName() const {
    return "v" + std::to_string(getUserClientVersion()) + getUserPlatformCompany();
}

std::string TslNetworkEssentialComponent::getFirstConnectServerIP() const {
    return settings().serverUrl;
}

bool TslNetworkEssentialComponent::parseObjectsWithXML(const tinyxml2::XMLElement* root) {
    const tinyxml2::XMLElement* objects = root->FirstChildElement("AccountObjects");
    // A reply without this element answers false, while one whose element is empty answers true.
    if (!objects) return false;

    bool allStored = true;
    for (const auto* row = objects->FirstChildElement(); row; row = row->NextSiblingElement()) {
        // `&=` does not short-circuit, so the rows after a failed one are still parsed.
        allStored &= Soap::parseAccountObject(row);
    }
    return allStored;
}

bool TslNetworkEssentialComponent::parseObjectsWithJson(const Json& objects) {
    return Soap::parseAccountObjects(objects);
}
