#pragma once

#include <memory>
#include <optional>
#include <string>

namespace engine {

/// The loading of one page. It never blocks and has no thread: whoever waits for it polls it once a frame.
/// Destroying it gives the page up.
class PageFetch {
public:
    /// See `WebView::load` for the addresses.
    explicit PageFetch(const std::string& url);
    ~PageFetch();

    /// Answers whether the loading is over.
    bool poll();
    /// Once it is over: the page, or nothing if it failed.
    const std::optional<std::string>& page() const { return page_; }

private:
    struct Transfer;

    std::unique_ptr<Transfer> transfer_;
    std::optional<std::string> page_;
};

}  // namespace engine
