/*
 * Scans HTML from left to right without building a tree. `readPageText` gathers raw text in a
 * pending buffer, and block tags flush it through `plain` as a heading, paragraph or item. Along
 * the way it notes whether a single link covers the whole block, for which `BlankStart` tells
 * whether text came before the link. `resolveLink` stands apart and joins a link to the address of
 * its page.
 */
#include "platform/net/page_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <utility>

#include "platform/base/strings.h"

namespace qh {
namespace {

std::string lower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), [](unsigned char c) { return std::tolower(c); });
    return result;
}

// Counts from the '&' up to but not including the ';', so `&#x10FFFF;` comes to 9. `plain` and
// `BlankStart` must use the same limit, or they would disagree on what a reference is.
constexpr std::size_t kLongestReference = 10;

/// Decodes character references and folds white space into single spaces.
std::string plain(std::string_view raw) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kNamed{{
        {"amp", "&"},
        {"lt", "<"},
        {"gt", ">"},
        {"quot", "\""},
        {"apos", "'"},
        {"nbsp", " "},
        {"mdash", "—"},
        {"ndash", "–"},
    }};
    std::string out;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            // A space is written only after something that is not one, which drops leading white
            // space and folds runs; the loop at the end removes the one that may be left over.
            if (!out.empty() && out.back() != ' ') out += ' ';
            continue;
        }
        // A reference is at most ten characters to its ';', so no search need look further.
        const auto semicolon =
            c == '&' ? raw.substr(i, kLongestReference + 1).find(';') : std::string_view::npos;
        // The search ran in a slice that starts at `i`, so its result is moved back to a position
        // in `raw`.
        const auto end = semicolon == std::string_view::npos ? semicolon : i + semicolon;
        // With no ';' in reach the '&' is ordinary text, so "Q&A" stays as it is.
        if (end == std::string_view::npos) {
            out += c;
            continue;
        }
        const std::string_view name = raw.substr(i + 1, end - i - 1);
        if (name.starts_with('#')) {
            const bool hex = name.size() > 1 && (name[1] == 'x' || name[1] == 'X');
            std::uint32_t code = 0;
            for (char digit : name.substr(hex ? 2 : 1)) {
                const int value = std::isdigit(static_cast<unsigned char>(digit)) ? digit - '0'
                                  : hex && std::isxdigit(static_cast<unsigned char>(digit))
                                      ? std::tolower(digit) - 'a' + 10
                                      : -1;
                // Checking before the multiplication keeps `code` within 32 bits: at most 0x10FFFF
                // times 16 plus 15. A last digit that takes it past the range is caught after the
                // loop. `&#x41;` runs through 4 to 4 * 16 + 1 = 65, the letter A.
                if (value < 0 || code > 0x10FFFF) {
                    code = 0xFFFD;
                    break;
                }
                code = code * (hex ? 16 : 10) + static_cast<std::uint32_t>(value);
            }
            // Zero also covers a reference without digits, `&#;`. Surrogates are no characters of
            // their own and have no UTF-8 form, so they too become the replacement character.
            if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = 0xFFFD;
            out += encodeUtf8(std::u32string(1, static_cast<char32_t>(code)));
        } else {
            const auto* known =
                std::ranges::find(kNamed, name, &std::pair<std::string_view, std::string_view>::first);
            if (known == kNamed.end()) {
                // Only the '&' is written and `i` stays put, so the rest of an unknown reference
                // follows as ordinary text.
                out += c;
                continue;
            }
            out += known->second;
        }
        // Stops on the ';', which the loop's own step then passes.
        i = end;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

struct Tag {
    std::string name;
    bool closing = false;
};

// Takes what stands between '<' and '>'. "/H2 class=x" gives a closing "h2"; "br/" gives "br";
// "!DOCTYPE html" gives an empty name, which matches no tag.
Tag readTag(std::string_view inside) {
    Tag tag;
    std::size_t i = 0;
    if (i < inside.size() && inside[i] == '/') {
        tag.closing = true;
        ++i;
    }
    while (i < inside.size() && std::isalnum(static_cast<unsigned char>(inside[i]))) tag.name += inside[i++];
    tag.name = lower(tag.name);
    return tag;
}

