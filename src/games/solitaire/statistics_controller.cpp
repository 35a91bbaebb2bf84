/*
 * Keeps one statistics record per draw rule in the preferences and shows one of them on the
 * labels. Game events and the fixed-step clock go through change(), which edits the record of the
 * rule in play, stores it at once and redraws the labels if that record is the loaded one. The
 * toggles choose which record is loaded, so the rule shown and the rule in play can differ.
 */
#include "games/solitaire/statistics_controller.h"

#include "games/solitaire/card_logic.h"
#include "platform/scene/clock.h"
#include "platform/scene/node.h"
#include "platform/storage/preferences.h"

namespace qh::solitaire {
namespace {

using rules::DeckRule;
using rules::StatisticsRecord;

const char* keyOf(DeckRule rule) {
    return rule == DeckRule::THREE_RULE ? StatisticsController::kThreeRuleKey
                                        : StatisticsController::kOneRuleKey;
}

// A missing key is first filled with a default record, so even a plain read may write to the
// preferences.
StatisticsRecord load(DeckRule rule) {
    if (!prefs().has(keyOf(rule))) prefs().setString(keyOf(rule), StatisticsRecord{}.format());
    return StatisticsRecord::parse(prefs().getString(keyOf(rule)));
}

}  // namespace

// Without a linked logic, counts go to the one-card record.
DeckRule StatisticsController::ruleInPlay() const {
    return logic ? logic->table.CurrentRule : DeckRule::ONE_RULE;
}

void StatisticsController::onCreate() {
    _time = 1;
    if (oneRuleToggle)
        oneRuleToggle->changed.subscribe(*this, [this](bool on) {
            if (on) ChangeStatisticType(DeckRule::ONE_RULE);
        });
    if (threeRuleToggle)
        threeRuleToggle->changed.subscribe(*this, [this](bool on) {
            if (on) ChangeStatisticType(DeckRule::THREE_RULE);
        });
    CurrentStatisticRule = DeckRule::ONE_RULE;
    // Called directly because loadedRule_ already starts as ONE_RULE, so ChangeStatisticType would
    // return without loading anything.
    GetStat();
}

void StatisticsController::onStart() {
    AverageTime();
    PlayedGames();
    AverageScore();
    // Without this, the first step would measure from zero instead of from the start.
    _lastTime = appClock().realTime();
}

void StatisticsController::onFixedUpdate() {
    // Play time is counted only while the record shown is that of the rule in play.
    if (CurrentStatisticRule != ruleInPlay()) return;
    const double now = appClock().realTime();
    const double since = now - _lastTime;
    if (since <= _time) return;
    // The next second counts from where this one ended, so the steps' fractions add up; a stall of more than
    // a tick, while the app stood still, is not play and starts the count afresh.
    _lastTime = since > 2 * _time ? now : _lastTime + _time;
    // With _lastTime at 10.0, a step at 11.02 moves it to 11.0, and one at 12.5 moves it to 12.5;
    // either way one second is added.
    change([](StatisticsRecord& record) { StatisticsRecord::add(record._gameTimeAmount, 1); });
}

void StatisticsController::change(const std::function<void(StatisticsRecord&)>& edit) {
    // Each record changes only from its own values, whichever record the layer shows.
    const DeckRule rule = ruleInPlay();
    if (rule == loadedRule_) {
        edit(record_);
        SaveStat();
        refreshLabels();
        return;
    }
    // The record not on display is read, edited and written back without touching record_ or the
    // labels.
    StatisticsRecord other = load(rule);
    edit(other);
    prefs().setString(keyOf(rule), other.format());
}

void StatisticsController::PlayedGames() {
    change([](StatisticsRecord& record) { record.PlayedGames(); });
}
void StatisticsController::Moves() {
    change([](StatisticsRecord& record) { record.Moves(); });
}
void StatisticsController::PlayedGamesTime(std::int64_t seconds) {
    change([seconds](StatisticsRecord& record) { record.PlayedGamesTime(seconds); });
}
void StatisticsController::AverageTime() {
    change([](StatisticsRecord& record) { record.AverageTime(); });
}
void StatisticsController::IncreaseScore(std::int64_t score) {
    change([score](StatisticsRecord& record) { record.IncreaseScore(score); });
}
void StatisticsController::IncreaseWonGames() {
    change([](StatisticsRecord& record) { record.IncreaseWonGames(); });
}
void StatisticsController::AverageScore() {
    change([](StatisticsRecord& record) { record.AverageScore(); });
}
void StatisticsController::BestTime(std::int64_t seconds) {
    change([seconds](StatisticsRecord& record) { record.BestTime(seconds); });
}
void StatisticsController::BestMoves(std::int64_t moves) {
    change([moves](StatisticsRecord& record) { record.BestMoves(moves); });
}

// Saves under loadedRule_ rather than the public CurrentStatisticRule, which can be set without
// loading and would then put these values under the wrong key.
void StatisticsController::SaveStat() {
    prefs().setString(keyOf(loadedRule_), record_.format());
}

void StatisticsController::GetStat() {
    loadedRule_ = CurrentStatisticRule;
    record_ = load(CurrentStatisticRule);
    refreshLabels();
    if (GameVersionText) GameVersionText->text = "Version " QH_VERSION;
}

// The order of the texts must match that of the labels; a label that is not set is skipped.
void StatisticsController::refreshLabels() {
    const StatisticsRecord& r = record_;
    const std::array<std::string, 10> texts{
        rules::longTimeText(r._gameTimeAmount),  std::to_string(r._timeForAllPlayedGames),
        rules::longTimeText(r._averageGameTime), std::to_string(r._playedGamesAmount),
        std::to_string(r._wonGamesAmount),       std::to_string(r._movesAmount),
        std::to_string(r._allScoreAmount),       std::to_string(r._averageScoreAmount),
        rules::longTimeText(r._bestGameTime),    std::to_string(r._bestGameMoves)};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (labels.at(i)) labels.at(i)->text = texts.at(i);
    }
}

void StatisticsController::InitRuleToggle(DeckRule rule) {
    const bool three = rule == DeckRule::THREE_RULE;
    if (oneRuleToggle && threeRuleToggle) {
        if (three) {
            oneRuleToggle->setOn(false);
            threeRuleToggle->setOn(true);
        } else {
            oneRuleToggle->setOn(true);
            threeRuleToggle->setOn(false);
        }
    }
    // Loads the record even when the toggles are absent; if a toggle's handler has already done
    // so, this call returns early.
    ChangeStatisticType(rule);
}

void StatisticsController::ChangeStatisticType(DeckRule rule) {
    // Nothing is lost by skipping the reload, since change() saves record_ after each edit.
    if (rule == loadedRule_) return;
    CurrentStatisticRule = rule;
    GetStat();
}

}  // namespace qh::solitaire
