/*
 * Fetches a page and lays out its paragraphs as labels in a vertical scroll view. load() starts a
 * fetch and schedules update(), which polls it once a frame; when it is over, the HTML is kept and
 * showPage() builds the labels from it. A change of size runs showPage() again on the kept HTML,
 * so the text wraps anew without another fetch.
 */
#include "engine/web_view.h"

#include <algorithm>

#include "engine/label.h"
#include "engine/scroll_view.h"
#include "engine/web/html_text.h"
#include "engine/web/page_fetch.h"

namespace engine {
namespace {

constexpr Color4B kPaperColor{255, 252, 245};
constexpr float kMarginPoints = 18;
constexpr char kFailurePage[] = "<p>This page cannot be shown right now.</p>";

struct ParagraphStyle {
    float fontSize = 0;
    Color4B color;
    float spaceAbove = 0;
    float indent = 0;
};

ParagraphStyle styleOf(Paragraph::Kind kind) {
    constexpr Color4B kInk{84, 68, 58};
    constexpr Color4B kAccent{176, 96, 40};
    switch (kind) {
        case Paragraph::Kind::Title: return {28, kAccent, 18};
        case Paragraph::Kind::Heading: return {23, kAccent, 18};
        case Paragraph::Kind::ListItem: return {19, kInk, 6, 20};
        default: return {19, kInk, 8};
    }
}

/// Hangs the text from `topLeft`, and answers its height.
float addText(Node& page, const std::string& text, const std::string& fontPath, const ParagraphStyle& style,
              Vec2 topLeft, float width) {
    Label* label = Label::create(text, fontPath, style.fontSize);
    if (!label) return 0;
    label->setDimensions({width, 0});
    label->setTextColor(style.color);
    label->setAnchorPoint({0, 1});
    label->setPosition(topLeft);
    page.addChild(label);
    return label->getContentSize().height;
}

}  // namespace

WebView::WebView(std::string fontPath)
    : fontPath_(std::move(fontPath)), paper_(make<ColorLayer>(kPaperColor, Size{})), scrollView_(make<ScrollView>()) {
    setAnchorPoint({0.5f, 0.5f});
    addChild(paper_);
    addChild(scrollView_);
    scrollView_->setViewSize({});
    scrollView_->setDirection(ScrollDirection::Vertical);
    scrollView_->listenToTouches();
    // Opacity reaches the labels only if each node above them cascades it; showPage() sets the
    // same flag on every page it makes.
    for (Node* node : std::initializer_list<Node*>{this, scrollView_, scrollView_->getContainer()}) {
        node->setCascadeOpacity(true);
    }
}

// Stands here because the header only declares PageFetch, and unique_ptr needs the complete type
// to delete it.
WebView::~WebView() = default;

void WebView::load(const std::string& url) {
    url_ = url;
    reload();
}

void WebView::reload() {
    // Replacing the fetch gives up one that is still running. The old page stays on show until the
    // new fetch is over.
    fetch_ = std::make_unique<PageFetch>(url_);
    scheduleUpdate();
}

void WebView::setInputFilter(std::function<bool()> filter) {
    scrollView_->setInputFilter(std::move(filter));
}

void WebView::update(float) {
    if (!fetch_ || !fetch_->poll()) return;
    unscheduleUpdate();
    // fetch_ is emptied and the update unscheduled before the callback runs, so a callback that
    // calls load() keeps its new fetch and its schedule.
    const auto finished = std::move(fetch_);
    html_ = finished->page().value_or(kFailurePage);
    showPage();
    if (finished->page() && loadedCallback_) loadedCallback_();
}

std::string WebView::getText() const {
    std::string text;
    for (const Paragraph& paragraph : readParagraphs(html_)) text += paragraph.text + "\n";
    return text;
}

void WebView::setContentSize(Size size) {
    Node::setContentSize(size);
    paper_->setContentSize(size);
    scrollView_->setViewSize(size);
    showPage();
}

void WebView::showPage() {
    // The page grows downward from its top, and is hung from the container's top once its height is known.
    Node* page = make<Node>();
    page->setCascadeOpacity(true);
    const Size view = getContentSize();
    float depth = kMarginPoints;
    for (const auto& [kind, text] : readParagraphs(html_)) {
        const ParagraphStyle style = styleOf(kind);
        // The first paragraph gets no space above it. If a title at -18 is 40 high, depth becomes
        // 58, and plain text after it starts 8 lower, at -66.
        if (page->getChildCount() > 0) depth += style.spaceAbove;
        // The bullet's height is ignored, so the item's text starts level with it, at 18 + 20 = 38
        // from the left.
        if (kind == Paragraph::Kind::ListItem) addText(*page, "•", fontPath_, style, {kMarginPoints, -depth}, 0);
        const float left = kMarginPoints + style.indent;
        depth += addText(*page, text, fontPath_, style, {left, -depth}, view.width - left - kMarginPoints);
    }
    // A page shorter than the view takes the view's height, so that it still begins at the top.
    const float height = std::max(depth + kMarginPoints, view.height);
    page->setPositionY(height);
    scrollView_->getContainer()->removeAllChildren();
    scrollView_->getContainer()->addChild(page);
    scrollView_->setContentSize({view.width, height});
    scrollView_->stopFling();
    // Each rebuild returns to this offset, one caused by a resize too; the reading position is not
    // kept.
    scrollView_->setContentOffset(scrollView_->getMinOffset());
}

}  // namespace engine
