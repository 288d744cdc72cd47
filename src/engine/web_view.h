#pragma once

#include "engine/node.h"

namespace engine {

class PageFetch;
class ScrollView;

/// Shows a page as scrollable text (headings, paragraphs and lists) on a paper-coloured ground of its content size.
class WebView : public Node {
public:
    /// The text is set in that TrueType font.
    explicit WebView(std::string fontPath);
    ~WebView() override;

    /// An http or https address is fetched in the background; anything else names a file, with or without "file://",
    /// by its full path or among the resources. A page that cannot be had shows a short notice.
    void load(const std::string& url);
    void reload();
    /// Called in a later frame, each time a page has been loaded; not when that failed.
    void setLoadedCallback(std::function<void()> callback) { loadedCallback_ = std::move(callback); }
    /// The page scrolls only while the filter answers true.
    void setInputFilter(std::function<bool()> filter);
    /// What is shown, one paragraph to a line.
    std::string getText() const;

    void setContentSize(Size size) override;
    void update(float dt) override;

private:
    void showPage();

    std::string fontPath_;
    std::string url_;
    std::string html_;
    std::unique_ptr<PageFetch> fetch_;
    std::function<void()> loadedCallback_;
    Node* paper_;
    ScrollView* scrollView_;
};

}  // namespace engine
