/*
 * Feeds HTML strings to readPageText and checks the title, the blocks of text and the links that
 * come back, then checks how resolveLink turns a link into a full address. Readable text becomes
 * headings, paragraphs and items in page order, and a page without any yields no value. One test
 * uses pages as large as a download may be, where a search repeated from each tag would show as a
 * very long run.
 */
#include <gtest/gtest.h>

#include "platform/net/http_request.h"
#include "platform/net/page_text.h"

namespace qh {
namespace {

using Kind = PageText::Block::Kind;

TEST(PageText, KeepsHeadingsParagraphsAndItemsInOrderAndDropsScripts) {
    const auto page = readPageText(R"(<!DOCTYPE html><html><head><title>Help &amp; answers</title>
        <style>p { color: red }</style><script>document.write("<p>not shown</p>")</script></head>
        <body><h1>Help &amp; answers</h1><!-- <p>hidden</p> -->
        <h2>When is there   a quiz?</h2><p>Every <b>day</b>, and a longer
        one on <a href="/x">Friday</a>.</p><ul><li>Caf&eacute; &#233;t&#xE9;</li></ul>
        <div>Loose text<br>on two lines</div></body></html>)");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->title, "Help & answers");
    // Runs of blanks and line breaks shrink to one space, and <br> starts a new paragraph. Numeric
    // references are decoded, while &eacute; stays as written.
    const std::vector<PageText::Block> expected{
        {Kind::Heading, "When is there a quiz?"}, {Kind::Paragraph, "Every day, and a longer one on Friday."},
        {Kind::Item, "Caf&eacute; été"},          {Kind::Paragraph, "Loose text"},
        {Kind::Paragraph, "on two lines"},
    };
    EXPECT_EQ(page->blocks, expected);
}

TEST(PageText, APageWithNothingToReadIsRefused) {
    for (const char* html : {"", "<html><body><script>app()</script></body></html>", "<p>   </p>", "<p"}) {
        EXPECT_FALSE(readPageText(html)) << html;
    }
    // 99999999 lies beyond the last code point, 0x10FFFF, and 0xD800 is a surrogate; each becomes
    // the replacement character.
    EXPECT_EQ(readPageText("<p>&#99999999; &#xD800;</p>")->blocks.at(0).text, "\uFFFD \uFFFD");
}

TEST(PageText, ABlockThatIsOneLinkKeepsItsAddress) {
    const auto page = readPageText(R"(<ul><li> <A class="x" HREF="/help/?a=1&amp;b=2">Help</A> </li>
        <li><a href='https://example.org/news'>News</a> today</li><li>See <a href=/x>this</a></li>
        <li><a name="top">Top</a></li></ul><p><a href=other.html>More</a></p>)");
    ASSERT_TRUE(page);
    // A link is kept when its text is the whole block, so "News today" and "See this" have none,
    // nor does an anchor without href. Tag and attribute names match in any case, quotes are
    // optional, and &amp; in an address is decoded.
    const std::vector<PageText::Block> expected{
        {Kind::Item, "Help", "/help/?a=1&b=2"},
        {Kind::Item, "News today"},
        {Kind::Item, "See this"},
        {Kind::Item, "Top"},
        {Kind::Paragraph, "More", "other.html"},
    };
    EXPECT_EQ(page->blocks, expected);
}

TEST(PageText, ALinkBeginsItsBlockAfterNothingButBlanks) {
    // "&nbsp;" and "&#32;" count as blanks before a link, but "&amp;", "&#160;" and an "&nbsp"
    // without its semicolon count as text. In the second case dropping the empty tags joins
    // "&nbsp" to its ";", so it is a blank again.
    const std::pair<const char*, const char*> blocks[] = {
        {"<p>&nbsp; &#32;<a href=/a>A</a></p>", "/a"}, {"<p>&nbsp<i></i>; <a href=/b>B</a></p>", "/b"},
        {"<p>&amp; <a href=/c>C</a></p>", ""},         {"<p>&nbsp <a href=/d>D</a></p>", ""},
        {"<p>&#160;<a href=/e>E</a></p>", ""},
    };
    for (const auto& [html, link] : blocks) {
        const auto page = readPageText(html);
        ASSERT_TRUE(page) << html;
        EXPECT_EQ(page->blocks.at(0).link, link) << html;
    }
}

/// Each of these pages once took minutes to read, since a search ran to the end of the page again at each
/// of its tags or characters.
TEST(PageText, APageAsLargeAsADownloadMayBeIsReadInOnePass) {
    constexpr std::size_t kSize = NetworkLimits{}.maxDownloadBytes;
    // Repeats the unit until the page reaches kSize, which may overshoot by less than one unit,
    // and then adds the end.
    const auto filled = [](std::string page, std::string_view unit, std::string_view end = {}) {
        while (page.size() < kSize) page += unit;
        return page + std::string(end);
    };
    // In turn: many scripts closed in another case, a long word followed by links that are never
    // closed, and ampersands whose first semicolon is at the very end.
    const std::pair<std::string, std::string> pages[] = {
        {filled("<p>Kept</p>", "<script>x</SCRIPT>"), "Kept"},
        {filled("<p>" + std::string(kSize / 2, 'w'), "<a>"), std::string(kSize / 2, 'w')},
        {filled("<p>", "&", ";"), "&"},
    };
    for (const auto& [html, start] : pages) {
        const auto page = readPageText(html);
        ASSERT_TRUE(page);
        EXPECT_TRUE(page->blocks.at(0).text.starts_with(start));
    }
}

TEST(PageText, ALinkResolvesAgainstItsPage) {
    // A colon before any slash marks a scheme, so "a:b/c?d" is left alone, while in "./x/y:z" it
    // is part of the path. "#top" gives the page itself without either fragment, and "./" is not
    // folded away.
    const std::pair<const char*, const char*> links[] = {
        {"/help/", "http://host:8/help/"},
        {"faq.html", "http://host:8/site/faq.html"},
        {"#top", "http://host:8/site/page.html"},
        {"//cdn.example/x", "http://cdn.example/x"},
        {"https://example.org/a:b", "https://example.org/a:b"},
        {"mailto:me@example.org", "mailto:me@example.org"},
        {"a:b/c?d", "a:b/c?d"},
        {"./x/y:z", "http://host:8/site/./x/y:z"},
    };
    for (const auto& [link, address] : links) {
        EXPECT_EQ(resolveLink("http://host:8/site/page.html#part", link), address) << link;
    }
    // A base without a path gets the slash that separates host and link.
    EXPECT_EQ(resolveLink("http://host:8", "help/"), "http://host:8/help/");
    EXPECT_EQ(resolveLink("http://host:8/", "help/"), "http://host:8/help/");
}

}  // namespace
}  // namespace qh