/// The value of an attribute such as `href`, quoted or not; empty if the tag has none.
std::string attribute(std::string_view inside, std::string_view name) {
    // Lower-casing byte by byte keeps the length, so positions found in the copy also hold in
    // `inside`, from which the value is taken with its case intact.
    const std::string tag = lower(inside);
    for (auto at = tag.find(name); at != std::string::npos; at = tag.find(name, at + 1)) {
        std::size_t i = at + name.size();
        // White space must stand before the name, or a search for `href` would stop at
        // `data-href`.
        if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
        while (i < tag.size() && tag[i] == ' ') ++i;
        if (i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && tag[i] == ' ') ++i;
        const bool quoted = i < tag.size() && (tag[i] == '"' || tag[i] == '\'');
        const char close = quoted ? tag[i++] : ' ';
        // An unquoted value ends at the next space; where the closing character is missing, the
        // value runs to the end of the tag.
        const std::size_t end = std::min(inside.find(close, i), inside.size());
        return plain(inside.substr(i, end - i));
    }
    return {};
}

std::optional<PageText::Block::Kind> blockKind(const std::string& tag) {
    using Kind = PageText::Block::Kind;
    // The digit test keeps `hr`, which also has two letters and an 'h', from passing as a heading.
    if (tag.size() == 2 && tag[0] == 'h' && tag[1] >= '1' && tag[1] <= '4') return Kind::Heading;
    if (tag == "p" || tag == "blockquote" || tag == "td" || tag == "dd" || tag == "dt")
        return Kind::Paragraph;
    if (tag == "li") return Kind::Item;
    return std::nullopt;
}

/// Where the first `</name` at or after `from` begins, in any case; npos if there is none.
std::size_t findClosingTag(std::string_view html, std::size_t from, std::string_view name) {
    for (auto at = html.find("</", from); at != std::string_view::npos; at = html.find("</", at + 2)) {
        if (equalsIgnoringCase(html.substr(at + 2, name.size()), name)) return at;
    }
    return std::string_view::npos;
}

/// Whether text that only grows reads as nothing yet, as `plain(text).empty()` says, at a cost that is
/// linear in all the text it is asked about: what has been found blank for good is not read again.
class BlankStart {
public:
    // Between two calls the text may only grow at its end; once it is cleared, `reset` must
    // follow, as the position kept would point into text that is gone.
    bool holds(std::string_view text) {
        while (blank_ < text.size()) {
            const char c = text[blank_];
            if (std::isspace(static_cast<unsigned char>(c))) {
                ++blank_;
                continue;
            }
            if (c != '&') return false;
            const std::string_view reference = text.substr(blank_, kLongestReference + 1);
            const auto semicolon = reference.find(';');
            if (semicolon == std::string_view::npos) {
                // A bare '&' for good; or a reference that more text could still complete, judged as it
                // stands and read again later.
                return reference.size() <= kLongestReference && plain(reference).empty();
            }
            if (!plain(reference.substr(0, semicolon + 1)).empty()) return false;
            // Only a complete reference moves the mark: for `&#32;` the ';' is at 4, so it moves
            // by 5.
            blank_ += semicolon + 1;
        }
        return true;
    }
    void reset() { blank_ = 0; }

private:
    std::size_t blank_ = 0;
};

}  // namespace

