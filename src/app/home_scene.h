#pragma once

namespace qh {

class Scene;

/// The home screen: the quizzes, the bonus games, and the share and settings menus.
void buildHomeScene(Scene& scene);

}  // namespace qh
