/*
 * Follows the finger from press to release. While it is down, each update touches the nodes within
 * reach, and MainScript judges the touch; if the node joined the path, the rubber band is tied to
 * it and stretched to the finger. Letting go, or the end of the game, puts the band out of sight.
 */
#include "games/connect/drag_draw.h"

#include <cmath>

#include "games/connect/board.h"
#include "games/connect/game_data.h"
#include "games/connect/main_script.h"
#include "platform/input/input.h"

namespace qh::connect {
namespace {

constexpr float kOutOfSight = -999999;

}  // namespace

void DragDraw::onCreate() {
    auto& area = node().getOrAdd<DragArea>();
    area.pressBegan.subscribe(*this, [this](const Pointer&) { startDraw = true; });
    area.pressEnded.subscribe(*this, [this](const Pointer&) { letGo(); });
    // Both handles now name one node, so the band is the given node itself and not a copy.
    // linkLine must be set before this runs.
    fakeline = linkLine;
    fakeline->name = "fakeline";
    oriSize = linkLine->find("bar")->size().x;
    fakeline->position.x = kOutOfSight;
}

void DragDraw::letGo() {
    startDraw = false;
    picked = false;
    fakeline->position.x = kOutOfSight;
}

void DragDraw::onUpdate() {
    if (!myCam) return;
    const Vec2 finger = myCam->toWorld(input().pointer());
    if (startDraw) {
        const GameData& data = GameData::getInstance();
        const MainScript* main = data.main.get();
        // Ends the drag even though the finger is still down; drawing needs a new press.
        if (data.isfail || data.isWin || (main && main->timedOut())) {
            letGo();
            return;
        }
        for (Node* node : container->children()) {
            auto* vortel = node->get<VortelNode>();
            if (!vortel || glm::distance(node->scenePosition(), finger) > board::kTouchRadius) continue;
            // A finger resting on a node touches it again on every update, so touchNode must bear
            // repeats.
            vortel->touch();
            // Read after the touch, which may have changed both. On a failed link the band stays
            // tied to the earlier node.
            if (!GameData::getInstance().FailLink && VortelNode::currentNode) {
                cPickNode = node;
                picked = true;
            }
        }
    }
    if (picked && cPickNode) stretchTo(finger);
}

void DragDraw::stretchTo(Vec2 point) {
    const Vec2 from = cPickNode->scenePosition();
    const Vec2 along = point - from;
    fakeline->position = from;
    // With a bar one unit long, a finger 1 right and 1 up of the node gives a scale of about 1.41
    // and an angle of 45 degrees.
    fakeline->scale.x = glm::length(along) / oriSize;
    fakeline->rotation = std::atan2(along.y, along.x) * 57.29578f;
}

}  // namespace qh::connect
