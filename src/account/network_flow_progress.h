#pragma once

#include <functional>
#include <string>

#include "core/singleton.h"
#include "net/network_result.h"

/// Counts the waits that block the screen. While any is open, the loading scene is up and touches are locked.
class NetworkFlowProgress : public Singleton<NetworkFlowProgress> {
public:
    enum class Type {
        Blocking,
        Silent,  ///< Only counts.
    };

    /// The UI manager's operations of the same names; `app/` connects them. An empty one is skipped.
    struct UiHooks {
        std::function<void(bool locked)> setTouchLock;
        std::function<bool(const std::string& keycode)> isScene;
        std::function<void(const std::string& keycode)> pushSceneOnce;
        std::function<void(const std::string& keycode)> popSceneOnce;
    };

    void setUiHooks(UiHooks hooks) { ui_ = std::move(hooks); }

    /// Opens a wait. Pair each call with one `end`.
    void start(Type type = Type::Blocking);
    /// Closes a wait; the last one frees the screen.
    void end();
    /// Forgets the open waits and the last result code.
    void init();

    int getNetworkCount() const { return networkCount_; }
    NetworkResult getLastResultCode() const { return lastResultCode_; }
    void setLastResultCode(NetworkResult code) { lastResultCode_ = code; }

private:
    void blockScreen() const;
    void freeScreen() const;

    UiHooks ui_;
    int networkCount_ = 0;
    NetworkResult lastResultCode_ = ResultCode::kSuccess;
};
