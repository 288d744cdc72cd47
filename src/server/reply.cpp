#include "server/reply.h"

namespace server {

Json Reply::toJson(const std::string& responseTime) const {
    Json pairs = Json::array();
    for (const auto& [name, value] : dictionary) {
        pairs.push(Json::object({{"Item1", name}, {"Item2", value}}));
    }
    return Json::object({{"ResponseTime", responseTime},
                         {"ResultCode", code},
                         {"Exception", exception},
                         {"AccountObjects", Json::array(records)},
                         {"ResultDictionary", pairs}});
}

}  // namespace server
