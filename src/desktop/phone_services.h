#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "core/java_side.h"

namespace desktop {

/// The desktop's Java side: what a phone's activity would do for the game, done locally. Main thread only.
///
/// It serves the game's calls for as long as it lives, and starts the game services as a new activity does. Make it
/// once the writable directory is set and before the game launches. Every answer comes on a later frame, exactly
/// once; a method that has no meaning here (banners, vibration, the video network) does nothing.
class PhoneServices : public JavaSide {
public:
    PhoneServices();
    PhoneServices(const PhoneServices&) = delete;
    PhoneServices& operator=(const PhoneServices&) = delete;
    ~PhoneServices() override;

    JavaValue call(const JavaCall& call) override;

private:
    /// A call's arguments by position; one that is missing or no text reads as the empty text.
    struct Texts {
        const JavaCall& call;
        std::string operator[](std::size_t index) const;
    };

    /// Serves a method with a result, or one without.
    void answer(const char* classPath, const std::string& method, std::function<JavaValue(Texts)> body);
    void perform(const char* classPath, const std::string& method, std::function<void(Texts)> body);
    void answerAlways(const char* classPath, const std::string& method, const JavaValue& result);

    void serveDevice();
    void serveActivity();
    void serveFacebook();
    void serveInstagram();
    template <typename Manager>
    void serveMicroblog(const char* classPath, const std::string& network);

    /// By class path and method name.
    std::map<std::pair<std::string, std::string>, std::function<JavaValue(Texts)>> methods_;
};

}  // namespace desktop
