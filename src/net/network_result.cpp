/*
 * Finds a name's first value; the static empty text keeps the returned reference valid.
 */
#include "net/network_result.h"

const std::string& NetworkCallbackParameter::findDictionaryFirst(const std::string& name) const {
    static const std::string kNothing;
    const auto [first, last] = resultDictionary.equal_range(name);
    return first != last ? first->second : kNothing;
}
