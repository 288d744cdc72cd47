/*
 * Turns loose HTML into a flat list of paragraphs in one forward pass, without building a tree.
 * The reader keeps the unread rest of the page as a view and consumes it from the front: a
 * comment, a tag, an entity or one plain byte at a time. Text gathers in the current paragraph
 * until a block tag, opening or closing, or the end of the input pushes it to the result.
 */
#include "engine/web/html_text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <set>

#include "engine/text/utf8.h"

namespace engine {
namespace {

using Kind = Paragraph::Kind;

// Counts the ampersand and the semicolon, so a name has at most eight characters, and a lone "&"
// is not paired with a distant semicolon.
constexpr size_t kLongestEntity = 10;

const std::map<std::string_view, Kind> kBlockTags{
    {"h1", Kind::Title}, {"h2", Kind::Heading}, {"h3", Kind::Heading}, {"h4", Kind::Heading}, {"li", Kind::ListItem},
    {"p", Kind::Text},   {"div", Kind::Text},   {"ul", Kind::Text},    {"ol", Kind::Text},    {"tr", Kind::Text},
    {"hr", Kind::Text},  {"dt", Kind::Text},    {"dd", Kind::Text},    {"footer", Kind::Text}};
const std::set<std::string_view> kHiddenTags{"title", "script", "style", "svg"};
const std::map<std::string_view, char32_t> kEntities{
    {"amp", U'&'},   {"lt", U'<'},    {"gt", U'>'},     {"quot", U'"'},  {"apos", U'\''}, {"nbsp", U'\u00A0'},
    {"copy", U'©'},  {"ndash", U'–'}, {"mdash", U'—'},  {"lsquo", U'‘'}, {"rsquo", U'’'}, {"ldquo", U'“'},
    {"rdquo", U'”'}, {"bull", U'•'},  {"middot", U'·'}, {"hellip", U'…'}};

/// 0 for a name that stands for no letter.
char32_t entityLetter(std::string_view name) {
    if (const auto named = kEntities.find(name); named != kEntities.end()) return named->second;
    if (!name.starts_with('#')) return 0;
    const bool hexadecimal = name.starts_with("#x") || name.starts_with("#X");
    uint32_t code = 0;
    // from_chars takes no "0x" prefix, so "#x41" is read from its third character and gives 65,
    // the letter A. Without digits, or on overflow, code stays 0.
    std::from_chars(name.data() + (hexadecimal ? 2 : 1), name.data() + name.size(), code, hexadecimal ? 16 : 10);
    return code;
}

class Reader {
public:
    explicit Reader(std::string_view html) : rest_(html) {}

    std::vector<Paragraph> read() {
        while (!rest_.empty()) {
            if (rest_.starts_with("<!--")) {
                skipPast("-->");
            } else if (atTag()) {
                readTag();
            } else if (!readEntity()) {
                append(rest_.front());
                rest_.remove_prefix(1);
            }
        }
        startParagraph(Kind::Text);
        return std::move(paragraphs_);
    }

private:
    bool atTag() const {
        return rest_.size() > 1 && rest_[0] == '<' &&
               (std::isalpha(static_cast<unsigned char>(rest_[1])) || rest_[1] == '/' || rest_[1] == '!');
    }

    void skipPast(std::string_view mark) {
        const auto lower = [](unsigned char letter) { return std::tolower(letter); };
        // A mark that is not found leaves the rest empty and so ends the reading: an unclosed
        // comment swallows the remainder of the page.
        rest_ = {std::ranges::search(rest_, mark, {}, lower, lower).end(), rest_.end()};
    }

    void readTag() {
        const bool closing = rest_[1] == '/';
        rest_.remove_prefix(closing ? 2 : 1);
        std::string name(rest_.substr(0, rest_.find_first_of(" \t\r\n/>")));
        std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
        skipPast(">");
        if (name == "br") {
            current_.text += '\n';
        } else if (!closing && kHiddenTags.contains(name)) {
            // The content is skipped unparsed, so a "<p>" inside a script opens no paragraph. The
            // second skip passes the end of the closing tag.
            skipPast("</" + name);
            skipPast(">");
        } else if (const auto block = kBlockTags.find(name); block != kBlockTags.end()) {
            startParagraph(closing ? Kind::Text : block->second);
        }
    }

    bool readEntity() {
        if (rest_.front() != '&') return false;
        const size_t end = rest_.substr(0, kLongestEntity).find(';');
        const char32_t letter = end == std::string_view::npos ? 0 : entityLetter(rest_.substr(1, end - 1));
        // Nothing has been consumed yet, so read() goes on to append the "&" as a plain byte.
        if (letter == 0) return false;
        current_.text += encodeUtf8({&letter, 1});
        rest_.remove_prefix(end + 1);
        return true;
    }

    void append(char byte) {
        std::string& text = current_.text;
        // A run of whitespace shrinks to one space, and none is kept at the start of a paragraph
        // or after a line break.
        if (!std::isspace(static_cast<unsigned char>(byte))) {
            text += byte;
        } else if (!text.empty() && text.back() != ' ' && text.back() != '\n') {
            text += ' ';
        }
    }

    void startParagraph(Kind kind) {
        // For text of nothing but blanks the search gives npos, and npos + 1 is 0, so all of it is
        // erased and no paragraph is pushed.
        current_.text.erase(current_.text.find_last_not_of(" \n") + 1);
        if (!current_.text.empty()) paragraphs_.push_back(current_);
        current_ = {kind};
    }

    std::string_view rest_;
    Paragraph current_;
    std::vector<Paragraph> paragraphs_;
};

}  // namespace

std::vector<Paragraph> readParagraphs(std::string_view html) {
    return Reader(html).read();
}

}  // namespace engine
