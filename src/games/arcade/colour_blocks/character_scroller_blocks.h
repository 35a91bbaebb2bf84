/*
 * Declares the carousel, its settings and the interface nodes it drives. The scene builder fills
 * in the handles after creating it; handles to nodes may stay empty, and the code then passes over
 * them. Other components read the centred skin through Instance and currentCharacter.
 */
#pragma once

#include <vector>

#include "games/arcade/colour_blocks/character_blocks.h"
#include "platform/base/color.h"
#include "platform/graphics/text.h"
#include "platform/scene/node.h"

namespace qh::colour_blocks {

/// The swipe carousel of skins: the centred one grows, spins, and can be bought or chosen.
class CharacterScrollerBlocks : public Component {
public:
    struct Settings {
        float minScale = 1;
        float maxScale = 1.5f;
        float characterSpace = 3;
        /// How much nearer the centred skin stands; it draws over its neighbours.
        float moveForwardAmount = 2;
        /// Pixels.
        float swipeThresholdX = 5;
        // A stretch with more vertical movement than this does not count as a swipe.
        float swipeThresholdY = 30;
        /// Degrees a second about the skin's upright axis.
        float rotateSpeed = 30;
        // Seconds for the centring move, whatever its distance.
        float snapTime = 0.3f;
        // Degrees a second when the spin is undone.
        float resetRotateSpeed = 180;
        // Turns a tenth of the drag speed in pixels a second into scene units a second.
        float scrollSpeedFactor = 0.25f;
        Vec2 centerPoint{0};
        Vec2 originalScale{1};
        float originalRotation = 0;
        // Tints a skin until it is bought; UnlockCharacter sets it back to white.
        Color lockColor = kBlack;
    };

    explicit CharacterScrollerBlocks(Settings initial) : settings(initial) {}

    Settings settings;
    Handle<Text> priceText;
    Handle<Node> priceImg;
    Handle<Node> selectButon;
    Handle<Node> unlockButton;
    Handle<Node> lockButton;
    Handle<Text> totalCoins;

    static CharacterScrollerBlocks* Instance() { return instance_.get(); }

    std::vector<Handle<CharacterBlocks>> listCharacter;
    Handle<CharacterBlocks> currentCharacter;
    // The skin centred before the last swipe, empty until the first one.
    Handle<CharacterBlocks> lastCurrentCharacter;

    void UnlockCharacter();
    void SelectCharacter();

protected:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onUpdate() override;

private:
    // What the carousel adds to a skin's node, kept apart because spin and depth cannot be read
    // back from the node's scale.
    struct Pose {
        float scale = 1;
        float depth = 0;
        /// About the upright axis.
        float spin = 0;
    };

    void build();
    void moveAndScale(int index, float dx);
    void startSpin();
    void stopSpin(bool reset);
    Task spin();
    Task resetRotation(int index);
    Task snap(float distance);
    void applyPose(int index);
    int indexOf(const CharacterBlocks* skin) const;
    void updateButtons();

    // Parallel to listCharacter: the same index means the same skin.
    std::vector<Pose> poses_;
    TaskHandle spinTask_;
    TaskHandle resetTask_;
    Vec2 startPos{0};
    Vec2 endPos{0};
    double startTime = 0;
    double endTime = 0;
    bool isCurrentCharacterRotating = false;
    bool hasMoved = false;
    static inline Handle<CharacterScrollerBlocks> instance_;
};

}  // namespace qh::colour_blocks
