/*
 * Lays out marked-up text letter by letter in lines and pages. parseString cuts the text into
 * tokens: a tag changes the colour or ends the line, and any other token is appended to the last
 * line of the last page. These steps need a page with a line to exist, which setString provides
 * before it parses. Viewing is separate from layout: viewPage_ selects the page that is measured
 * and revealed, while text goes on being added at the end.
 */
#include "nodes/talk_text_label.h"

#include <algorithm>

#include "core/text.h"
#include "nodes/markup_colors.h"
#include "nodes/utf8_measures.h"

namespace {

/// The bytes of the tag or letter that the text starts with. A "<" that is never closed is a letter.
size_t tokenLength(std::string_view text) {
    if (const size_t close = text.starts_with('<') ? text.find('>') : text.npos; close != text.npos) return close + 1;
    // At least 1, so that parseString always moves on, and at most what is left, in case a
    // letter's bytes are cut short. The text must not be empty.
    return std::clamp<size_t>(getLength(text.front()), 1, text.size());
}

bool isTag(std::string_view token) {
    return token.starts_with('<') && token.ends_with('>');
}

/// "< Color_Red , bold>" is named "color_red".
std::string tagName(const std::string& tag) {
    std::vector<std::string> parts;
    // The caller has checked isTag, so there are two brackets at least and size() - 2 cannot wrap
    // round.
    vell_util::split(tag.substr(1, tag.size() - 2), ',', parts);
    if (parts.empty()) return {};
    vell_util::make_lower(parts.front());
    return parts.front();
}

}  // namespace

TalkTextLabel* TalkTextLabel::create(const std::string& text, float fontSize, float lineHeight, float lineWidth,
                                     float pageHeight) {
    return engine::create<TalkTextLabel>(text, fontSize, lineHeight, lineWidth, pageHeight);
}

bool TalkTextLabel::init(const std::string& text, float fontSize, float lineHeight, float lineWidth, float pageHeight) {
    fontSize_ = fontSize;
    lineHeight_ = lineHeight;
    lineWidth_ = lineWidth;
    pageHeight_ = pageHeight;
    // One trial line tells whether the font serves, so that no later line needs a test.
    if (!VellNode::init() || !createLine()) return false;
    setString(text);
    return true;
}

void TalkTextLabel::setString(const std::string& text) {
    // The pages hold plain pointers to child nodes, so they have to be emptied together with the
    // children.
    pages_.clear();
    removeAllChildren();
    color_ = kDefaultMarkupColor;
    viewPage_ = 0;
    setNextPage();
    parseString(text);
}

int TalkTextLabel::getLabelLength() const {
    if (viewPage_ >= pages_.size()) return 0;
    int length = 0;
    for (const TextAdvance* line : pages_[viewPage_].lines) length += line->getLetterCount();
    return length;
}

engine::Size TalkTextLabel::getTextSize() const {
    return viewPage_ < pages_.size() ? pages_[viewPage_].size : engine::Size{};
}

void TalkTextLabel::setVisibleToLength(int length) {
    if (viewPage_ >= pages_.size()) return;
    for (TextAdvance* line : pages_[viewPage_].lines) {
        // The length runs down across the lines: with lines of 5 and 4 letters, 7 shows the first
        // line and 2 letters of the second.
        for (int index = 0; index < line->getLetterCount() && length > 0; ++index, --length) {
            line->getLetter(index)->setOpacity(255);
        }
    }
}

// Stepping beyond the last page hides them all.
void TalkTextLabel::moveNextViewPage() {
    ++viewPage_;
    for (size_t index = 0; index < pages_.size(); ++index) pages_[index].node->setVisible(index == viewPage_);
}

void TalkTextLabel::setAnchorPoint(engine::Vec2 anchorPoint) {
    VellNode::setAnchorPoint(anchorPoint);
    applyAnchor();
}

