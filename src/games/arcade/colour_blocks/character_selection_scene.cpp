/*
 * Builds the skin carousel's scene and handles the way in and out of it. The caller's scene name
 * is kept outside the scene, so it outlasts the load, and leaving uses it up. The scroller owns
 * the choice of the centred skin; two small components read that skin and the purse on each update
 * and write the captions. The builder connects them all by handing the scroller the nodes it
 * shows, hides and fills.
 */
#include <utility>

#include "core/scene_names.h"
#include "games/arcade/colour_blocks/character_manager_blocks.h"
#include "games/arcade/colour_blocks/character_scroller_blocks.h"
#include "games/arcade/colour_blocks/colour_blocks_scene.h"
#include "games/arcade/colour_blocks/services_blocks.h"
#include "games/arcade/colour_blocks/skins.h"
#include "kit/page.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/image.h"
#include "platform/input/input.h"
#include "platform/scene/scene_manager.h"

namespace qh::colour_blocks {
namespace {

/// Shows the purse's balance.
class CoinsText : public Component {
public:
    Handle<Text> text;

protected:
    void onUpdate() override {
        if (const auto* purse = Tolvo::CoinManager::Instance(); purse && text)
            text->text = std::to_string(purse->Coins());
    }
};

/// Names the centred skin, shows it in the game's colours, and says whether it is the one in use.
class SkinCaption : public Component {
public:
    Handle<Text> name;
    Handle<Text> selectLabel;
    Handle<Button> select;
    std::vector<Handle<Image>> preview;

protected:
    void onUpdate() override {
        const auto* scroller = CharacterScrollerBlocks::Instance();
        const auto* skin = scroller ? scroller->currentCharacter.get() : nullptr;
        // Until the carousel has a centred skin the captions keep the text they were built with.
        if (!skin) return;
        // The remainder keeps the index inside kSkins even if there are more templates than
        // entries.
        const Skin& shown = kSkins[static_cast<std::size_t>(skin->characterSequenceNumber) % kSkins.size()];
        if (name) name->text = skin->IsUnlocked() ? shown.name : std::string(shown.name) + " (locked)";
        if (const auto* look = skin->node().get<Image>()) {
            for (const auto& unit : preview) {
                // Just the sprite is taken over. Each unit keeps its own block colour, so the tint
                // of a locked skin does not reach the preview.
                if (unit) unit->sprite = look->sprite;
            }
        }
        const auto* manager = CharacterManagerBlocks::Instance();
        // Compares with the clamped index, so a stored choice outside the list still marks the
        // skin that is really used.
        const bool inUse = manager && manager->clampedIndex() == skin->characterSequenceNumber;
        if (selectLabel) selectLabel->text = inUse ? "In use" : "Use this skin";
        if (select) select->interactable = !inUse;
    }
};

std::string& returnScene() {
    // A function's static variable lives on between scenes, and the returned reference lets
    // callers both read and replace it.
    static std::string scene = scene_name::kPatterns;
    return scene;
}

/// Back to the scene that opened the carousel: the pattern game's, unless another said otherwise.
void leaveSkins() {
    // The exchange reads the target and restores the default in one step, so one visit's return
    // scene does not carry over to the next.
    scenes().load(std::exchange(returnScene(), scene_name::kPatterns));
}

/// The back key leaves as the back button does.
class BackKey : public Component {
protected:
    void onUpdate() override {
        if (input().backPressed()) leaveSkins();
    }
};

}  // namespace

void openSkins(std::string_view from) {
    // Set before the load, and copied into the string, so the caller's text need not outlive the
    // call.
    returnScene() = from;
    scenes().load(kCharacterSelection);
}

void buildCharacterSelectionScene(Scene& scene) {
    Tessellix::addServices(scene);
    defineSkinTemplates(scene);

    Node& cameraNode = scene.add("Main Camera");
    auto& camera = cameraNode.add<Camera>();
    camera.orthographicSize = 2.6f;
    camera.minimumWidth = 9.5f;

    auto& scroller = scene.add("CharacterScroller")
                         .add<CharacterScrollerBlocks>(CharacterScrollerBlocks::Settings{
                             .centerPoint = {0, 0.4f}, .lockColor = Color::hex(0x4A5784)});

    Node& canvas = kit::themedCanvas(scene, kit::kOnInk);
    const auto page = kit::gamePage(canvas, {.title = "Block skins", .controlsHeight = 140});
    const auto click = [] { Tessellix::UtilitiesBlocks::ButtonClickSound(); };
    page.bar.back.onClick(scroller, click).onClick(scroller, leaveSkins);
    canvas.add<BackKey>();
    // The skins are drawn in the board part of the page, between the figures and the controls.
    camera.viewport = page.board;

    auto& coins = canvas.add<CoinsText>();
    coins.text = kit::statTile(page.stats, "Coins", "COINS");
    // The scroller gets the same text that CoinsText writes.
    scroller.totalCoins = coins.text;

    auto& caption = canvas.add<SkinCaption>();
    Node& info = kit::column(page.controls, "Info", 4);
    Node& colours = kit::sized(kit::row(info, "Preview", 8), 40);
    // Equal empty areas at both ends of the row keep the units in the middle.
    kit::sized(kit::area(colours, "Left"), 0, 1);
    for (const Color colour : kBlockColours) {
        // The sprite starts empty; SkinCaption fills it in from the centred skin.
        Image& unit = kit::sized(kit::area(colours, "Unit"), 40).add<Image>(Sprite{}, colour);
        caption.preview.emplace_back(unit);
    }
    kit::sized(kit::area(colours, "Right"), 0, 1);
    caption.name = kit::sized(kit::label(info, "SkinName", "", kit::kTitle), 40);
    Node& price = kit::sized(kit::row(info, "Price", 8), 40);
    kit::sized(kit::area(price, "Left"), 0, 1);
    // The coin and the price are handed over separately, since the scroller hides both for a free
    // skin.
    scroller.priceImg = kit::sized(kit::glyph(price, "priceImg", "🪙", 28), 36).node();
    scroller.priceText = kit::sized(kit::label(price, "priceText", "0", kit::kFigure), 80);
    kit::sized(kit::area(price, "Right"), 0, 1);

    Button& unlock =
        kit::button(page.actions, "unlockButton", {"Unlock", kit::icon::kLock, kit::Emphasis::Primary});
    unlock.onClick(scroller, click).onClick(scroller, &CharacterScrollerBlocks::UnlockCharacter);
    // The scroller shows this button or the select button, depending on whether the centred skin
    // is unlocked.
    scroller.unlockButton = unlock.node();
    Button& select = kit::button(page.actions, "selectButon",
                                 {"Use this skin", kit::icon::kCheck, kit::Emphasis::Primary});
    select.onClick(scroller, click).onClick(scroller, &CharacterScrollerBlocks::SelectCharacter);
    scroller.selectButon = select.node();
    caption.selectLabel = kit::labelOf(select);
    // Disabled by SkinCaption while the centred skin is already in use.
    caption.select = select;

    kit::label(page.board, "SwipeHint", "Swipe to see every skin", kit::kCaption, kit::kMutedOnInk)
        .node()
        .anchors = Anchors::bottom(28);
}

}  // namespace qh::colour_blocks
