#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

/// An argument or result of a Java method: void, boolean, int, long or String.
using JavaValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, std::string>;

/// One call of a static Java method.
struct JavaCall {
    /// Slash-separated, such as "ostrav/Platform".
    std::string classPath;
    std::string method;
    std::vector<JavaValue> arguments;
    /// What the caller gets when there is no such method. Its type is the method's result type.
    JavaValue neutralResult;

    /// In JNI notation, such as "(Ljava/lang/String;I)V".
    std::string signature() const;
};

/// Whatever hosts the game and supplies the phone's services: a Java VM, or the desktop's stand-ins.
class JavaSide {
public:
    virtual ~JavaSide() = default;

    /// Answers the method's result, or the call's neutral result when the method is missing or fails.
    virtual JavaValue call(const JavaCall& call) = 0;
};

/// Borrows the host until it is replaced. With none, every call gives 0, false or the empty text.
void setJavaSide(JavaSide* side);

/// The result always has the type of the call's neutral result.
JavaValue callJavaSide(const JavaCall& call);

// The types of the arguments and of the result select the Java overload.

template <typename Result, typename... Arguments>
Result callJniMethod(const std::string& classPath, const std::string& method, const Arguments&... arguments) {
    return std::get<Result>(callJavaSide({classPath, method, {JavaValue(arguments)...}, Result()}));
}

void callJniVoidMethod(const std::string& classPath, const std::string& method, const auto&... arguments) {
    callJniMethod<std::monostate>(classPath, method, arguments...);
}

bool callJniBoolMethod(const std::string& classPath, const std::string& method, const auto&... arguments) {
    return callJniMethod<bool>(classPath, method, arguments...);
}

int callJniIntMethod(const std::string& classPath, const std::string& method, const auto&... arguments) {
    return callJniMethod<std::int32_t>(classPath, method, arguments...);
}

std::int64_t callJniLongMethod(const std::string& classPath, const std::string& method, const auto&... arguments) {
    return callJniMethod<std::int64_t>(classPath, method, arguments...);
}

std::string callJniStringMethod(const std::string& classPath, const std::string& method, const auto&... arguments) {
    return callJniMethod<std::string>(classPath, method, arguments...);
}
