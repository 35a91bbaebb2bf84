#pragma once

#include <string>

#include "platform/scene/component.h"

namespace qh::colour_blocks {

/// A skin: one template of the pieces' units, free or bought with coins.
class CharacterBlocks : public Component {
public:
    CharacterBlocks(std::string name, int cost, bool free)
        : characterName(std::move(name)), price(cost), isFree(free) {}

    /// Upper-cased when the skin is made; it is also the stored key of its bought flag.
    std::string characterName;
    int price;
    bool isFree;
    /// Its place in the carousel.
    int characterSequenceNumber = 0;

    bool IsUnlocked() const;
    /// Buys the skin when the purse holds its price. A skin is never charged twice.
    bool Unlock();

protected:
    void onCreate() override;
};

}  // namespace qh::colour_blocks
