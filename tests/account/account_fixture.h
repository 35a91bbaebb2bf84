#pragma once

#include <gmock/gmock.h>

#include "account/account_scenes.h"
#include "core/scene_names.h"
#include "core/stored_keys.h"
#include "driver/driver.h"
#include "kit/page.h"

namespace qh::account {

/// One player's device, whose home and quiz scenes hold only the account's parts.
struct Device {
    explicit Device(AppOptions options = {}) : driver(std::move(options)) {
        for (const char* name : {scene_name::kHome, scene_name::kDailyQuiz, scene_name::kWeeklyQuiz}) {
            driver.engine().scenes.define(name, [this, name](Scene& scene) {
                Node& canvas = kit::themedCanvas(scene);
                scores = &addScores(canvas);
                if (std::string_view(name) == scene_name::kHome) {
                    settings = &addFriendGroupSettings(canvas);
                    signup = &addSignup(kit::area(canvas, "FirstSignup"));
                    // As the home screen does: the panel shows until the sign-up is done.
                    signup->node().setActive(store().getInt(key::kSignupDone) != 1);
                }
            });
        }
    }

    Preferences& store() { return driver.engine().prefs; }

    void open(const char* scene) {
        driver.open(scene);
        driver.frames(2);
    }

    /// What the quiz keeps of a finished daily quiz, before it hands over to the scores.
    void keepDaily(const char* nickname, const char* id, float score, float month) {
        Preferences& keys = store();
        keys.setString(key::kNickname, nickname);
        keys.setString(key::kPlayerId, id);
        keys.setInt(key::kSignupDone, 1);
        keys.setString(key::kDailyPlayedOn, "2030-03-14");
        keys.setString(key::kMonth, "203003");
        keys.setString(key::kMonthYesterday, "203003");
        keys.setInt(key::kTodayResult.correct, 7);
        keys.setInt(key::kTodayResult.total, 10);
        keys.setFloat(key::kTodayResult.score, score);
        keys.setFloat(key::kMonthlyScore, month);
        keys.setFloat(key::kMonthlyScoreYesterday, month);
        keys.setFloat(key::kLifetimeScore, month);
    }

    void keepWeekly(float score, float year) {
        Preferences& keys = store();
        keys.setInt(key::kNextWeekly, 20300315);
        keys.setString(key::kYear, "2030");
        keys.setInt(key::kWeekResult.correct, 9);
        keys.setInt(key::kWeekResult.total, 12);
        keys.setFloat(key::kWeekResult.score, score);
        keys.setFloat(key::kYearlyScore, year);
        keys.setFloat(key::kLifetimeWeeklyScore, year);
    }

    /// The records of a board node, read straight from the database.
    std::vector<DatabaseRecord> read(const std::string& path, const std::string& orderBy) {
        std::vector<DatabaseRecord> records;
        driver.net().database().reference(path).readFirst(
            100, orderBy, [&](const Snapshot& result) { records = result.children; });
        driver.frames();
        return records;
    }

    /// Taps it, and lets what that asked of the network come back.
    void press(std::string_view name) {
        driver.click(name);
        driver.frames();
    }

    std::string text(std::string_view path) { return driver.item(path).text.value_or(""); }
    bool shows(std::string_view path) { return driver.find(path).has_value(); }

    Driver driver;
    PlayerScores* scores = nullptr;
    FriendGroupSettingsMenu* settings = nullptr;
    QHNewUser* signup = nullptr;
};

}  // namespace qh::account
