#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Paragraph {
    enum class Kind { Text, Title, Heading, ListItem };

    Kind kind = Kind::Text;
    std::string text;

    bool operator==(const Paragraph&) const = default;
};

/// The readable text of a page. Real pages are seldom well-formed XML, so this is forgiving: it knows the tags that
/// part paragraphs and those that hide their content, and passes over all others.
std::vector<Paragraph> readParagraphs(std::string_view html);

}  // namespace engine
