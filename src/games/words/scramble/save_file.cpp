/*
 * Turns Progress into the JSON text of the save and back. Writing copies the fields into one
 * document; reading takes them out value by value, with a fallback for what cannot be used. Two
 * records of damage run through the reading: MemberReader keeps one for the members it reads, and
 * `whole` gathers that together with faults in list entries. Saved boards go through
 * readBoardState, which mends single values first and drops the board only if consistent() still
 * refuses it.
 */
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
    // Saved as the enum's numbers, so renumbering TileState would change the meaning of existing
    // saves.
    for (const TileState each : state.tileStates) tiles.push_back(int(each));
    document["tileStates"] = tiles;
    JsonValue letters = JsonValue::array();
    // A cell without a letter becomes a string holding one NUL, not an empty string; the reader
    // turns either into '\0'.
    for (const char each : state.tileLetters) letters.push_back(std::string(1, each));
    document["tileLetters"] = letters;
    JsonValue hints = JsonValue::array();
    // A hint is saved as "word,letter", both counted from 0: the third letter of the first word is
    // "0,2".
    for (const auto& [word, letter] : state.hintLettersShown)
        hints.push_back(std::to_string(word) + "," + std::to_string(letter));
    document["hintLetters"] = hints;
    return document;
}

using wordgame::MemberReader;

/// Nothing for an entry that cannot be played. What is left out or mended marks the file not whole.
std::optional<BoardState> readBoardState(const JsonValue& document, bool& whole) {
    MemberReader members(document);
    BoardState state;
    state.wordBoardId = members.text("wordBoardId", "");
    state.wordBoardSize = members.integer("wordBoardSize", 0);
    state.nextHintIndex = members.integer("nextHintIndex", 0);
    // Each list is read entry by entry; a list that is not one reads as empty.
    const auto list = [&](const char* name) -> const JsonValue& {
        // Static, because the lambda returns a reference that has to outlive the call.
        static const JsonValue empty = JsonValue::array();
        const auto found = document.is_object() ? document.find(name) : document.end();
        // An absent or null list is not damage in itself. Only the hints can be missing from a
        // playable board, though, since consistent() refuses a board whose words, flags or cells
        // are empty.
        if (!document.is_object() || found == document.end() || found->is_null()) return empty;
        if (!found->is_array()) {
            members.spoilt();
            return empty;
        }
        return *found;
    };
    bool entries = true;
    // An unreadable word is kept as an empty one, so that later words hold the index that
    // foundWords and the hints use for them.
    for (const JsonValue& each : list("words"))
        state.words.push_back(MemberReader::textOf(each, entries).value_or(""));
    for (const JsonValue& each : list("foundWords"))
        state.foundWords.push_back(MemberReader::flagOf(each, entries).value_or(false));
    // Has to be read before the tile states, which fall back on these letters.
    for (const JsonValue& each : list("tileLetters")) {
        const auto letter = MemberReader::textOf(each, entries);
        state.tileLetters.push_back(!letter || letter->empty() ? '\0' : letter->front());
    }
    // A state that cannot be read is worked out from the tile's letter: a letter still to be used.
    for (const JsonValue& each : list("tileStates")) {
        const auto number = MemberReader::integerOf(each, entries);
        // The bounds are those of TileState, tested before the cast below; a further state would
        // need the upper one raised.
        const bool known = number && *number >= 0 && *number <= 2;
        if (!known) entries = false;
        // One state is appended per entry, so the size so far is the index of the tile being read.
        const std::size_t tile = state.tileStates.size();
        const bool hasLetter = tile < state.tileLetters.size() && state.tileLetters[tile] != '\0';
        state.tileStates.push_back(known ? TileState(*number)
                                         : (hasLetter ? TileState::UsedButNotFound : TileState::NotUsed));
    }
    for (const JsonValue& each : list("hintLetters")) {
        const auto text = MemberReader::textOf(each, entries).value_or("");
        const auto comma = text.find(',');
        // Without a comma the whole text is taken as the word index and the letter stays empty, so
        // the entry fails the test below.
        const auto word = parseInt(std::string_view(text).substr(0, comma));
        const auto letter =
            comma == std::string::npos ? std::nullopt : parseInt(std::string_view(text).substr(comma + 1));
        // Needs the words to have been read already, and tests the word index before looking up
        // that word's length.
        const bool fits = word && letter && *word >= 0 && *word < int(state.words.size()) && *letter >= 0 &&
                          *letter < int(state.words[*word].size());
        if (fits) {
            state.hintLettersShown.emplace_back(*word, *letter);
        } else {
            entries = false;
        }
    }
    // With three words, a saved 3 or -1 becomes 0 and counts as damage. A saved 0 with no words at
    // all passes here and is left for consistent() to refuse.
    if (state.nextHintIndex < 0 || state.nextHintIndex >= int(state.words.size())) {
        if (state.nextHintIndex != 0) entries = false;
        state.nextHintIndex = 0;
    }
    // Can only clear the flag, so damage found in an earlier board is not forgotten.
    whole = whole && members.whole() && entries;
    if (state.wordBoardId.empty() || !state.consistent()) {
        log::warning("A saved board of the word scramble does not fit together and is skipped");
        whole = false;
        return std::nullopt;
    }
    if (!members.whole() || !entries)
        log::warning("A saved board of the word scramble is kept without what could not be read in it");
    return state;
}

}  // namespace

