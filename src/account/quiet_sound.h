#pragma once

#include <string_view>

#include "platform/scene/node.h"

namespace qh::account {

/// The account's quiet effects: a panel opening, a board chosen, a name saved. They follow the app-wide
/// mute and play from one source of the scene's.
enum class Effect { Panel, Choice, Saved };

/// Gives the scene that source, if it has none yet.
void addQuietSound(Node& node);
void play(Effect effect);

}  // namespace qh::account
