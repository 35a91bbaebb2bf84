/*
 * Lists what a player could see or press in a scene. The scene is staged once; each staged node
 * that draws something or takes presses is then described from its components, with the whole
 * stage at hand to tell whether a press would reach it.
 */
#include "driver/screen_items.h"

#include "platform/graphics/image.h"
#include "platform/graphics/painter.h"
#include "platform/graphics/text.h"
#include "platform/scene/scene.h"
#include "platform/ui/text_input.h"
#include "platform/ui/ui_router.h"

namespace qh {
namespace {

// Paints into a throwaway list and looks whether any command came out, so it needs no knowledge of
// the component types.
bool draws(const StagedNode& staged) {
    DrawList list;
    Painter painter(list, staged);
    for (Component* component : staged.node->components()) {
        if (component->running()) component->paint(painter);
    }
    return !list.commands.empty();
}

void collectLabels(const Node& node, std::vector<std::string>& labels) {
    if (const auto* text = node.get<Text>()) labels.push_back(text->text);
    for (const Node* child : node.children()) {
        // Stops at a nested control, whose texts are its own: a row with the text "Sound" and a
        // button "Off" inside is labelled only "Sound".
        if (child->active() && !child->get<Control>()) collectLabels(*child, labels);
    }
}

ScreenItem describe(const StagedNode& staged, std::span<const StagedNode> stage) {
    const Node& node = *staged.node;
    ScreenItem item{node.path(), staged.pixelBounds()};
    if (auto* text = node.get<Text>()) {
        item.text = text->text;
        // Typed text slides within its field.
        item.overflows = text->overflows() && !node.getInParents<TextInput>();
    }
    if (const auto* image = node.get<Image>(); image && image->sprite)
        item.sprite = image->sprite.picture->name;
    if (const auto* graphic = node.get<Graphic>()) item.color = graphic->color;
    item.pressable = UiRouter::reachableControl(staged, stage) != nullptr;
    if (item.pressable) collectLabels(node, item.labels);
    return item;
}

}  // namespace

bool ScreenItem::isAt(std::string_view pathEnd) const {
    return path.ends_with(pathEnd) &&
           (path.size() == pathEnd.size() || path[path.size() - pathEnd.size() - 1] == '/');
}

std::vector<ScreenItem> listScreenItems(Scene& scene) {
    const auto stage = stageScene(scene);
    std::vector<ScreenItem> items;
    for (const StagedNode& staged : stage) {
        // Lists a press area even if it draws nothing, unless it is clipped away.
        const bool takesPresses =
            staged.node->get<PointerTarget>() && staged.pixelBounds().overlaps(staged.clip);
        // Drawn at full strength, so that a panel is listed from the first frame of its fade.
        StagedNode opaque = staged;
        // A childless node whose own opacity is 0 keeps its staged opacity.
        if (staged.node->opacity > 0 || !staged.node->children().empty()) opaque.opacity = 1;
        if (takesPresses || draws(opaque)) items.push_back(describe(staged, stage));
    }
    return items;
}

}  // namespace qh
