#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <memory>

#include "core/stored_keys.h"
#include "driver/driver.h"
#include "platform/device/alerts.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/preferences.h"
#include "quiz/play/kvr_game_controller.h"

namespace qh::quiz {

/// A small question set: two explained questions (one with a link), and one that reads like a stored key.
std::string sampleSet(int records = 3);

/// Runs the app on a fixed day, with the embedded server or another one, and plays quizzes by tapping.
class QuizPlay : public testing::Test {
protected:
    static constexpr const char* kToday = "2026-12-29";

    void startApp(std::string serverUrl = {});
    /// Makes the embedded server hand out this document under that name ("2026-12-29", "qhweekq").
    void publish(const std::string& name, const std::string& document);
    void open(const std::string& scene, const Preferences::Values& values = {});

    KVRGameController& quiz();
    /// Runs frames until it holds, or gives up after that much game time.
    bool waitFor(const std::function<bool()>& condition, double seconds = 40);
    /// Taps a right or a wrong answer of the question showing.
    void answer(bool right);
    bool tap(bool right);
    /// After an answer: taps Continue if an explanation comes, and waits for what follows.
    void moveOn();
    /// Plays until the quiz is over, answering each question as `right` says for its number from 0.
    void playThrough(const std::function<bool(int)>& right);

    TemporaryFolder data;
    std::unique_ptr<Driver> driver;
};

}  // namespace qh::quiz