// Hidden letters stay hidden, because a line multiplies the opacity of its letters and theirs is
// 0.
void TalkTextLabel::setOpacity(uint8_t opacity) {
    for (const TalkTextPage& page : pages_) {
        for (TextAdvance* line : page.lines) line->setOpacity(opacity);
    }
}

void TalkTextLabel::parseString(const std::string& text) {
    // A line feed becomes a tag, so both spellings of a line's end take the same path.
    const std::string marked = vell_util::replaceString(text, "\n", "<return>");
    for (std::string_view rest = marked; !rest.empty();) {
        const std::string token(rest.substr(0, tokenLength(rest)));
        if (isTag(token)) {
            changeLabelState(token);
        } else {
            createLabel(token);
        }
        rest.remove_prefix(token.size());
    }
    // Page sizes are final only now, and the position of a page depends on its size.
    applyAnchor();
}

void TalkTextLabel::changeLabelState(const std::string& tag) {
    if (!isTag(tag)) return;
    const std::string name = tagName(tag);
    if (name == "return") setReturn();
    if (const auto color = findMarkupColor(name)) setLabelColor(*color);
}

void TalkTextLabel::createLabel(const std::string& letter) {
    if (Node* node = addLetter(letter)) node->setColor(color_);
}

// The only way to learn the new width is to append the letter and measure. If the line has become
// too wide, its old text is put back and the letter is tried on a new line.
engine::Node* TalkTextLabel::addLetter(const std::string& letter) {
    TextAdvance* line = pages_.back().lines.back();
    const std::string kept = line->getString();
    line->addString(letter);
    const float width = line->getContentSize().width;
    // A letter too wide for an empty line would fit no other line either.
    if (lineWidth_ != 0 && width > lineWidth_ && !kept.empty()) {
        line->setString(kept);
        setReturn();
        // The new line is empty, so the second try is accepted at any width and the recursion goes
        // no deeper.
        return addLetter(letter);
    }
    Node* node = line->getLastLetter();
    if (node) node->setOpacity(0);
    updatePageWidth(width);
    return node;
}

void TalkTextLabel::setReturn() {
    // Asks whether one more line would fit. With a page height of 100 and lines of 30, a page
    // takes three lines, as 90 + 30 exceeds 100. An exact fit is allowed, and a page has one line
    // even if that is too tall.
    const bool pageIsFull = pageHeight_ != 0 && pageHeight_ < pages_.back().size.height + lineHeight_;
    if (pageIsFull) return setNextPage();
    addNextLine();
}

void TalkTextLabel::setNextPage() {
    pages_.push_back({.node = VellNode::create()});
    addChild(pages_.back().node);
    addNextLine();
}

void TalkTextLabel::addNextLine() {
    TalkTextPage& page = pages_.back();
    TextAdvance* line = createLine();
    // Lines hang down from the page's origin: at a height of 30 they lie at 0, -30 and -60. The
    // page's height must therefore grow only after the line is placed.
    line->setPosition(0, -page.size.height);
    // Needed for letters to keep their own colour, and for setOpacity to work on single letters.
    line->setUseLetterColor(true);
    page.node->addChild(line);
    page.lines.push_back(line);
    page.size.height += lineHeight_;
}

void TalkTextLabel::updatePageWidth(float width) {
    pages_.back().size.width = std::max(pages_.back().size.width, width);
}

void TalkTextLabel::applyAnchor() {
    const engine::Vec2 anchor = getAnchorPoint();
    for (const TalkTextPage& page : pages_) {
        // For a page of 200 by 90 and an anchor of (0.5, 0.5) this gives (-100, 45), so the lines
        // run from 45 down to -45 around the node.
        page.node->setPosition(-page.size.width * anchor.x, page.size.height * (1 - anchor.y));
    }
}

TextAdvance* TalkTextLabel::createLine() const {
    return TextAdvance::create(
        "", {.fontSize = static_cast<int>(fontSize_), .anchor = Anchor::LeftTop, .horizontal = engine::HAlign::Left});
}
