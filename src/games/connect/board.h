#pragma once

#include "platform/base/color.h"
#include "platform/scene/node.h"

namespace qh::connect {

// The look of the board, in world units.
namespace board {
inline constexpr float kSide = 7.2f;
inline constexpr float kNodeSize = 0.62f;
/// How near a finger must come to a node to touch it: less than half the least spacing.
inline constexpr float kTouchRadius = 0.46f;
inline constexpr float kLinkWidth = 0.2f;
inline constexpr float kColourSeconds = 0.3f;
}  // namespace board

/// Of the label that numbers a node's steps in a hint, in hundredths of world units.
float hintWidth(std::size_t characters);

/// The colour of a node or link state: untouched, on the path, and its end or a link drawn twice.
Color nodeColour(int state);
Color linkColour(int state);

/// On each node of the board.
class VortelNode : public Component {
public:
    /// 0 untouched, 1 on the path, 2 the end of the path.
    int state = 0;
    /// The node at the end of the path, shared by all.
    static inline Handle<Node> currentNode;

    /// A press landed on it, or a finger passed over it.
    void touch();
    void changeState(int newState);
    /// Its number in the level, from its name.
    int number() const;

protected:
    void onCreate() override;
};

/// On each link of the board; it colours the line "mc".
class VortelLink : public Component {
public:
    /// 0 not drawn, 1 drawn, 2 drawn twice.
    int state = 0;

    void changeState(int newState);

protected:
    void onCreate() override;
};

/// The templates that a board is made of.
void defineBoardTemplates(Scene& scene);

}  // namespace qh::connect
