#pragma once

#include "games/solitaire/rules/score.h"
#include "games/solitaire/rules/table.h"
#include "platform/graphics/text.h"
#include "platform/ui/toggle.h"

namespace qh::solitaire {

class CardLogic;

/// Ten counters for each draw rule, kept in the preference store and shown on the statistics layer.
class StatisticsController : public Component {
public:
    static constexpr const char* kOneRuleKey = "STATISTICS_ONE_DECK_RULE";
    static constexpr const char* kThreeRuleKey = "STATISTICS_THREE_DECK_RULE";

    Handle<CardLogic> logic;
    Handle<Toggle> oneRuleToggle, threeRuleToggle;
    /// One label per counter, in the order of the record.
    std::array<Handle<Text>, 10> labels;
    Handle<Text> GameVersionText;
    rules::DeckRule CurrentStatisticRule = rules::DeckRule::ONE_RULE;

    const rules::StatisticsRecord& record() const { return record_; }

    void PlayedGames();
    void Moves();
    void PlayedGamesTime(std::int64_t seconds);
    void IncreaseGamesTime(std::int64_t seconds) { PlayedGamesTime(seconds); }
    void AverageTime();
    void IncreaseScore(std::int64_t score);
    void IncreaseWonGames();
    void AverageScore();
    void BestTime(std::int64_t seconds);
    void BestMoves(std::int64_t moves);
    void SaveStat();
    void GetStat();
    void InitRuleToggle(rules::DeckRule rule);
    void ChangeStatisticType(rules::DeckRule rule);

protected:
    void onCreate() override;
    void onStart() override;
    void onFixedUpdate() override;

private:
    void change(const std::function<void(rules::StatisticsRecord&)>& edit);
    void refreshLabels();
    rules::DeckRule ruleInPlay() const;

    rules::StatisticsRecord record_;
    /// The rule whose values `record_` holds; it changes only by loading.
    rules::DeckRule loadedRule_ = rules::DeckRule::ONE_RULE;
    double _lastTime = 0;
    float _time = 1;
};

}  // namespace qh::solitaire
