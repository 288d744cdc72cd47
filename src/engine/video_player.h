#pragma once

#include "engine/node.h"

namespace engine {

/// Stands where a phone would play a film. It decodes nothing, and reports completion in its first running frame.
class VideoPlayer : public Node {
public:
    void play(std::string fileName, bool fullScreen) {
        fileName_ = std::move(fileName);
        fullScreen_ = fullScreen;
        runAction(actions::call([this] {
            if (completionCallback_) completionCallback_();
        }));
    }
    void setCompletionCallback(std::function<void()> callback) { completionCallback_ = std::move(callback); }

    const std::string& getFileName() const { return fileName_; }
    bool isFullScreen() const { return fullScreen_; }

private:
    std::string fileName_;
    bool fullScreen_ = false;
    std::function<void()> completionCallback_;
};

}  // namespace engine
