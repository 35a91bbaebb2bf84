/*
 * Draws one card from the table's state and turns pointer events into calls on the table. The
 * rules state is read through `logic` and `index` each time, so the component itself keeps just
 * its input state and the side it last showed. A drag passes through began, dragged and ended; a
 * double tap is counted in tapped and timed in onUpdate.
 */
#include "games/solitaire/card.h"

#include "games/solitaire/card_logic.h"
#include "games/solitaire/card_shirt_manager.h"
#include "games/solitaire/hint_manager.h"
#include "platform/scene/clock.h"
#include "platform/scene/node.h"
#include "platform/storage/resources.h"

namespace qh::solitaire {

const rules::Card& Card::state() const {
    return logic->table.card(index);
}

void Card::UpdateCardImg() {
    const rules::Card& card = state();
    const std::string name =
        card.faceUp() ? card.faceName()
                      : (CardShirtManager::Instance ? CardShirtManager::Instance->ShirtName : "back_stripes");
    // The turn plays when the side differs from the one last shown, so the comparison must come
    // before the next line stores the new side.
    face().show(resources().sprite("Sprites/cards/" + name), card.faceUp() != shownFaceUp_);
    shownFaceUp_ = card.faceUp();
    node().get<DragArea>()->draggable = card.IsDraggable;
}

void Card::RestoreBackView() {
    logic->table.card(index).CardStatus = 0;
    UpdateCardImg();
}

void Card::onCreate() {
    auto& area = node().getOrAdd<DragArea>();
    area.tapped.subscribe(*this, [this](const Pointer&) { tapped(); });
    area.dragBegan.subscribe(*this, [this](const Pointer& pointer) { dragBegan(pointer); });
    area.dragged.subscribe(*this, [this](const Pointer& pointer) { dragged(pointer); });
    area.dragEnded.subscribe(*this, [this](const Pointer&) { dragEnded(); });
}

void Card::onUpdate() {
    if (windowOpen_ && appClock().time() > windowEnd_) {
        windowOpen_ = false;
        taps_ = 0;
    }
}

// A stock card serves the stock at once and never counts towards a double tap. With the 0.5 s
// window, taps at 0 and 0.4 s make a double; with taps at 0 and 0.7 s, onUpdate has cleared the
// count and the second opens a new window.
void Card::tapped() {
    const rules::Card& card = state();
    if (card.Deck == rules::pile::kPack) {
        if (!logic->autoComplete->IsAutoCompleteActive) logic->OnClickPack();
        return;
    }
    ++taps_;
    if (taps_ == 1 && !windowOpen_) {
        windowOpen_ = true;
        windowEnd_ = appClock().time() + _maxDubbleTapTime;
    } else if (taps_ >= 2) {
        taps_ = 0;
        windowOpen_ = false;
        logic->hints->HintAndSetByDoubleClick(index);
    }
}

void Card::dragBegan(const Pointer& pointer) {
    if (logic->autoComplete->IsAutoCompleteActive || !state().IsDraggable || logic->hints->IsHintProcess)
        return;
    // Set just for an accepted drag, so the later events of a refused one do nothing.
    dragging_ = true;
    lastPoint_ = pointer.in(*logic->cardsLayer);
    logic->OnDragBegin(index);
}

void Card::dragged(const Pointer& pointer) {
    if (!dragging_) return;
    const Vec2 point = pointer.in(*logic->cardsLayer);
    if (lastPoint_) logic->OnDrag(index, point - *lastPoint_);
    lastPoint_ = point;
}

void Card::dragEnded() {
    if (!std::exchange(dragging_, false)) return;
    lastPoint_.reset();
    logic->OnDragEnd(index);
}

}  // namespace qh::solitaire
