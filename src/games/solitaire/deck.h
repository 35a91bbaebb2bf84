#pragma once

#include "games/solitaire/rules/table.h"
#include "platform/graphics/image.h"
#include "platform/scene/node.h"

namespace qh::solitaire {

class CardLogic;

/// One pile's place on the table: it lays out the pile's cards and shows the empty place.
class Deck : public Component {
public:
    int index = 0;
    Handle<CardLogic> logic;
    float _deckWidth = 0;
    float _deckHeight = 0;
    float _verticalSpace = 0;
    float _wasteHorizontalSpace = 0;

    const rules::Deck& state() const;
    Vec2 position() const { return node().position; }
    /// Where a card dropped here comes to rest: on the top card, or on the empty place.
    Vec2 referencePosition() const;

    void UpdateCardsPosition(bool firstTime);
    void UpdateCardsActiveStatus();
    void SetCardsToTop(int card);
    void SetPositionFromCard(int card, Vec2 position);
    bool OverlapWithCard(int card) const;
    void SetBackgroundImg(std::string_view name);
};

}  // namespace qh::solitaire
