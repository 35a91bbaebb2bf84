/*
 * Gives the connect board's nodes and links their look and recolours them as the path grows. A
 * changeState call stores the new state at once and starts a tween; the tween reports by the name
 * "OnUpdateTween", and the listener set up in onCreate writes the colour to the image. Touches go
 * the other way, from a node to MainScript, which decides what they mean. The templates at the end
 * build the parts that these components look up by name.
 */
#include "games/connect/board.h"

#include <charconv>

#include "games/connect/game_data.h"
#include "games/connect/main_script.h"
#include "kit/theme.h"
#include "platform/animation/named_tween.h"
#include "platform/graphics/image.h"
#include "platform/graphics/text.h"
#include "platform/scene/scene.h"

namespace qh::connect {
namespace {

Color colourFor(int state, Color last) {
    // State 1 looks the same on nodes and links; only state 2 differs, and anything else is white.
    if (state == 1) return {0.2f, 0.6f, 0.8f, 1};
    return state == 2 ? last : kWhite;
}

void tweenColour(Node& node, Image& image, Color to) {
    // Starts from the colour now showing, so a change in the middle of a fade goes on from there
    // without a jump. The callback name must match the one listened for in onCreate.
    tweens(node).colorTo(image.color, to,
                         {.time = board::kColourSeconds, .easeType = "linear", .onupdate = "OnUpdateTween"});
}

/// The number after the last "_" of a name.
int numberIn(std::string_view name) {
    // For "node_12" the digits are "12" and the result is 12. Without a "_", npos + 1 wraps to 0
    // and the whole name is read; if no number stands there, the result stays 0.
    const std::string_view digits = name.substr(name.rfind('_') + 1);
    int number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

}  // namespace

float hintWidth(std::size_t characters) {
    // Three characters give 28 + 36 = 64, which is 0.64 world units at the canvas scale of 0.01.
    return 28 + 12 * static_cast<float>(characters);
}

Color nodeColour(int state) {
    return colourFor(state, {0, 1, 0, 1});
}

Color linkColour(int state) {
    return colourFor(state, {1, 0, 0, 1});
}

void VortelNode::onCreate() {
    listen("OnUpdateTween", [this](const std::any& colour) {
        // The cast throws unless the value is exactly a Color, which is what tweenColour passes as
        // its target.
        if (auto* image = node().get<Image>()) image->color = std::any_cast<Color>(colour);
    });
}

void VortelNode::changeState(int newState) {
    state = newState;
    if (auto* image = node().get<Image>()) tweenColour(node(), *image, nodeColour(state));
}

int VortelNode::number() const {
    return numberIn(node().name);
}

void VortelNode::touch() {
    if (MainScript* main = GameData::getInstance().main.get()) main->touchNode(*this);
}

void VortelLink::onCreate() {
    listen("OnUpdateTween", [this](const std::any& colour) {
        // The tween runs on the link's own node, where this component listens, but the image is on
        // its child "mc".
        if (Node* line = node().find("mc")) line->get<Image>()->color = std::any_cast<Color>(colour);
    });
}

void VortelLink::changeState(int newState) {
    state = newState;
    if (Node* line = node().find("mc")) tweenColour(node(), *line->get<Image>(), linkColour(state));
}

void defineBoardTemplates(Scene& scene) {
    scene.defineTemplate("nodeOri", [](Node& node) {
        node.anchors = Anchors::centered(Vec2{board::kNodeSize});
        node.add<Image>(kWhite, Box{board::kNodeSize / 2});
        node.add<VortelNode>();
        // Drawn at a hundredth of the size, so that the text is laid out in the units it is made for.
        Node& canvas = node.addChild("Canvas", Anchors::centered({hintWidth(1), 40}));
        canvas.scale = Vec2{0.01f};
        canvas.sortingOrder = 5;  // over every node and link
        // About 0.53 above the node's centre, while the node itself reaches only 0.31.
        canvas.position = {0, board::kNodeSize * 0.86f};
        canvas.add<Image>(kit::kAmber, Box{20});
        canvas.addChild("lb_tip", Anchors::fill())
            .add<Text>("", kit::aligned(kit::kLabel, align::kCenter), kit::kInk);
        canvas.setActive(false);
    });
    scene.defineTemplate("linkLine", [](Node& node) {
        // One unit long and centred on the node, so a link placed midway between two nodes spans
        // them once its x scale equals their distance.
        Node& line =
            node.addChild("mc", {{}, {{-0.5f, -board::kLinkWidth / 2}, {0.5f, board::kLinkWidth / 2}}});
        line.add<Image>(kWhite);
        node.add<VortelLink>();
    });
}

}  // namespace qh::connect
