/*
 * Lets a digit tile follow the pointer and drops it on a sudoku square. While dragging, the square
 * that would take the digit is outlined; on release the digit is entered there and the tile
 * reappears at its start, or else onUpdate glides it back.
 */
#include "games/puzzles/sudoku/drag_number.h"

#include "platform/animation/tween.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene.h"

namespace qh::sudoku {

void DragNumber::onStart() {
    sudoku = scene().findComponent<Sudoku>();
    startPosition = node().position;
    auto& area = *node().get<DragArea>();
    area.dragBegan.subscribe(*this, [this](const Pointer&) {
        // Catching a tile on its way back ends the glide, which would otherwise overwrite the
        // dragged position in onUpdate.
        returnToStart = false;
        node().sortingOrder = 1;
    });
    area.dragged.subscribe(*this, &DragNumber::dragged);
    area.dragEnded.subscribe(*this, [this](const Pointer&) { dropped(); });
}

int DragNumber::target() const {
    if (!sudoku || !sudoku->ready()) return -1;
    const auto [square, distance] = sudoku->nearestSquare(node().scenePosition());
    return distance <= maxDropDistance && sudoku->takesDigit(square) ? square : -1;
}

void DragNumber::dragged(const Pointer& pointer) {
    node().position += pointer.stepIn(*node().parent());
    if (sudoku) sudoku->outline(target());
}

void DragNumber::dropped() {
    node().sortingOrder = 0;
    if (sudoku) sudoku->outline(-1);
    if (const int square = target(); square >= 0) {
        sudoku->enter(square, digit);
        node().setScenePosition(
            sudoku->cells[static_cast<std::size_t>(square)].background->node().scenePosition());
        start(reset());
        return;
    }
    startTime = appClock().time();
    lerpStart = node().position;
    journeyLength = glm::distance(lerpStart, startPosition);
    returnToStart = true;
}

Task DragNumber::reset() {
    animate(node()).scaleTo(Vec2{0.6f}, {.seconds = 0.2f});
    // Waits until the 0.2 second shrink is over, so that the tile jumps home while small and grows
    // again there.
    co_await seconds(0.3f);
    node().position = startPosition;
    animate(node()).scaleTo(Vec2{1}, {.seconds = 0.15f});
}

void DragNumber::onUpdate() {
    if (!returnToStart) return;
    // At a resetSpeed of 20 the tile covers 2000 units a second, so 400 units take 0.2 seconds. A
    // tile released exactly at its start has no distance to divide by and counts as arrived.
    const float fraction = journeyLength <= 0
                               ? 1
                               : std::min(1.0f, static_cast<float>(appClock().time() - startTime) *
                                                    static_cast<float>(resetSpeed) * 100 / journeyLength);
    node().position = blend(lerpStart, startPosition, fraction);
    if (node().position == startPosition) returnToStart = false;
}

}  // namespace qh::sudoku
