#pragma once

#include <string>
#include <vector>

#include "nodes/text_advance.h"
#include "nodes/vell_node.h"

struct TalkTextPage {
    VellNode* node = nullptr;
    engine::Size size;
    std::vector<TextAdvance*> lines;
};

/// Text with markup, laid out in lines and pages. A tag such as <color_red> colours the letters after it, and
/// <return> or a line feed ends the line. Lines wrap between any two letters, not between words.
///
/// Letters start hidden: `setVisibleToLength(getLabelLength())` shows them all.
class TalkTextLabel : public VellNode {
public:
    /// A line width or page height of 0 is no limit. Null when no label can be made in that font size.
    static TalkTextLabel* create(const std::string& text, float fontSize, float lineHeight, float lineWidth,
                                 float pageHeight);
    bool init(const std::string& text, float fontSize, float lineHeight, float lineWidth, float pageHeight);

    /// Starts again, in the default colour.
    void setString(const std::string& text);
    /// Goes on where the text ended, in the colour that it had there.
    void addString(const std::string& text) { parseString(text); }

    /// Holds for the text that is laid out from now on.
    void setLimits(float lineWidth, float pageHeight) {
        lineWidth_ = lineWidth;
        pageHeight_ = pageHeight;
    }

    /// The number of letters and the size of the page in view; zero past the last page.
    int getLabelLength() const;
    engine::Size getTextSize() const;
    /// Shows the first letters of the page in view, and hides none.
    void setVisibleToLength(int length);

    bool hasNextViewPage() const { return viewPage_ + 1 < pages_.size(); }
    /// From the first call on, only the page in view is visible.
    void moveNextViewPage();
    const std::vector<TalkTextPage>& getPages() const { return pages_; }

    /// The anchor point refers to each page's block of lines.
    void setAnchorPoint(engine::Vec2 anchorPoint) override;
    /// Multiplies the opacity of every letter, and leaves the node's own alone.
    void setOpacity(uint8_t opacity) override;

    // The steps of the layout. All of them work at the end of the last page.

    void parseString(const std::string& text);
    /// Obeys a tag, given with its brackets. An unknown one changes nothing.
    void changeLabelState(const std::string& tag);
    void setLabelColor(engine::Color3B color) { color_ = color; }
    /// Adds a letter in the current colour.
    void createLabel(const std::string& letter);
    /// Adds a letter that keeps its own colours.
    void createImoticon(const std::string& letter) { addLetter(letter); }
    /// Answers the letter's node, or null when it has none.
    Node* addLetter(const std::string& letter);
    /// Ends the line, and the page too when it is full.
    void setReturn();
    void setNextPage();
    void addNextLine();
    void updatePageWidth(float width);
    void applyAnchor();

private:
    TextAdvance* createLine() const;

    engine::Color3B color_;
    float fontSize_ = 0;
    float lineHeight_ = 0;
    float lineWidth_ = 0;
    float pageHeight_ = 0;
    size_t viewPage_ = 0;
    std::vector<TalkTextPage> pages_;
};
