#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pugi {
class xml_document;
}

namespace qh::quiz {

/// Parses `text` into `document`, comments included, and says what is wrong with it, if anything.
/// It also refuses what pugixml lets pass: several roots, text outside the root, a repeated attribute,
/// a bare ampersand and any entity but XML's own. Nesting is bounded, so callers may recurse.
std::optional<std::string> parseStrictXml(std::string_view text, pugi::xml_document& document);

}  // namespace qh::quiz
