#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Notes that a resource was asked for in vain. `kind` is one word: "picture", "sound", "skeleton", "animation",
/// "particle", "layout", "text", "font". Any thread may call it.
void reportMissing(std::string_view kind, std::string_view name);

/// Everything reported so far as "kind:name", sorted, each once.
std::vector<std::string> missingResources();

void forgetMissingResources();

}  // namespace engine
