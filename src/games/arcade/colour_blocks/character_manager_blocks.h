#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace qh::colour_blocks {

/// The skins in carousel order, and which one the pieces use. It lasts from its first scene to the end.
class CharacterManagerBlocks : public Component {
public:
    static constexpr const char* CURRENT_CHARACTER_KEY = "TOLVO_CURRENT_CHARACTER";

    /// Template paths of the skins.
    std::vector<std::string> characters;

    static CharacterManagerBlocks* Instance() { return instance_.get(); }

    /// As stored; it may lie outside the list.
    static int CurrentCharacterIndex();
    static void setCurrentCharacterIndex(int index);
    /// The stored choice, clamped to the skins there are.
    int clampedIndex() const;
    /// The unit template of the chosen skin.
    static std::string currentUnitTemplate();

protected:
    void onCreate() override;

private:
    static inline Handle<CharacterManagerBlocks> instance_;
};

}  // namespace qh::colour_blocks
