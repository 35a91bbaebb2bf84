#pragma once

#include "games/arcade/balls_vs_blocks/balls.h"
#include "platform/graphics/text.h"

namespace qh::balls {

/// The shop: one button per skin, named by it and tagged "ballColorsUI", each with its price tag.
class ChangeBall : public Component {
public:
    Handle<Text> numberOfStars;

    void ChangeBallColorAndSpirte(Node& pressed);
    void UpdateUI();
    void MarkSelectedBall(Node& pressed);

protected:
    void onEnable() override;
};

/// Columns of the shop and of the achievements: three in portrait, six in landscape.
int shopColumns();

/// Three square columns of skins, as wide as the shop, or six on a landscape screen.
class FlexibleGridLayout : public Component {
public:
    float width = 0;

protected:
    void onLayout() override;
};

/// The ball that bounces around behind the main menu, in the chosen skin.
class StartMenuBall : public Component {
public:
    BallSprites ballSprites;

    void ShootTheBall();
    void BallColorAndSprite();

protected:
    void onEnable() override;
    void onFixedUpdate() override;

private:
    float speed_ = 0;
};

/// Keeps the game's sounds across reloads of its scene: a newer copy destroys itself.
class SoundOrbix : public Component {
protected:
    void onCreate() override;
};

/// Silences the whole app, or brings its sound back. It is not stored.
class SoundOnOffOrbix : public Component {
public:
    void TurnOnOffSound();

protected:
    void onStart() override;

private:
    void showState();
};

}  // namespace qh::balls
