/*
 * Runs the skin carousel. The skins are laid out once in a row with the chosen one in the centre,
 * and from then on the row slides while the centre stays fixed. A drag moves all skins and stops
 * the spin; letting go picks the skin nearest the centre, and a snap brings it there and starts
 * the spin again. Scale, depth and spin are kept in a list of poses parallel to the skins, and
 * applyPose turns them into node scale and drawing order. The buttons follow the current skin on
 * each update.
 */
#include "games/arcade/colour_blocks/character_scroller_blocks.h"

#include <cmath>

#include "games/arcade/colour_blocks/character_manager_blocks.h"
#include "games/arcade/colour_blocks/services_blocks.h"
#include "games/arcade/colour_blocks/skins.h"
#include "kit/icons.h"
#include "platform/graphics/image.h"
#include "platform/input/input.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene.h"
#include "platform/ui/control.h"

namespace qh::colour_blocks {
namespace {

// Skins at the side draw at 2 and a skin with some depth at 3, so the centred one covers its
// neighbours.
constexpr int kSkinOrder = 2;

// Brings an angle into the range above -180 and up to 180: 190 becomes -170. resetRotation then
// has at most half a turn to undo when the resting angle is 0.
float wrapDegrees(float degrees) {
    degrees = std::fmod(degrees, 360.0f);
    if (degrees > 180) degrees -= 360;
    if (degrees <= -180) degrees += 360;
    return degrees;
}

void show(const Handle<Node>& node, bool shown) {
    if (node) node->setActive(shown);
}

}  // namespace

void CharacterScrollerBlocks::onCreate() {
    // Here the newcomer wins: an older carousel is destroyed and the handle moves to this one.
    if (instance_ && instance_.get() != this) instance_->node().destroy();
    instance_ = this;
}

void CharacterScrollerBlocks::onStart() {
    build();
}

void CharacterScrollerBlocks::onEnable() {
    // Before build has run there is no current skin, and build starts the spin itself.
    if (currentCharacter) startSpin();
}

void CharacterScrollerBlocks::build() {
    auto* manager = CharacterManagerBlocks::Instance();
    if (!manager || manager->characters.empty()) return;
    const int count = static_cast<int>(manager->characters.size());
    // The stored index may lie outside the list, so it is clamped before it is used as the centre.
    const int a = std::clamp(CharacterManagerBlocks::CurrentCharacterIndex(), 0, count - 1);
    for (int i = 0; i < count; ++i) {
        Node* copy = scene().instantiate(manager->characters[static_cast<std::size_t>(i)], node());
        auto* skin = copy ? copy->get<CharacterBlocks>() : nullptr;
        if (!skin) continue;
        skin->characterSequenceNumber = i;
        listCharacter.emplace_back(skin);
        // Skins and poses grow together, so one index serves both lists.
        poses_.push_back({});
        // With the third skin chosen and a spacing of 3, the first stands at 3 * (0 - 2) = -6 from
        // the centre.
        copy->position = settings.centerPoint + Vec2{settings.characterSpace * static_cast<float>(i - a), 0};
        if (auto* image = copy->get<Image>()) image->color = skin->IsUnlocked() ? kWhite : settings.lockColor;
        if (!skin->IsUnlocked()) {
            Node& lock = copy->addChild("Lock", Anchors::centered(Vec2{kUnitSize}));
            lock.add<Text>(kit::icon::kLock, TextStyle{0.9f, Typeface::Icons}, kWhite);
        }
        applyPose(static_cast<int>(listCharacter.size()) - 1);
    }
    if (a >= std::ssize(listCharacter)) return;
    currentCharacter = listCharacter[static_cast<std::size_t>(a)];
    poses_[static_cast<std::size_t>(a)].scale = settings.maxScale;
    poses_[static_cast<std::size_t>(a)].depth = settings.moveForwardAmount;
    applyPose(a);
    // An empty last skin differs from the current one, which makes updateButtons set the buttons
    // for the first skin shown.
    lastCurrentCharacter = {};
    startSpin();
}

int CharacterScrollerBlocks::indexOf(const CharacterBlocks* skin) const {
    for (int i = 0; i < std::ssize(listCharacter); ++i) {
        if (listCharacter[static_cast<std::size_t>(i)].get() == skin) return i;
    }
    return -1;
}

void CharacterScrollerBlocks::applyPose(int index) {
    const auto& skin = listCharacter[static_cast<std::size_t>(index)];
    if (!skin) return;
    const Pose& pose = poses_[static_cast<std::size_t>(index)];
    Node& node = skin->node();
    // A turn about the upright axis shows as a narrowing of the skin.
    const float turn = std::cos(glm::radians(pose.spin));
    // At 60 degrees the width is halved. Past 90 the cosine is negative and the skin shows
    // mirrored, as if seen from behind.
    node.scale = settings.originalScale * pose.scale * Vec2{turn, 1};
    node.sortingOrder = kSkinOrder + (pose.depth > 0 ? 1 : 0);
}

void CharacterScrollerBlocks::moveAndScale(int index, float dx) {
    const auto& skin = listCharacter[static_cast<std::size_t>(index)];
    if (!skin) return;
    Node& node = skin->node();
    node.position.x += dx;
    Pose& pose = poses_[static_cast<std::size_t>(index)];
    // Size and depth depend on the distance from the centre after the move, and fade out at half
    // the spacing. With a spacing of 3, a skin 0.75 away gets the weight 1 - 0.75 / 1.5 = 0.5;
    // from 1.5 outwards it has the smallest scale and no depth.
    const float a = std::abs(node.position.x - settings.centerPoint.x);
    const float h = settings.characterSpace / 2;
    if (a < h) {
        pose.scale = blend(settings.minScale, settings.maxScale, 1 - a / h);
        pose.depth = blend(0.0f, settings.moveForwardAmount, 1 - a / h);
    } else {
        pose.scale = settings.minScale;
        pose.depth = 0;
    }
    applyPose(index);
}

void CharacterScrollerBlocks::startSpin() {
    // The old task is cancelled first, or two loops would turn the skin at double speed.
    spinTask_.cancel();
    spinTask_ = start(spin());
}

void CharacterScrollerBlocks::stopSpin(bool reset) {
    // A drag calls this again and again. After the first call the spin is no longer running, so
    // the turn back is started once and not restarted by the later ones.
    if (!spinTask_.running()) return;
    spinTask_.cancel();
    isCurrentCharacterRotating = false;
    const int index = indexOf(currentCharacter.get());
    if (reset && index >= 0) {
        resetTask_.cancel();
        resetTask_ = start(resetRotation(index));
    }
}

Task CharacterScrollerBlocks::spin() {
    isCurrentCharacterRotating = true;
    for (;;) {
        // Looked up anew on each frame, because a swipe can change the current skin while the loop
        // runs.
        const int index = indexOf(currentCharacter.get());
        if (index >= 0) {
            Pose& pose = poses_[static_cast<std::size_t>(index)];
            pose.spin = wrapDegrees(pose.spin + settings.rotateSpeed * appClock().deltaTime());
            applyPose(index);
        }
        co_await nextFrame();
    }
}

Task CharacterScrollerBlocks::resetRotation(int index) {
    const float from = poses_[static_cast<std::size_t>(index)].spin;
    const float to = settings.originalRotation;
    // The time grows with the angle: 90 degrees at 180 a second take half a second. With no angle
    // to undo the loop is skipped, so nothing is divided by zero.
    const float duration = std::abs(to - from) / settings.resetRotateSpeed;
    for (float elapsed = 0; elapsed < duration; elapsed += appClock().deltaTime()) {
        poses_[static_cast<std::size_t>(index)].spin = blend(from, to, elapsed / duration);
        applyPose(index);
        co_await nextFrame();
    }
    poses_[static_cast<std::size_t>(index)].spin = to;
    applyPose(index);
}

Task CharacterScrollerBlocks::snap(float distance) {
    if (auto* sound = Tessellix::SoundManagerBlocks::Instance()) sound->PlaySound(sound->tick, true, 1);
    // The speed is chosen so that any distance takes the same time: 1.2 units in 0.3 seconds make
    // 4 units a second.
    const float speed = std::abs(distance) / settings.snapTime;
    float moved = 0;
    while (std::abs(moved) < std::abs(distance)) {
        float d = std::copysign(speed * appClock().deltaTime(), distance);
        // The last step is cut to what is left, so the skin lands on the centre and not a frame's
        // travel past it.
        if (std::abs(moved + d) > std::abs(distance)) d = distance - moved;
        for (int i = 0; i < std::ssize(listCharacter); ++i) moveAndScale(i, d);
        moved += d;
        co_await nextFrame();
    }
    // The spin starts again after the drag stopped it, or when another skin has come to the
    // centre.
    if (!(currentCharacter == lastCurrentCharacter) || !spinTask_.running()) startSpin();
}

void CharacterScrollerBlocks::onUpdate() {
    if (input().pointerPressed()) {
        startPos = input().pointer();
        startTime = appClock().time();
        hasMoved = false;
    }
    if (input().pointerHeld()) {
        endPos = input().pointer();
        endTime = appClock().time();
        const float dx = std::abs(startPos.x - endPos.x);
        const double elapsed = endTime - startTime;
        // Movement below the threshold is not lost: the start point stays where it was, so a slow
        // drag adds up until it reaches the threshold. The time check keeps the division below
        // from dividing by zero.
        if (dx >= settings.swipeThresholdX && std::abs(startPos.y - endPos.y) <= settings.swipeThresholdY &&
            elapsed > 0) {
            hasMoved = true;
            stopSpin(true);
            // A drag of 20 pixels in 0.02 seconds gives 20 / 0.02 / 10 * 0.25 = 25 units a second.
            const float speed = static_cast<float>(dx / elapsed / 10) * settings.scrollSpeedFactor;
            const float step = (endPos.x > startPos.x ? 1.0f : -1.0f) * speed * appClock().deltaTime();
            for (int i = 0; i < std::ssize(listCharacter); ++i) moveAndScale(i, step);
            // The next stretch is measured from here, so the speed follows the finger's latest
            // movement and not the whole swipe.
            startPos = endPos;
            startTime = endTime;
        }
    }
    // A tap that never passed the threshold leaves the row as it is.
    if (input().pointerReleased() && hasMoved) {
        hasMoved = false;
        lastCurrentCharacter = currentCharacter;
        CharacterBlocks* nearest = nullptr;
        for (const auto& skin : listCharacter) {
            if (!skin) continue;
            const float gap = std::abs(skin->node().position.x - settings.centerPoint.x);
            if (!nearest || gap < std::abs(nearest->node().position.x - settings.centerPoint.x))
                nearest = skin.get();
        }
        if (nearest) {
            currentCharacter = nearest;
            // The sign gives the direction: a skin at -1.2 with the centre at 0 has to move by
            // +1.2.
            start(snap(settings.centerPoint.x - nearest->node().position.x));
        }
    }
    updateButtons();
}

void CharacterScrollerBlocks::updateButtons() {
    const auto* skin = currentCharacter.get();
    if (!skin) return;
    if (priceText) {
        priceText->node().setActive(!skin->isFree);
        priceText->text = std::to_string(skin->price);
    }
    show(priceImg, !skin->isFree);
    // The buttons are switched while the centred skin differs from the one before the last swipe.
    // After a swipe that ends on the same skin they stay as they were.
    if (!(currentCharacter == lastCurrentCharacter)) {
        if (skin->IsUnlocked()) {
            show(unlockButton, false);
            show(lockButton, false);
            show(selectButon, true);
        } else {
            show(selectButon, false);
            show(unlockButton, true);
        }
    }
    if (unlockButton) {
        if (auto* control = unlockButton->get<Control>()) {
            const auto* purse = Tolvo::CoinManager::Instance();
            // Checked on each update, so the button follows the balance; without a purse it stays
            // disabled.
            control->interactable = purse && purse->Coins() >= skin->price;
        }
    }
}

void CharacterScrollerBlocks::UnlockCharacter() {
    auto* skin = currentCharacter.get();
    if (!skin || !skin->Unlock()) return;
    if (auto* image = skin->node().get<Image>()) image->color = kWhite;
    if (Node* lock = skin->node().find("Lock")) lock->setActive(false);
    // Switched here as well, because updateButtons leaves these two alone when the last swipe
    // ended on the same skin.
    show(unlockButton, false);
    show(selectButon, true);
    if (auto* sound = Tessellix::SoundManagerBlocks::Instance()) sound->PlaySound(sound->unlock, true, 1);
}

void CharacterScrollerBlocks::SelectCharacter() {
    if (const auto* skin = currentCharacter.get())
        CharacterManagerBlocks::setCurrentCharacterIndex(skin->characterSequenceNumber);
}

}  // namespace qh::colour_blocks
