/*
 * Sets a node's opening look at once and then tweens it to rest at opacity 1, scale 1 or position
 * {0, 0}. A node animated here must therefore have its rest at those values. markAnswer leaves a
 * colour behind and answerOut an opacity of 0, and answerIn clears both when the button comes
 * back.
 */
#include "quiz/play/quiz_motion.h"

#include "kit/theme.h"
#include "platform/animation/tween.h"

namespace qh::quiz::motion {

void swapIn(Node& card) {
    auto& tweens = animate(card);
    card.opacity = 0.35f;
    card.scale = Vec2{0.97f};
    tweens.fadeTo(1, {kSwapSeconds, Ease::OutCubic});
    tweens.scaleTo(Vec2{1}, {kSwapSeconds, Ease::OutBack});
}

void resetAnswer(const QuizViews::AnswerView& answer) {
    if (answer.surface) answer.surface->color = kit::kCard;
    if (answer.text) answer.text->color = kit::kInk;
}

void answerIn(const QuizViews::AnswerView& answer, int order) {
    if (!answer.button) return;
    resetAnswer(answer);
    Node& node = answer.button->node();
    node.opacity = 0;
    // Lower buttons start further down and take longer: order 0 begins at -18 and takes 0.18 s,
    // order 3 at -36 and 0.33 s.
    node.position = {0, -18.0f - 6.0f * static_cast<float>(order)};
    auto& tweens = animate(node);
    const float seconds = 0.18f + 0.05f * static_cast<float>(order);
    tweens.fadeTo(1, {seconds});
    tweens.moveTo({0, 0}, {seconds});
}

void answerOut(const QuizViews::AnswerView& answer) {
    if (!answer.button || !answer.button->node().active()) return;
    animate(answer.button->node()).fadeTo(0, {0.2f});
}

void markAnswer(const QuizViews::AnswerView& answer, bool right) {
    const Color color = right ? kit::kGreen : kit::kRed;
    if (answer.surface) animate(answer.surface->node()).tintTo(color, {0.15f});
    if (answer.text) answer.text->color = kWhite;
    if (!answer.button) return;
    if (right) {
        Node& node = answer.button->node();
        node.scale = Vec2{1.04f};
        animate(node).scaleTo(Vec2{1}, {0.25f, Ease::OutBack});
    } else {
        shake(answer.button->node());
    }
}

void pulse(Node& figure, bool gain) {
    // Both starts end at 1, from above for a gain and from below otherwise.
    figure.scale = Vec2{gain ? 1.15f : 0.9f};
    animate(figure).scaleTo(Vec2{1}, {0.3f, Ease::OutBack});
}

void shake(Node& node) {
    node.position = {10, 0};
    animate(node).moveTo({0, 0}, {0.3f, Ease::OutQuad});
}

}  // namespace qh::quiz::motion
