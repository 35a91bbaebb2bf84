/*
 * Fills the field with rows of bricks and pickups, moves them down, and reacts when a ball meets
 * one. ObjectPlacement turns a plan for the current level into nodes; MoveDownObjects slides them
 * on physics steps and switches itself off on arrival, until the launcher enables it for the next
 * step. Bricks listen for collisions, pickups for trigger entries. Lifetime totals go to the
 * preferences, while the ball count for the next volley goes through VarsOrbix.
 */
#include "games/arcade/balls_vs_blocks/field_objects.h"

#include "games/arcade/balls_vs_blocks/achievements.h"
#include "games/arcade/balls_vs_blocks/menus_orbix.h"
#include "games/arcade/balls_vs_blocks/rules/field.h"
#include "games/arcade/balls_vs_blocks/rules/rows.h"
#include "games/arcade/balls_vs_blocks/rules/vars_orbix.h"
#include "platform/base/numbers.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/preferences.h"

namespace qh::balls {
namespace {

constexpr const char* kStarsKey = "numberOfStars";

// Matches by substring and by case, so a node named bonusBall is not taken for a ball.
bool isBall(const Body& body) {
    return body.node().name.find("ball") != std::string::npos;
}

/// Picks up what touches a ball, once.
void onTouchedByBall(Component& pickup, std::function<void()> collect) {
    Body* body = pickup.node().get<Body>();
    if (!body) return;
    body->triggerEntered.subscribe(pickup, [&pickup, collect = std::move(collect)](Body& other) {
        // Deactivated on the first touch, the pickup ignores a second ball that enters before it
        // is gone.
        if (!isBall(other) || !pickup.node().activeInScene()) return;
        collect();
        pickup.node().setActive(false);
        pickup.node().destroy();
    });
}

}  // namespace

void ObjectPlacement::PlaceNewObjectsOnTheScene() {
    // Indexed by the value of object.kind, so the order has to follow that of Pickup.
    static constexpr std::array kTemplates{"brick", "star", "bonusBall"};
    for (const PlacedObject& object : planRow(VarsOrbix::level, chance())) {
        Node* made = scene().instantiate(kTemplates[static_cast<std::size_t>(object.kind)], scene().root());
        if (made) made->position = {object.x, field::kNewRowY};
    }
}

void MoveDownObjects::MoveObjectkDown() {
    newPositionY = node().position.y - field::kRowStep;
    moveBrickDown = true;
}

void MoveDownObjects::onFixedUpdate() {
    Vec2& position = node().position;
    if (firstRow) {
        position.y -= movingDownStep;
        if (position.y <= field::kTopRowY) {
            position.y = field::kTopRowY;
            firstRow = false;
            setEnabled(false);
        }
        return;
    }
    if (!moveBrickDown) return;
    if (position.y > newPositionY) {
        position.y -= movingDownStep;
        // A row rests at 4.55 - 8 * 0.85 = -2.25, just above kLeaveY; its ninth move crosses -2.3
        // and it leaves. The return matters, as the node has already been told to go.
        if (position.y <= field::kLeaveY) return leaveField();
    }
    // 21 slides of 0.04 cover 0.84 of a 0.85 step, so the 22nd overshoots and is pulled back to
    // the exact target height.
    if (position.y <= newPositionY) {
        moveBrickDown = false;
        position.y = newPositionY;
        setEnabled(false);
    }
}

void MoveDownObjects::leaveField() {
    if (node().name.find("brick") != std::string::npos) {
        if (Node* canvas = scene().find("Canvas")) {
            if (auto* menus = canvas->get<MenusOrbix>()) menus->ShowGameoverMenu();
        }
    }
    node().setActive(false);
    node().destroy();
}

void BricksWave::onStart() {
    if (waveText) {
        wave = drawWave(VarsOrbix::level, chance());
        waveText->text = std::to_string(wave);
    }
    if (node().name.find("brick") != std::string::npos) ColorBrick();
    if (Body* body = node().get<Body>()) body->collided.subscribe(*this, [this](Body&) { hit(); });
}

void BricksWave::ColorBrick() {
    if (auto* image = node().get<Image>()) image->color = brickColor(wave);
}

void BricksWave::hit() {
    // Another collision can arrive after the brick broke; without this check it would count as
    // destroyed twice.
    if (!node().activeInScene()) return;
    if (brickHitSound && !brickHitSound->isPlaying()) brickHitSound->play();
    --wave;
    ColorBrick();
    if (waveText) waveText->text = std::to_string(wave);
    if (wave > 0) return;
    const int destroyed = saturatingAdd(prefs().getInt("numberOfBricksDestroyed"), 1);
    prefs().setInt("numberOfBricksDestroyed", destroyed);
    if (destroyed >= 100) unlockAchievement("destroy100bricks", "destroy 100 bricks");
    if (destroyed >= 1000) unlockAchievement("destroy1000bricks", "destroy 1000 bricks");
    if (destroyed >= 10000) unlockAchievement("destroy10000bricks", "destroy 10000 bricks");
    node().setActive(false);
    node().destroy();
}

void CollectBall::onStart() {
    onTouchedByBall(*this, [] {
        playSound("ballCollectSound");
        // endVolley copies this into numberOfBalls, so the volley in flight keeps its size.
        ++VarsOrbix::newBalls;
        const int collected = saturatingAdd(prefs().getInt("numberOfBallsCollected"), 1);
        prefs().setInt("numberOfBallsCollected", collected);
        if (collected >= 1000) unlockAchievement("collect1000balls", "collect 1000 balls");
    });
}

void CollectStar::onStart() {
    onTouchedByBall(*this, [this] {
        const int stars = saturatingAdd(prefs().getInt(kStarsKey), 1);
        prefs().setInt(kStarsKey, stars);
        if (Node* text = scene().find("numberOfStarsText")) {
            if (auto* label = text->getInChildren<Text>()) label->text = std::to_string(stars);
        }
        playSound("starCollectedSound");
        // Measures the unspent balance: 1200 collected with 300 spent gives 900, which is not
        // enough.
        if (stars - prefs().getInt("starsSpent") >= 1000)
            unlockAchievement("collect1000Stars", "collect 1000 stars");
    });
}

}  // namespace qh::balls