std::optional<PageText> readPageText(std::string_view html) {
    PageText page;
    // Text of the current block with its references still undecoded, so that `linkEnd` can be a
    // position in it.
    std::string pending;
    auto kind = PageText::Block::Kind::Paragraph;
    bool inTitle = false;
    std::string title;
    // A link that the block's text began with, and where in it that link ended.
    std::string link;
    // The address of the link now open; empty if none is, or if text came before it and it can no
    // longer be the whole block.
    std::string href;
    std::size_t linkEnd = std::string::npos;
    BlankStart blankStart;

    const auto flush = [&] {
        // Has to be worked out before `pending` is cleared. In `<p><a href=x>Go</a> now</p>` the
        // link ends at 2 and " now" follows, so the block gets no link.
        const bool wholeLink = linkEnd != std::string::npos && plain(pending.substr(linkEnd)).empty();
        std::string text = plain(pending);
        pending.clear();
        blankStart.reset();
        if (!text.empty()) page.blocks.push_back({kind, std::move(text), wholeLink ? link : std::string{}});
        kind = PageText::Block::Kind::Paragraph;
        href.clear();
        linkEnd = std::string::npos;
    };

    std::size_t i = 0;
    while (i < html.size()) {
        if (html[i] != '<') {
            const auto next = std::min(html.find('<', i), html.size());
            (inTitle ? title : pending) += html.substr(i, next - i);
            i = next;
            continue;
        }
        // Comes before the search for '>', since a comment may contain one. The search for its end
        // starts at the '<', so `<!-->` counts as closed; a comment that never closes takes the
        // rest of the page.
        if (html.substr(i, 4) == "<!--") {
            const auto end = html.find("-->", i);
            i = end == std::string_view::npos ? html.size() : end + 3;
            continue;
        }
        const auto end = html.find('>', i);
        // A tag cut off at the end stops the scan, but the text before it is still flushed below.
        if (end == std::string_view::npos) break;
        const std::string_view inside = html.substr(i + 1, end - i - 1);
        const Tag tag = readTag(inside);
        i = end + 1;
        if (tag.name == "a") {
            if (!tag.closing) {
                href = blankStart.holds(pending) ? attribute(inside, "href") : std::string{};
            } else if (!href.empty()) {
                // Emptying `href` keeps a stray second `</a>` from moving the end of the link.
                link = std::exchange(href, {});
                linkEnd = pending.size();
            }
            continue;
        }
        if (!tag.closing && (tag.name == "script" || tag.name == "style" || tag.name == "noscript")) {
            const auto close = findClosingTag(html, i, tag.name);
            // A '<' in a script is not markup, so the scan jumps to the closing tag itself, which
            // is then read as a tag that does nothing.
            i = close == std::string_view::npos ? html.size() : close;
            continue;
        }
        if (tag.name == "title") {
            inTitle = !tag.closing;
            continue;
        }
        if (const auto block = blockKind(tag.name)) {
            // Opening and closing tags both end the block before them. The kind is set after the
            // flush because the flush puts it back to paragraph: `<h2>A</h2>B` gives a heading "A"
            // and a paragraph "B".
            flush();
            if (!tag.closing) kind = *block;
        } else if (tag.name == "br" || tag.name == "div" || tag.name == "section" || tag.name == "ul" ||
                   tag.name == "ol" || tag.name == "tr" || tag.name == "article" || tag.name == "body") {
            flush();
        }
    }
    // The last block may have no tag after it to end it.
    flush();
    page.title = plain(title);
    // The first heading usually repeats the title.
    if (!page.blocks.empty() && page.blocks.front().kind == PageText::Block::Kind::Heading &&
        page.blocks.front().text == page.title) {
        page.blocks.erase(page.blocks.begin());
    }
    // Tested after the heading is dropped, so a page with nothing but its title repeated counts as
    // having no text.
    if (page.blocks.empty()) return std::nullopt;
    return page;
}

std::string resolveLink(std::string_view page, std::string_view link) {
    const auto scheme = link.find(':');
    // A colon ends a scheme only if no '/', '?' or '#' comes before it: "mailto:a" is returned as
    // it is, while "a/b:c" is relative.
    if (scheme != std::string_view::npos && link.find('/') >= scheme && link.find('?') > scheme &&
        link.find('#') > scheme) {
        return std::string(link);
    }
    const auto schemeEnd = page.find("://");
    const auto path =
        schemeEnd == std::string_view::npos ? 0 : std::min(page.find('/', schemeEnd + 3), page.size());
    const std::string_view whole = page.substr(0, std::min(page.find('#'), page.size()));
    if (link.empty() || link.starts_with('#')) return std::string(whole);
    // Must be tested before the single '/', which would match as well. Only the scheme and its
    // colon are taken from the page.
    if (link.starts_with("//"))
        return std::string(page.substr(0, schemeEnd == std::string_view::npos ? 0 : schemeEnd + 1)) +
               std::string(link);
    if (link.starts_with('/')) return std::string(page.substr(0, path)) + std::string(link);
    // The query goes first, as a '/' in it would be taken for the last of the path.
    const std::string_view directory = whole.substr(0, std::min(whole.find('?'), whole.size()));
    const auto slash = directory.rfind('/');
    const auto base = slash == std::string_view::npos || slash < path ? directory.size() : slash + 1;
    return std::string(directory.substr(0, base)) +
           (base == directory.size() && !directory.ends_with('/') ? "/" : "") + std::string(link);
}

}  // namespace qh
