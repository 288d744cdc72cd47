#pragma once

#include <string>
#include <vector>

namespace engine {

/// The services of the machine around the game. This base serves runs without a window and touches nothing outside
/// the process; the window replaces it with the desktop's own.
class Host {
public:
    virtual ~Host() = default;

    virtual std::string clipboardText() { return clipboard_; }
    virtual void setClipboardText(const std::string& text) { clipboard_ = text; }

    /// Shows an http, https, mailto, file or asset address in the player's browser. False for any other, and on
    /// failure.
    bool openUrl(const std::string& url);
    /// What a run without a window would have opened.
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }

protected:
    virtual bool launchBrowser(const std::string& url);

private:
    std::string clipboard_;
    std::vector<std::string> openedUrls_;
};

}  // namespace engine