std::string saveText(const Progress& progress) {
    JsonValue document = JsonValue::object();
    document["currentHints"] = progress.CurrentHints;
    document["activeCategory"] = progress.ActiveCategory;
    document["activeLevelIndex"] = progress.ActiveLevelIndex;
    document["ActiveDailyPuzzleIndex"] = progress.ActiveDailyPuzzleIndex;
    // Only the day is written; the time of day is not kept.
    document["NextDailyPuzzleAt"] = progress.NextDailyPuzzleAt.format("yyyyMMdd");
    JsonValue states = JsonValue::array();
    for (const auto& [id, state] : progress.SavedBoardStates) states.push_back(boardStateDocument(state));
    document["savedBoardStates"] = states;
    JsonValue completed = JsonValue::array();
    // An entry set to false is left out and comes back as absent, which isCompleted answers in the
    // same way.
    for (const auto& [id, done] : progress.CompletedLevels)
        if (done) completed.push_back(id);
    document["completedLevels"] = completed;
    return wordgame::ConvertToJsonString(document, {.capitalBooleans = true});
}

std::optional<Progress> readSave(std::string_view text, DateTime now, bool* readWhole) {
    const auto document = wordgame::readJson(text);
    // JSON that is not an object, such as a bare list, is refused too. From here on damage costs
    // single values, not the whole save.
    if (!document || !document->is_object()) return std::nullopt;
    bool whole = true;
    MemberReader members(*document);
    Progress progress;
    progress.CurrentHints = members.integer("currentHints", 0);
    progress.ActiveCategory = members.text("activeCategory", "");
    progress.ActiveLevelIndex = members.integer("activeLevelIndex", 0);
    progress.ActiveDailyPuzzleIndex = members.integer("ActiveDailyPuzzleIndex", -1);
    progress.NextDailyPuzzleAt = now;
    if (const auto date = members.text("NextDailyPuzzleAt", ""); !date.empty()) {
        const auto parsed = DateTime::parse(date, "yyyyMMdd");
        // A finished daily puzzle waits until the next midnight at most, whatever the file says.
        const DateTime latest = now.midnight().plusDays(1);
        if (!parsed || *parsed > latest) {
            log::warning("The word scramble's next daily puzzle date \"{}\" cannot be used",
                         log::quoted(date));
            whole = false;
        }
        // A date too far ahead has been marked above but is still used, cut short: read on the
        // 5th, a date of the 9th becomes the 6th.
        if (parsed) progress.NextDailyPuzzleAt = std::min(*parsed, latest);
    }
    const auto list = [&](const char* name) -> const JsonValue* {
        const auto found = document->find(name);
        if (found == document->end() || found->is_null()) return nullptr;
        if (found->is_array()) return &*found;
        log::warning("The word scramble's saved {} are not a list and are skipped", name);
        whole = false;
        return nullptr;
    };
    if (const JsonValue* states = list("savedBoardStates")) {
        for (const JsonValue& each : *states) {
            if (auto state = readBoardState(each, whole)) {
                // When two saved boards share an id, the later one replaces the earlier.
                const std::string id = state->wordBoardId;
                progress.SavedBoardStates[id] = std::move(*state);
            }
        }
    }
    if (const JsonValue* done = list("completedLevels")) {
        for (const JsonValue& each : *done) {
            // An unreadable id is skipped and clears `whole`; a repeated one has no further
            // effect.
            if (const auto id = MemberReader::textOf(each, whole)) progress.CompletedLevels[*id] = true;
        }
    }
    // Covers the values read through `members` alone, as the date check and the lists clear
    // `whole` themselves.
    if (!members.whole()) {
        log::warning("Some of the word scramble's saved progress could not be read as it was written");
        whole = false;
    }
    if (readWhole) *readWhole = whole;
    return progress;
}

}  // namespace qh::scramble
