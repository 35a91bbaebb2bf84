#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qh {

/// What the in-app browser can show of a web page: its title, and its headings and paragraphs in order.
struct PageText {
    struct Block {
        enum class Kind { Heading, Paragraph, Item };
        Kind kind;
        std::string text;
        /// The address, as written, of a block that is one link and nothing else.
        std::string link;
        bool operator==(const Block&) const = default;
    };

    std::string title;
    std::vector<Block> blocks;
};

/// Nothing for a document that has no text to show, such as one made by scripts.
std::optional<PageText> readPageText(std::string_view html);

/// The full address of a link as written on the page at `page`.
std::string resolveLink(std::string_view page, std::string_view link);

}  // namespace qh
