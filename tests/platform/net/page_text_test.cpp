#include <gtest/gtest.h>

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
    EXPECT_EQ(readPageText("<p>&#99999999; &#xD800;</p>")->blocks.at(0).text, "\uFFFD \uFFFD");
}

}  // namespace
}  // namespace qh
