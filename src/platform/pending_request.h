#pragma once

#include <functional>

/// Calls a callback that may be empty. It runs a copy, so the callback may replace its own stored self.
template <typename Callback, typename... Arguments>
void callIfSet(Callback callback, const Arguments&... arguments) {
    if (callback) callback(arguments...);
}

/// The callback of the one request of a kind that is waiting for the Java side. Main thread only.
template <typename... Result>
class PendingRequest {
public:
    using Callback = std::function<void(Result...)>;

    bool isPending() const { return static_cast<bool>(callback_); }

    /// Stores the callback and answers true, or gives it the busy result at once when another one is waiting.
    bool begin(Callback callback, Result... busyResult) {
        if (isPending()) {
            callIfSet(callback, busyResult...);
            return false;
        }
        callback_ = std::move(callback);
        return true;
    }

    /// Answers the waiting request, if any. A new request made from inside its callback still finds this one busy.
    void finish(Result... result) {
        callIfSet(callback_, result...);
        callback_ = nullptr;
    }

private:
    Callback callback_;
};
