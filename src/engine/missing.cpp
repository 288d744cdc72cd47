/*
 * Keeps one process-wide set of "kind:name" strings behind a mutex. Being a set, it takes a
 * repeated report as one entry, and readers get a copy made under the lock.
 */
#include "engine/missing.h"

#include <mutex>
#include <set>

namespace engine {
namespace {

std::mutex entriesLock;
std::set<std::string> entries;

}  // namespace

void reportMissing(std::string_view kind, std::string_view name) {
    const std::lock_guard lock(entriesLock);
    entries.insert(std::string(kind).append(":").append(name));
}

std::vector<std::string> missingResources() {
    const std::lock_guard lock(entriesLock);
    return {entries.begin(), entries.end()};
}

void forgetMissingResources() {
    const std::lock_guard lock(entriesLock);
    entries.clear();
}

}  // namespace engine
