#pragma once

#include "games/solitaire/card_face.h"
#include "games/solitaire/rules/table.h"
#include "platform/graphics/image.h"
#include "platform/scene/node.h"
#include "platform/ui/drag_area.h"

namespace qh::solitaire {

class CardLogic;

/// One card object of the table: its picture, and the drags and taps made on it.
class Card : public Component {
public:
    static constexpr float _maxDubbleTapTime = 0.5f;

    int index = 0;
    Handle<CardLogic> logic;

    const rules::Card& state() const;
    CardFace& face() const { return *node().getInChildren<CardFace>(); }
    Image& BackgroundImage() const { return face().image(); }
    /// Shows the face or the current back, from the card's status.
    void UpdateCardImg();
    void RestoreBackView();

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    void tapped();
    void dragBegan(const Pointer& pointer);
    void dragged(const Pointer& pointer);
    void dragEnded();

    int taps_ = 0;
    bool windowOpen_ = false;
    double windowEnd_ = 0;
    bool dragging_ = false;
    bool shownFaceUp_ = false;
    std::optional<Vec2> lastPoint_;
};

}  // namespace qh::solitaire
