/*
 * Builds a piece out of coloured units and carries it through touch: a press selects it, a tap
 * turns it, a longer move drags it, and the release places it or sends it back to its slot. Every
 * piece hears each touch change, and the static pentominoObjectBeingDrag holds the selected one.
 * While dragged, the piece moves on each update and raises PentominoHolderMoved, on which its
 * units look up the cells below them. The release raises PentominoHolderDroped for a last lookup,
 * and CheckAndSnap then reads what the units found. Turns and returns run as tasks over several
 * frames.
 */
#include "games/arcade/colour_blocks/pentomino_holder.h"

#include <cmath>

#include "games/arcade/colour_blocks/pentomino_bar.h"
#include "games/arcade/colour_blocks/services_blocks.h"
#include "platform/graphics/camera.h"
#include "platform/input/input.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_manager.h"

namespace qh::colour_blocks {
namespace {

const GameManagerBlocks::Settings& gameSettings() {
    static const GameManagerBlocks::Settings defaults{};
    const auto* game = GameManagerBlocks::Instance();
    return game ? game->settings : defaults;
}

/// Counter-clockwise from one angle to the other, in [0, 360).
float turnBetween(float from, float to) {
    // fmod keeps the sign of the difference, so a target behind the start needs a full turn added:
    // from 90 to 0 gives -90, then 270.
    float turn = std::fmod(to - from, 360.0f);
    if (turn < 0) turn += 360;
    // A hair below a full turn is rounding error just past the target, and counts as arrived;
    // otherwise the piece would go round once more.
    return turn > 359.99f ? 0 : turn;
}

Vec2 pointerWorld() {
    const auto* camera = scenes().active().findComponent<Camera>();
    return camera ? camera->toWorld(input().pointer()) : Vec2{0};
}

}  // namespace

void PentominoHolder::onCreate() {
    GameManagerBlocks::TouchStateChange.subscribe(*this, &PentominoHolder::OnTouchStateChanged);
}

void PentominoHolder::onEnable() {
    // A turn stopped midway leaves this flag set, and BeingDrag does nothing while it is; rotate()
    // sets it again if the turn resumes.
    isRotating = false;
    // Hiding the tray for a pause stops its tasks: a turn or a way back that was under way goes on.
    if (turnBetween(node().rotation, rotateZAngle) > 0.01f) rotation_ = start(rotate());
    if (!beingDrag && node().position != defaultPosition && !pentominoUnitList.empty())
        snapBack_ = start(SnapBackToDefaultPosition());
}

PentominoInfor::Entry PentominoHolder::Randompolyomino() {
    const int index = randomShapeIndex(chance(), gameSettings().numberOfpolyominoType);
    return PentominoInfor::pentominoIndexList[static_cast<std::size_t>(index)];
}

void PentominoHolder::CreatePentoMino() {
    const auto& settings = gameSettings();
    pentominoUnitList.clear();
    const ColouringSettings colouring{settings.numberOfpolyominoUnitStandNextToEachOthers,
                                      settings.increaseNumberOfColorBaseOnPlayerScore,
                                      settings.numberOfStartColor, settings.colorIncreasementStep};
    const auto* score = Tessellix::ScoreManagerBlocks::Instance();
    const int colours = coloursInPlay(colouring, score ? score->Score() : 0);
    for (const Cell cell : PentominoInfor::cellsOf(Randompolyomino())) {
        const int first = chance().range(1, colours + 1);
        Node* made = scene().instantiate(polyominoUnitPreFab, node());
        auto* unit = made ? made->get<PentominoUnit>() : nullptr;
        if (!unit) continue;
        made->rotation = 0;
        // Rows grow downwards while y grows upwards: with a spacing of 2, row 1 and column 2 lie
        // at (4, -2).
        made->position = Vec2{settings.spacing * static_cast<float>(cell.column),
                              -settings.spacing * static_cast<float>(cell.row)};
        // Must be set before the colour is settled, since CheckpolyominoNew reads the unit's place
        // in the template from here.
        unit->pentominoUnitIndex = cell;
        // The unit joins the list only once its colour is settled, so each check sees the earlier units.
        unit->pentominoUnitColor = settleColour(first, colours, [unit, this](int color) {
            // The candidate is written to the unit because CheckpolyominoNew takes the colour from
            // there; the value settleColour returns then replaces it.
            unit->pentominoUnitColor = color;
            return CheckpolyominoNew(*unit);
        });
        unit->SetPentominoUnitColor();
        unit->playNew();
        pentominoUnitList.emplace_back(unit);
    }
    SetPentominoUnitAtCenter();
}

// Shifts the units so that their mean lies on the piece's own origin, the point it turns about.
// Units at x 0, 2 and 4 move to -2, 0 and 2. The handles are used unchecked, so each unit must
// still be alive.
void PentominoHolder::SetPentominoUnitAtCenter() {
    if (pentominoUnitList.empty()) return;
    Vec2 mean{0};
    for (const auto& unit : pentominoUnitList) mean += unit->node().position;
    mean /= static_cast<float>(pentominoUnitList.size());
    for (const auto& unit : pentominoUnitList) unit->node().position -= mean;
}

bool PentominoHolder::CheckpolyominoNew(const PentominoUnit& unit) const {
    return colourAccepted(pieceUnits(), unit.pentominoUnitIndex, unit.pentominoUnitColor,
                          gameSettings().numberOfpolyominoUnitStandNextToEachOthers);
}

std::vector<PieceUnit> PentominoHolder::pieceUnits() const {
    std::vector<PieceUnit> units;
    // Units that are gone are skipped, so positions in the result need not match those in
    // pentominoUnitList.
    for (const auto& unit : pentominoUnitList) {
        if (unit) units.push_back({unit->pentominoUnitIndex, unit->pentominoUnitColor});
    }
    return units;
}

void PentominoHolder::setScale(Vec2 scale) {
    node().scale = scale;
}

void PentominoHolder::RotatePentominoHolder() {
    rotatePosition = (rotatePosition + 1) % 4;
    // The four turns give 0, 90, 180 and -90, as 270 is folded. The next tap goes from -90 to 0,
    // which turnBetween still measures as 90 counter-clockwise.
    rotateZAngle = static_cast<float>(rotatePosition * 90);
    if (rotateZAngle > 180) rotateZAngle -= 360;
    // A running turn takes the new target along.
    if (!rotation_.running()) rotation_ = start(rotate());
}

Task PentominoHolder::rotate() {
    isRotating = true;
    for (;;) {
        const float d = turnBetween(node().rotation, rotateZAngle);
        if (d <= 0.01f) break;
        // The speed is constant while more than 90 degrees remain, as after a second tap during a
        // turn, and then falls with the angle left.
        const float step = gameSettings().rotateSpeed * std::min(d, 90.0f) * appClock().deltaTime();
        // Capped at the angle left, because a step past the target would read as almost a full
        // turn still to go.
        node().rotation = std::fmod(node().rotation + std::min(step, d), 360.0f);
        co_await nextFrame();
    }
    isRotating = false;
}

// Does not depend on the piece that asks, so all pieces get the same answer for one touch. If
// several units are within one spacing, the last in list order wins, whatever its distance.
PentominoHolder* PentominoHolder::FindClosedpolyominoHolder() {
    auto* bar = pentominoBar::Instance();
    if (!bar) return nullptr;
    // Where the touch began, which may lie behind the pointer by now.
    const auto* game = GameManagerBlocks::Instance();
    const Vec2 point = game && game->touching ? game->touchStartPos : pointerWorld();
    const float spacing = gameSettings().spacing;
    PentominoHolder* found = nullptr;
    for (const auto& piece : bar->pentominoHolderList) {
        if (!piece || !piece->node().activeInScene()) continue;
        for (const auto& unit : piece->pentominoUnitList) {
            if (unit && glm::length(unit->node().scenePosition() - point) < spacing) found = piece.get();
        }
    }
    return found;
}

void PentominoHolder::OnTouchStateChanged(GameManagerBlocks::TouchState state) {
    auto* game = GameManagerBlocks::Instance();
    if (!game) return;
    const bool selected = pentominoObjectBeingDrag.get() == this;
    switch (state) {
        case GameManagerBlocks::TouchState::Enter:
            // Once one piece has taken the touch, the handle is set and the others skip the
            // search.
            if (!pentominoObjectBeingDrag && FindClosedpolyominoHolder() == this) {
                pentominoObjectBeingDrag = this;
                // A return still under way would pull against the drag.
                snapBack_.cancel();
            }
            break;
        case GameManagerBlocks::TouchState::Move:
            // Until the pointer has gone beyond the threshold the touch still counts as a tap.
            // After that beingDrag stays set, so moving back to the start does not turn the
            // release into a tap.
            if (selected && !beingDrag &&
                glm::length(game->lastRayPos - game->touchStartPos) > game->settings.touchOrDragThresHold) {
                beingDrag = true;
                node().sortingOrder = PentominoUnit::kDragOrder;
                setScale(Vec2{1});
            }
            break;
        case GameManagerBlocks::TouchState::Exit:
            if (!selected) break;
            if (!beingDrag) {
                RotatePentominoHolder();
            } else {
                // Has to come before CheckAndSnap, as the units refresh their cells in the
                // handlers of this event.
                PentominoHolderDroped.raise(*this);
                CheckAndSnap();
                ClearNearestGrid();
                beingDrag = false;
                node().sortingOrder = PentominoUnit::kBarOrder;
                setScale(game->settings.polyominoHolderDefaultScale);
            }
            pentominoObjectBeingDrag = {};
            break;
    }
}

void PentominoHolder::BeingDrag() {
    if (isRotating) return;
    if (beingDrag) {
        const auto& settings = gameSettings();
        targetPosition = pointerWorld() + settings.movingOffset;
        const Vec2 position = node().position;
        // Within dragThreshold of the target the piece rests, and no lookup is run.
        if (glm::length(targetPosition - position) > dragThreshold) {
            // The share of the gap closed in this frame, at most all of it, so a long frame lands
            // on the target instead of beyond it.
            const float follow = std::min(1.0f, appClock().deltaTime() * settings.dragSpeed);
            node().position = position + (targetPosition - position) * follow;
            PentominoHolderMoved.raise(*this);
            // An anchor holds for one pass only: left in place, it would fix the first unit of the
            // next pass to the old alignment.
            ClearNearestGrid();
        }
    }
    CheckAndClearShadow();
}

void PentominoHolder::ClearNearestGrid() {
    for (const auto& unit : pentominoUnitList) {
        if (unit) unit->nearestGrid = {};
    }
}

// The shadow shows all or nothing: if one unit lacks a cell, the cells under the others lose their
// tint too.
void PentominoHolder::CheckAndClearShadow() {
    const bool whole = std::ranges::all_of(
        pentominoUnitList, [](const auto& unit) { return unit && unit->gridUnitUnderThisPentominoUnit; });
    if (whole) return;
    for (const auto& unit : pentominoUnitList) {
        if (unit) unit->ResetShadow();
    }
}

void PentominoHolder::CheckAndSnap() {
    const bool fits =
        !pentominoUnitList.empty() && std::ranges::all_of(pentominoUnitList, [](const auto& unit) {
            return unit && unit->gridUnitUnderThisPentominoUnit &&
                   unit->gridUnitUnderThisPentominoUnit->isFree();
        });
    if (fits) {
        // The units move to the scene root in their handlers, so this must be raised before the
        // piece's node is destroyed.
        pentominoSnapToGrid.raise(*this);
        node().destroyNow();
        return;
    }
    snapBack_ = start(SnapBackToDefaultPosition());
}

Task PentominoHolder::SnapBackToDefaultPosition() {
    // Eases in at the snap speed, and lands on the slot so that the piece can be taken again at once.
    constexpr float kArrived = 0.02f;
    while (glm::length(defaultPosition - node().position) > kArrived) {
        const float follow = std::min(1.0f, gameSettings().snapSpeed * appClock().deltaTime());
        node().position += (defaultPosition - node().position) * follow;
        co_await nextFrame();
    }
    // The easing only approaches the slot. onEnable compares the positions exactly, and would
    // start another return if a remainder were left.
    node().position = defaultPosition;
}

}  // namespace qh::colour_blocks
