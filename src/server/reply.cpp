/*
 * Turns a reply into the JSON object that the server sends. A dictionary entry a with value b
 * becomes {"Item1": a, "Item2": b}; an empty dictionary becomes an empty array.
 */
#include "server/reply.h"

namespace server {

Json Reply::toJson(const std::string& responseTime) && {
    Json pairs = Json::array();
    for (const auto& [name, value] : dictionary) {
        pairs.push(Json::object({{"Item1", name}, {"Item2", value}}));
    }
    return Json::object({{"ResponseTime", responseTime},
                         {"ResultCode", code},
                         {"Exception", exception},
                         {"AccountObjects", Json::array(std::move(records))},
                         {"ResultDictionary", pairs}});
}

}  // namespace server
