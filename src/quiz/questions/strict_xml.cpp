/*
 * Parses a document twice: once with references left as written, to check them, and once more to
 * give the caller decoded text. Between the two come the checks for a single root and, node by
 * node, for depth, references and repeated attributes. The first fault found ends the work. The
 * tree is fit for use only when nothing is returned, since after a failed check it still holds
 * undecoded text.
 */
#include "quiz/questions/strict_xml.h"

#include <algorithm>
#include <array>
#include <pugixml.hpp>
#include <set>

namespace qh::quiz {
namespace {

// The document itself is depth 0 and its root 1. Text counts as a level too, so an element at
// depth 64 may exist but not contain anything.
constexpr int kMaxDepth = 64;
// Only as a fragment does pugixml keep text that lies outside the root.
constexpr unsigned kParseOptions =
    pugi::parse_default | pugi::parse_comments | pugi::parse_pi | pugi::parse_fragment;

bool consistsOf(std::string_view text, std::string_view characters) {
    // An empty run fails, so a numeric reference without digits is refused.
    return !text.empty() && text.find_first_not_of(characters) == std::string_view::npos;
}

bool isKnownReference(std::string_view name) {
    constexpr std::array<std::string_view, 5> kEntities{"amp", "lt", "gt", "quot", "apos"};
    // The hexadecimal form is tested first, because it also begins with the sign of the decimal
    // form and its x would fail there.
    if (name.starts_with("#x")) return consistsOf(name.substr(2), "0123456789abcdefABCDEF");
    if (name.starts_with('#')) return consistsOf(name.substr(1), "0123456789");
    return std::ranges::find(kEntities, name) != kEntities.end();
}

bool hasOnlyKnownReferences(std::string_view text) {
    for (auto start = text.find('&'); start != std::string_view::npos; start = text.find('&', start + 1)) {
        // In "a & b; c" the name found is " b", which is unknown, and "R&D" has no semicolon at
        // all; both are refused.
        const auto end = text.find(';', start);
        if (end == std::string_view::npos) return false;
        if (!isKnownReference(text.substr(start + 1, end - start - 1))) return false;
    }
    return true;
}

/// Looks through a tree whose references have been left as they were written.
std::optional<std::string> findFault(pugi::xml_node node, int depth) {
    constexpr const char* kBadReference = "Bare ampersand or unknown entity";
    if (depth > kMaxDepth) return "Elements are nested too deeply";
    // CDATA is left out, because an ampersand there stands for itself.
    if (node.type() == pugi::node_pcdata && !hasOnlyKnownReferences(node.value())) return kBadReference;

    std::set<std::string_view> names;
    for (const auto attribute : node.attributes()) {
        // The set refuses a name it already holds, which reveals the repeat. Its views point into
        // the tree, which does not change during the check.
        if (!names.insert(attribute.name()).second) return "Repeated attribute";
        if (!hasOnlyKnownReferences(attribute.value())) return kBadReference;
    }
    for (const auto child : node.children()) {
        if (auto fault = findFault(child, depth + 1)) return fault;
    }
    return std::nullopt;
}

bool hasOneRootAndNoText(const pugi::xml_document& document) {
    int roots = 0;
    for (const auto child : document.children()) {
        // Comments and processing instructions may stand beside the root. Line breaks there do no
        // harm, as pugixml drops text that is only whitespace.
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) return false;
        if (child.type() == pugi::node_element) ++roots;
    }
    return roots == 1;
}

}  // namespace

std::optional<std::string> parseStrictXml(std::string_view text, pugi::xml_document& document) {
    // Once "&amp;" has been decoded it looks like a bare ampersand, so the checks get a pass of their own.
    auto parsed = document.load_buffer(text.data(), text.size(), kParseOptions & ~pugi::parse_escapes);
    if (!parsed) return parsed.description();
    if (!hasOneRootAndNoText(document)) return "Not a single root element";
    if (auto fault = findFault(document, 0)) return fault;

    // Loading again replaces the checked tree. load_buffer works on a copy, so the first pass has
    // left `text` as it was.
    parsed = document.load_buffer(text.data(), text.size(), kParseOptions);
    if (!parsed) return parsed.description();
    return std::nullopt;
}

}  // namespace qh::quiz
