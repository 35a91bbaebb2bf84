#pragma once

#include "platform/graphics/graphic.h"
#include "platform/scene/node.h"

namespace qh::towers {

/// A block drawn as a shaded solid: a lit top, a front face and a darker edge below.
class BlockLook : public Graphic {
public:
    explicit BlockLook(Color face) : Graphic(face) {}

    void paint(Painter& painter) override;
};

/// The size of a block as it was made, and as it is now.
class BlockProperties : public Component {
public:
    Vec2 originalSize{0};

    Vec2 getOriginalSize() const { return originalSize; }
    float getWidth() const { return node().size().x * node().scale.x; }
    float getHeight() const { return node().size().y * node().scale.y; }
    Vec2 getScale() const { return node().scale; }
    void setScale(Vec2 scale) { node().scale = scale; }
    Vec2 getChildScale() const;

protected:
    void onCreate() override { originalSize = {getWidth(), getHeight()}; }
};

/// Slides its block from side to side, a little faster at each turn once it may.
class BlockMovement : public Component {
public:
    float speed = 2;
    float speedIncrement = 1;
    float maxSpeed = 6;
    float maxMovementLeft = -2;
    float maxMovementRight = 2;
    int direction = 1;
    bool shouldMove = false;
    bool shouldIncreaseSpeed = false;

    void startMovement() { shouldMove = true; }
    void stopMovement() { shouldMove = false; }

protected:
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;
};

/// A cut-off piece falls away.
class BrokenBlockMovement : public Component {
public:
    float speed = 2;

protected:
    void onUpdate() override;
};

/// Fades every graphic below its node in or out.
class FadeObjectInOut : public Component {
public:
    float fadeDelay = 0.2f;
    float fadeTime = 0.3f;
    bool fadeInOnStart = false;
    bool fadeOutOnStart = true;
    bool logInitialFadeSequence = false;

    void FadeIn() { start(fade(+1)); }
    void FadeOut() { start(fade(-1)); }

protected:
    void onStart() override { start(begin()); }

private:
    struct Remembered {
        Handle<Graphic> graphic;
        Color color;
    };

    Task begin();
    Task fade(int way);
    std::vector<Remembered>& remembered();

    std::vector<Remembered> colors_;
};

/// Removes its node after a while: for short effects.
class SelfDestroy : public Component {
public:
    float delay = 1;

protected:
    void onUpdate() override;
};

}  // namespace qh::towers
