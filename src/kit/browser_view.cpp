/*
 * Loads a web page, turns it into blocks of text and lays them out as a scrolling list on a panel
 * that is switched on and off. An address arrives through openedInApp or a tapped link and reaches
 * open(), which shows a cached page at once or asks the network first. What cannot be read as a
 * page closes the panel and goes to links(). address_ ties the steps together: answers are checked
 * against it, the page's links are resolved against it, and close() empties it.
 */
#include "kit/browser_view.h"

#include <map>

#include "kit/buttons.h"
#include "kit/page.h"
#include "platform/base/strings.h"
#include "platform/device/links.h"
#include "platform/graphics/canvas.h"
#include "platform/input/input.h"
#include "platform/net/network.h"
#include "platform/net/page_text.h"
#include "platform/ui/scroll_view.h"

namespace qh::kit {
namespace {

constexpr int kAboveScenes = 900;
// Compared with the body once it has arrived, so it bounds what is parsed and cached, not what is
// downloaded. A body of exactly 2097152 bytes still passes.
constexpr std::size_t kLargestPage = 2 * 1024 * 1024;
/// A paragraph longer than this is cut: a page may hold a word of a megabyte.
constexpr std::size_t kMostParagraphCharacters = 3000;

class BrowserView : public Component {
public:
    void open(const std::string& address) {
        address_ = address;
        node().setActive(true);
        if (const auto cached = cache_.find(address); cached != cache_.end()) return show(cached->second);
        showMessage("Loading…");
        network().http().get(address, guarded([this, address](const HttpResponse& response) {
                                 // An answer can come after the view was closed or sent to another
                                 // address. It is then dropped without being cached, so it neither
                                 // replaces what is on screen nor opens a browser for a page the
                                 // reader has left.
                                 if (address != address_ || !node().active()) return;
                                 // A response that names no content type is tried as a page;
                                 // application/xhtml+xml passes too, as it contains html.
                                 const bool isPage = response.contentType.empty() ||
                                                     response.contentType.find("html") != std::string::npos;
                                 auto page = response.ok() && isPage && response.body.size() <= kLargestPage
                                                 ? readPageText(response.body)
                                                 : std::nullopt;
                                 if (!page) {
                                     close();
                                     links().open(address);
                                     return;
                                 }
                                 show(cache_.insert_or_assign(address, std::move(*page)).first->second);
                             }));
    }

    void close() {
        address_.clear();
        node().setActive(false);
    }

    void clearCache() { cache_.clear(); }

protected:
    // Runs before the scene's own updates, as the view is older than any scene.
    void onUpdate() override {
        if (!input().backPressed()) return;
        // Taken before closing, so that the scene's updates, which follow, do not act on the same
        // press.
        input().takeBack();
        close();
    }

    void onCreate() override {
        node().add<PointerTarget>();
        raise(node(), 0).color = kPaper;
        const TopBar bar = topBar(node(), "", icon::kClose);
        bar.back.onClick(*this, &BrowserView::close);
        title_ = bar.title;
        iconButton(bar.node, "OpenOutside", icon::kOpenInNew).onClick(*this, [this] {
            // Copied first, since close() empties address_.
            const std::string address = address_;
            close();
            links().open(address);
        });
        Node& view = area(node(), "Page");
        view.anchors = Anchors::fill({kMargin, kTopBarHeight, kMargin, 0});
        content_ = scrollList(view, "Lines", kGap, Insets{0, 8, 0, kMargin});
        node().setActive(false);
    }

private:
    void showMessage(const std::string& message) {
        title_->text.clear();
        content_->destroyChildrenNow();
        paragraph(*content_, "Message", message, aligned(kBody, align::kLeft)).color = kMuted;
    }

    void show(const PageText& page) {
        title_->text = page.title;
        // Emptied before the loop, which asks whether the list has children to tell the first
        // heading from later ones.
        content_->destroyChildrenNow();
        using Kind = PageText::Block::Kind;
        for (const auto& block : page.blocks) {
            const bool heading = block.kind == Kind::Heading;
            if (heading && !content_->children().empty()) sized(area(*content_, "Space"), 4);
            if (!block.link.empty()) {
                addLink(block);
                continue;
            }
            const std::string shown = shortened(block.text, kMostParagraphCharacters);
            const std::string text = block.kind == Kind::Item ? "•  " + shown : shown;
            TextStyle style = heading ? TextStyle{24, Typeface::Bold} : kBody;
            // A paragraph's height is measured at full size, so it is drawn at full size: a long word broken
            // across lines would otherwise shrink the text to the middle of a box made for it unshrunk.
            style.smallestScale = 1;
            paragraph(*content_, heading ? "Heading" : "Text", text, aligned(style, align::kLeft));
        }
        // The list is reused, so it may still be scrolled to where the last page was left.
        if (auto* scroll = content_->getInParents<ScrollView>()) scroll->scrollTo(0);
    }

    /// A block that is only a link becomes a button that follows it: web pages here, the rest outside.
    void addLink(const PageText::Block& block) {
        Button& link = button(*content_, "Link", {block.text, icon::kChevronRight});
        sized(link, kButtonHeight);
        labelOf(link).color = kBlue;
        // Resolved while the page is being built, when address_ is still the page's own, so the
        // tap needs no base.
        link.onClick(*this, [this, address = resolveLink(address_, block.link)] {
            if (address.starts_with("http://") || address.starts_with("https://")) return open(address);
            links().open(address);
        });
    }

    std::string address_;
    Handle<Text> title_;
    Handle<Node> content_;
    // Holds pages that were read successfully, keyed by the address passed to open(). Failures are
    // not remembered, so the next open() requests them again.
    std::map<std::string, PageText, std::less<>> cache_;
};

}  // namespace

void installBrowserView(Scene& scene) {
    Node& canvas = addCanvas(scene, "Browser", kAboveScenes);
    canvas.add<Themed>(kOnPaper);
    scene.keep(canvas);
    Node& panel = area(canvas, "BrowserPanel");
    auto& view = panel.add<BrowserView>();
    links().openedInApp.subscribe(view, [&view](const std::string& address) { view.open(address); });
    links().cacheCleared.subscribe(view, &BrowserView::clearCache);
}

}  // namespace qh::kit
