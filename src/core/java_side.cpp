/*
 * Forwards calls to the borrowed host and checks the type of what comes back, so that std::get in
 * the header's templates finds the alternative it asks for.
 */
#include "core/java_side.h"

#include <array>

namespace {

// In the order of JavaValue's alternatives.
constexpr std::array kTypeCodes{"V", "Z", "I", "J", "Ljava/lang/String;"};

JavaSide* currentSide = nullptr;

}  // namespace

// A bool argument with a long result gives "(Z)J".
std::string JavaCall::signature() const {
    std::string text = "(";
    for (const JavaValue& argument : arguments) {
        text += kTypeCodes[argument.index()];
    }
    return text + ")" + kTypeCodes[neutralResult.index()];
}

void setJavaSide(JavaSide* side) {
    currentSide = side;
}

JavaValue callJavaSide(const JavaCall& call) {
    if (currentSide == nullptr) {
        return call.neutralResult;
    }
    const JavaValue result = currentSide->call(call);
    return result.index() == call.neutralResult.index() ? result : call.neutralResult;
}
