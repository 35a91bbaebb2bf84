#include "games/words/scramble/save_file.h"

#include "games/words/screens/json_text.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"

namespace qh::scramble {
namespace {

using wordgame::JsonValue;

JsonValue boardStateDocument(const BoardState& state) {
    JsonValue document = JsonValue::object();
    document["wordBoardId"] = state.wordBoardId;
    document["wordBoardSize"] = state.wordBoardSize;
    document["nextHintIndex"] = state.nextHintIndex;
    document["words"] = state.words;
    JsonValue found = JsonValue::array();
    for (const bool each : state.foundWords) found.push_back(each);
    document["foundWords"] = found;
    JsonValue tiles = JsonValue::array();
    for (const TileState each : state.tileStates) tiles.push_back(int(each));
    document["tileStates"] = tiles;
    JsonValue letters = JsonValue::array();
    for (const char each : state.tileLetters) letters.push_back(std::string(1, each));
    document["tileLetters"] = letters;
    JsonValue hints = JsonValue::array();
    for (const auto& [word, letter] : state.hintLettersShown)
        hints.push_back(std::to_string(word) + "," + std::to_string(letter));
    document["hintLetters"] = hints;
    return document;
}

template <class T>
T member(const JsonValue& object, const char* name, T fallback) {
    const auto found = object.find(name);
    if (found == object.end() || found->is_null()) return fallback;
    return found->get<T>();
}

/// Throws for an entry that does not fit together.
BoardState readBoardState(const JsonValue& document) {
    BoardState state;
    state.wordBoardId = member<std::string>(document, "wordBoardId", "");
    state.wordBoardSize = member<int>(document, "wordBoardSize", 0);
    state.nextHintIndex = member<int>(document, "nextHintIndex", 0);
    state.words = member<std::vector<std::string>>(document, "words", {});
    state.foundWords = member<std::vector<bool>>(document, "foundWords", {});
    for (const int each : member<std::vector<int>>(document, "tileStates", {})) {
        if (each < 0 || each > 2) throw std::out_of_range("a tile state is out of range");
        state.tileStates.push_back(TileState(each));
    }
    for (const auto& each : member<std::vector<std::string>>(document, "tileLetters", {}))
        state.tileLetters.push_back(each.empty() ? '\0' : each.front());
    for (const auto& each : member<std::vector<std::string>>(document, "hintLetters", {})) {
        const auto comma = each.find(',');
        const auto word = parseInt(std::string_view(each).substr(0, comma));
        const auto letter =
            comma == std::string::npos ? std::nullopt : parseInt(std::string_view(each).substr(comma + 1));
        if (!word || !letter) throw std::invalid_argument("a hint letter is not two numbers");
        state.hintLettersShown.emplace_back(*word, *letter);
    }
    if (state.wordBoardId.empty() || !state.consistent())
        throw std::invalid_argument("it does not fit together");
    if (state.nextHintIndex < 0 || state.nextHintIndex >= int(state.words.size())) state.nextHintIndex = 0;
    return state;
}

/// Runs `read`, and logs and skips what it cannot read.
template <class Read>
void tolerant(const char* what, Read read) {
    try {
        read();
    } catch (const std::exception& fault) {
        log::warning("A saved {} of the word scramble is skipped: {}", what, fault.what());
    }
}

}  // namespace

std::string saveText(const Progress& progress) {
    JsonValue document = JsonValue::object();
    document["currentHints"] = progress.CurrentHints;
    document["activeCategory"] = progress.ActiveCategory;
    document["activeLevelIndex"] = progress.ActiveLevelIndex;
    document["ActiveDailyPuzzleIndex"] = progress.ActiveDailyPuzzleIndex;
    document["NextDailyPuzzleAt"] = progress.NextDailyPuzzleAt.format("yyyyMMdd");
    JsonValue states = JsonValue::array();
    for (const auto& [id, state] : progress.SavedBoardStates) states.push_back(boardStateDocument(state));
    document["savedBoardStates"] = states;
    JsonValue completed = JsonValue::array();
    for (const auto& [id, done] : progress.CompletedLevels)
        if (done) completed.push_back(id);
    document["completedLevels"] = completed;
    return wordgame::ConvertToJsonString(document, {.capitalBooleans = true});
}

std::optional<Progress> readSave(std::string_view text, DateTime now) {
    const auto document = wordgame::readJson(text);
    if (!document || !document->is_object()) return std::nullopt;
    Progress progress;
    progress.NextDailyPuzzleAt = now;
    tolerant("hint count", [&] { progress.CurrentHints = member<int>(*document, "currentHints", 0); });
    tolerant("category",
             [&] { progress.ActiveCategory = member<std::string>(*document, "activeCategory", ""); });
    tolerant("level", [&] { progress.ActiveLevelIndex = member<int>(*document, "activeLevelIndex", 0); });
    tolerant("daily puzzle",
             [&] { progress.ActiveDailyPuzzleIndex = member<int>(*document, "ActiveDailyPuzzleIndex", -1); });
    tolerant("daily date", [&] {
        const auto date = member<std::string>(*document, "NextDailyPuzzleAt", "");
        if (date.empty()) return;
        const auto parsed = DateTime::parse(date, "yyyyMMdd");
        if (!parsed) throw std::invalid_argument("\"" + date + "\" is not a date");
        progress.NextDailyPuzzleAt = *parsed;
    });
    if (const auto states = document->find("savedBoardStates");
        states != document->end() && states->is_array()) {
        for (const JsonValue& each : *states) {
            tolerant("board", [&] {
                BoardState state = readBoardState(each);
                progress.SavedBoardStates[state.wordBoardId] = std::move(state);
            });
        }
    }
    if (const auto done = document->find("completedLevels"); done != document->end() && done->is_array()) {
        for (const JsonValue& each : *done) {
            tolerant("completed level", [&] { progress.CompletedLevels[each.get<std::string>()] = true; });
        }
    }
    return progress;
}

}  // namespace qh::scramble
