/*
 * Runs the skin shop, the ball behind the menu and the app's sound switch. In the shop a button's
 * node name is also the preference key that holds 1 once the skin is owned, and the value stored
 * in "selectedBall", so renaming a button loses its purchase. A press selects an owned skin or
 * buys it with stars; then UpdateUI dims the buttons and MarkSelectedBall lights the chosen one,
 * in that order. StartMenuBall picks up the same choice through applySkin.
 */
#include "games/arcade/balls_vs_blocks/ball_shop.h"

#include "games/arcade/balls_vs_blocks/achievements.h"
#include "games/arcade/balls_vs_blocks/menus_orbix.h"
#include "games/arcade/balls_vs_blocks/rules/catalogue.h"
#include "games/arcade/balls_vs_blocks/rules/field.h"
#include "platform/audio/audio.h"
#include "platform/base/random.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/image.h"
#include "platform/physics/body.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"
#include "platform/ui/layout.h"

namespace qh::balls {
namespace {

constexpr float kDimmed = 0.2f;

bool owned(std::string_view skin) {
    return skin == kAlwaysOwned || prefs().getInt(std::string(skin)) == 1;
}

Image* imageOf(Node& button) {
    return button.get<Image>();
}

/// The skin's name on its button, dark on the lit button of the chosen skin.
void colourName(Node& button, Color color) {
    for (Node* child : button.children()) {
        if (child->name.ends_with("Ball")) {
            if (auto* text = child->get<Text>()) text->color = color;
        }
    }
}

}  // namespace

int shopColumns() {
    // A landscape screen holds the skins in three rows of six, as it cannot hold six rows of three.
    return Canvas::landscape() ? 6 : 3;
}

void ChangeBall::onEnable() {
    UpdateUI();
    // The stored name is looked up among the whole scene's nodes, so the tag is checked before the
    // node is treated as a shop button.
    if (Node* selected = scene().find(prefs().getString("selectedBall", std::string(kAlwaysOwned)))) {
        if (selected->tag == "ballColorsUI") MarkSelectedBall(*selected);
    }
}

void ChangeBall::UpdateUI() {
    bool allOwned = true;
    for (Node* button : scene().findAllWithTag("ballColorsUI")) {
        const bool mine = owned(button->name);
        allOwned &= mine;
        for (const char* tag : {"price", "star"}) {
            if (Node* part = button->find(tag)) part->setActive(!mine);
        }
        if (Image* image = imageOf(*button)) image->color = kWhite.withAlpha(kDimmed);
        colourName(*button, kWhite.withAlpha(0.75f));
    }
    // This is reached on each refresh once everything is owned; unlockAchievement ignores a key
    // that is already stored.
    if (allOwned) unlockAchievement("allBallsUnlocked", "unlock all balls");
}

void ChangeBall::ChangeBallColorAndSpirte(Node& pressed) {
    // owned() accepts this skin without a stored value, but the test below reads only the store,
    // so its key is written first.
    prefs().setInt(std::string(kAlwaysOwned), 1);
    const std::string name = pressed.name;
    if (prefs().getInt(name) == 1) {
        playSound("buttonClickSound");
        prefs().setString("selectedBall", name);
    } else {
        const Skin* skin = findSkin(name);
        // A skin that the catalogue lacks costs 200.
        const int price = skin ? skin->price : 200;
        const int stars = prefs().getInt("numberOfStars");
        // Having exactly the price is enough: 200 stars buy a skin at 200 and leave 0. A refusal
        // returns before anything is stored or redrawn.
        if (stars < price) {
            playSound("deniedSound");
            return;
        }
        prefs().setInt("numberOfStars", stars - price);
        // This total runs downwards: from 0, two purchases at 200 take it to -400.
        prefs().setInt("starsSpent", prefs().getInt("starsSpent") - price);
        if (name == "football") unlockAchievement("unlockFootballBall", "unlock football ball");
        if (name == "golf") unlockAchievement("unlockGolfBall", "unlock golf ball");
        prefs().setInt(name, 1);
        prefs().setString("selectedBall", name);
        playSound("shopBallsSound");
        numberOfStars->text = std::to_string(stars - price);
    }
    UpdateUI();
    MarkSelectedBall(pressed);
}

void ChangeBall::MarkSelectedBall(Node& pressed) {
    if (Image* image = imageOf(pressed)) image->color = kWhite;
    colourName(pressed, Color::hex(0x16213E));
}

void FlexibleGridLayout::onLayout() {
    width = node().rect().size().x;
    if (auto* grid = node().get<Grid>()) {
        grid->settings.columns = shopColumns();
        grid->settings.cellAspect = 1;
        grid->settings.gap = 5;
    }
}

void StartMenuBall::BallColorAndSprite() {
    if (auto* image = node().get<Image>()) applySkin(*image, ballSprites);
}

void StartMenuBall::onEnable() {
    BallColorAndSprite();
    // The scale belongs to the app's clock, so a value set elsewhere would otherwise carry over to
    // the menu.
    appClock().timeScale = 1;
    ShootTheBall();
}

void StartMenuBall::ShootTheBall() {
    if (auto* body = node().get<Body>()) {
        // Both parts are positive, so the ball sets off up and to the right.
        const Vec2 push{chance().range(100, 200), chance().range(100, 200)};
        body->addForce(push);
        // Zero means not yet measured: onFixedUpdate records the speed that this push produces.
        speed_ = 0;
    }
}

void StartMenuBall::onFixedUpdate() {
    // The push acts in the first step; from then on the ball keeps the speed it was given.
    auto* body = node().get<Body>();
    if (!body) return;
    const float speed = glm::length(body->velocity());
    // While the push has not shown yet the speed is still 0, so the measurement is tried again in
    // the next step.
    if (speed_ == 0) {
        speed_ = speed;
    } else if (speed > 0) {
        // Only the length changes: with 4 recorded and 5 measured, the velocity is multiplied by
        // 0.8. The check above keeps a standing ball from dividing by zero.
        body->setVelocity(body->velocity() * (speed_ / speed));
    }
    // The launch line is the floor of the menu ball's box: the trigger under it takes only the balls
    // of a volley, so without this the ball would sink through it and leave the screen for good.
    const float lowest = field::kLaunchY + field::kBallRadius;
    // Only a falling ball is turned. One that is below the line but already rising would otherwise
    // be sent down again on the next step.
    if (node().position.y <= lowest && body->velocity().y < 0) {
        body->setVelocity({body->velocity().x, -body->velocity().y});
    }
}

void SoundOrbix::onCreate() {
    for (Node* other : scene().findAllWithTag("SoundOrbix")) {
        if (other != &node()) {
            node().setActive(false);
            node().destroy();
            return;
        }
    }
    // The tag is what a later copy finds, so it is set only on the one that stays.
    node().tag = "SoundOrbix";
    scene().keep(node());
}

void SoundOnOffOrbix::onStart() {
    showState();
}

void SoundOnOffOrbix::showState() {
    if (Node* off = node().find("off")) off->setActive(audio().listenerVolume <= 0);
}

void SoundOnOffOrbix::TurnOnOffSound() {
    // A volume between 0 and 1 goes to 0 and comes back as 1. The change precedes the click, which
    // is therefore heard when sound returns and not when it goes.
    audio().listenerVolume = audio().listenerVolume > 0 ? 0.0f : 1.0f;
    showState();
    playSound("buttonClickSound");
}

}  // namespace qh::balls
