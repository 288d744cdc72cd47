#include "core/singleton.h"

#include <vector>

namespace {

/// In the order in which their constructors finished, so that each comes after those it was built from.
std::vector<SingletonBase*>& livingSingletons() {
    // Never destroyed: singletons last to the end of the process, and so must the list that holds them.
    static auto& singletons = *new std::vector<SingletonBase*>;
    return singletons;
}

}  // namespace

SingletonBase::~SingletonBase() {
    std::erase(livingSingletons(), this);
}

void SingletonBase::enlist(SingletonBase* instance) {
    livingSingletons().push_back(instance);
}

void destroyAllSingletons() {
    while (!livingSingletons().empty()) delete livingSingletons().back();
}
