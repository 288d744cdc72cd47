#pragma once

#include <functional>
#include <map>
#include <string>
#include <tuple>

#include "core/java_side.h"

namespace desktop {

/// The desktop's Java side: what a phone's activity would do for the game, done locally. Main thread only.
///
/// It serves the game's calls for as long as it lives, and starts the game services as a new activity does. Make it
/// once the writable directory is set and before the game launches. Every answer comes on a later frame, exactly
/// once; a method that has no meaning here (banners, vibration, the video network) does nothing. As in a Java VM, a
/// method is found by its signature too, so a call with other argument or result types gets the neutral result.
class PhoneServices : public JavaSide {
public:
    PhoneServices();
    PhoneServices(const PhoneServices&) = delete;
    PhoneServices& operator=(const PhoneServices&) = delete;
    ~PhoneServices() override;

    JavaValue call(const JavaCall& call) override;

private:
    /// What a served method does with a call whose signature is its own.
    using Body = std::function<JavaValue(const JavaCall&)>;

    /// Serves a static method of that C++ type, such as `bool(std::string)`, from which its JNI signature comes.
    template <typename Method>
    void serve(const char* classPath, const std::string& name, std::function<Method> body);
    /// Serves a method without arguments that always gives the same result.
    void answerAlways(const char* classPath, const std::string& name, const JavaValue& result);

    void serveDevice();
    void serveActivity();
    void serveFacebook();
    void serveInstagram();
    template <typename Manager>
    void serveMicroblog(const char* classPath, const std::string& network);

    /// By class path, method name and signature, as a Java VM finds a static method.
    std::map<std::tuple<std::string, std::string, std::string>, Body> methods_;
};

}  // namespace desktop
