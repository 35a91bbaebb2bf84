#pragma once

#include "platform/audio/audio_source.h"
#include "platform/graphics/image.h"
#include "platform/graphics/text.h"
#include "platform/physics/body.h"

namespace qh::balls {

/// Adds a new row of bricks, stars and extra balls above the field.
class ObjectPlacement : public Component {
public:
    void PlaceNewObjectsOnTheScene();
};

/// Slides a brick, star or extra ball into the top row, and one row down at the end of each volley.
class MoveDownObjects : public Component {
public:
    bool firstRow = true;
    bool moveBrickDown = false;
    float newPositionY = 0;
    float movingDownStep = 0.04f;

    void MoveObjectkDown();

protected:
    void onFixedUpdate() override;

private:
    void leaveField();
};

/// A numbered brick: each hit takes one off, and at 0 it breaks.
class BricksWave : public Component {
public:
    int wave = 1;
    Handle<Text> waveText;
    Handle<AudioSource> brickHitSound;

    void ColorBrick();

protected:
    void onStart() override;

private:
    void hit();
};

/// An extra ball, for the next volley, picked up by any ball that touches it.
class CollectBall : public Component {
protected:
    void onStart() override;
};

/// A star for the shop, picked up by any ball that touches it.
class CollectStar : public Component {
protected:
    void onStart() override;
};

}  // namespace qh::balls
