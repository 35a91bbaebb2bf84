/*
 * Turns the table into snapshots and back, and the undo history into JSON text and back. Writing
 * formats the text directly; reading feeds parser events to Reader, and the result is then checked
 * as a whole before a caller gets it. A journal adds to a saved game line by line, where a line is
 * the same document with one more key, `Keep`. withJournal replays those lines in order, since
 * what a line may keep depends on the history left by the one before it.
 */
#include "games/solitaire/rules/saved_game.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "platform/base/json_events.h"

namespace qh::solitaire::rules {
namespace {

// With the count fixed at 52, no value out of range and none seen twice, no number can be missing
// either, so no final pass over `seen` is needed.
bool isPermutation(const std::vector<int>& values) {
    if (values.size() != CARD_NUMS) return false;
    std::array<bool, CARD_NUMS> seen{};
    for (int value : values) {
        if (value < 0 || value >= CARD_NUMS || seen.at(static_cast<std::size_t>(value))) return false;
        seen.at(static_cast<std::size_t>(value)) = true;
    }
    return true;
}

/// Reads the document as it streams past: a long game is too large to build as a tree first.
class Reader : public JsonEvents {
public:
    UndoData data;
    // Collected here rather than in `data.CardsNums`, because that array has a fixed size and the
    // text may hold any count.
    std::vector<int> order;
    /// The journal line's count of snapshots kept; none in a saved game.
    long keep = -1;

    bool null() override { return true; }
    bool boolean(bool value) override {
        if (depth() == 1 && key_ == "IsCountable") data.IsCountable = value;
        if (depth() == 1 && key_ == "Won") data.Won = value;
        if (depth() == 7 && key_ == "IsDraggable") card().IsDraggable = value;
        return true;
    }
    bool number(double value) override { return take(value); }
    bool string(const std::string& /*value*/) override { return true; }
    bool startObject() override {
        // Opened before the tests, which look at the new container as the innermost one. The
        // records are appended at the start of their object, so that the values that follow have a
        // place to go.
        open();
        if (within(3, "#", "States")) data.States.emplace_back();
        if (within(5, "#", "DecksRecord") && !data.States.empty())
            data.States.back().DecksRecord.emplace_back();
        if (within(7, "#", "CardsRecord") && deck()) deck()->CardsRecord.emplace_back();
        return true;
    }
    bool endObject() override { return close(); }
    bool startArray() override {
        open();
        return true;
    }
    bool endArray() override { return close(); }
    bool key(const std::string& value) override {
        key_ = value;
        return true;
    }

private:
    int depth() const { return static_cast<int>(open_.size()); }
    /// Whether the innermost container is at that depth, was opened under that key, and its parent under
    /// another.
    bool within(int level, std::string_view name, std::string_view parent) const {
        // The depth is compared first, which keeps the look at the parent within bounds for the
        // levels used here, 3 and up.
        return depth() == level && open_.back() == name && open_[open_.size() - 2] == parent;
    }
    // An object inside an array brings no key of its own, and `key_` would still hold whichever
    // key was read last.
    void open() { open_.push_back(inArray() ? "#" : key_); }
    bool close() {
        open_.pop_back();
        return true;
    }
    // The arrays are recognised by name, so a new array in the format must be added here for its
    // elements to be marked.
    bool inArray() const {
        // An array's elements have no key; objects inside arrays are marked "#".
        return !open_.empty() &&
               (open_.back() == "States" || open_.back() == "DecksRecord" || open_.back() == "CardsRecord" ||
                open_.back() == "Cards" || open_.back() == "CardsNums");
    }
    // The pile being read is the last one of the last snapshot. The pointer holds only until
    // another snapshot or pile is appended.
    DeckRecord* deck() {
        if (data.States.empty() || data.States.back().DecksRecord.empty()) return nullptr;
        return &data.States.back().DecksRecord.back();
    }
    CardRecord& card() {
        DeckRecord* current = deck();
        // Values that arrive before any card record exists go into the spare one and are lost, so
        // the callers need no check.
        if (!current || current->CardsRecord.empty()) return spare_;
        return current->CardsRecord.back();
    }
    static int whole(double value) {
        // Converting a double that does not fit an int is undefined, so it is limited first: 5e12
        // becomes 1000000000. Fractions are cut off, 3.9 to 3.
        return value < -1e9 ? -1000000000 : value > 1e9 ? 1000000000 : static_cast<int>(value);
    }
    bool take(double value) {
        const int n = whole(value);
        if (depth() == 1) {
            if (key_ == "AvailableUndoCounts") data.AvailableUndoCounts = n;
            if (key_ == "Score") data.Score = n;
            if (key_ == "Steps") data.Steps = n;
            if (key_ == "Time") data.Time = n;
            // Any number but 1 is read as the one-card rule.
            if (key_ == "Rule") data.Rule = n == 1 ? DeckRule::THREE_RULE : DeckRule::ONE_RULE;
            if (key_ == "Keep") keep = n;
        } else if (depth() == 2 && open_.back() == "CardsNums") {
            order.push_back(n);
        } else if (depth() == 6 && open_.back() == "Cards" && deck()) {
            deck()->Cards.push_back(n);
        } else if (depth() == 7) {
            // CardType, Number and CardColor are passed over here, since isWholeState works them
            // out from CardNumber.
            CardRecord& into = card();
            if (key_ == "CardNumber") into.CardNumber = n;
            if (key_ == "CardStatus") into.CardStatus = n == 1 ? 1 : 0;
            if (key_ == "IndexZ") into.IndexZ = n;
            if (key_ == "SiblingIndex") into.SiblingIndex = n;
            if (key_ == "Deck") into.Deck = n;
        } else if (depth() == 8 && open_.back() == "Position") {
            const auto f = static_cast<float>(value);
            if (key_ == "x") card().x = f;
            if (key_ == "y") card().y = f;
            if (key_ == "z") card().z = f;
        }
        return true;
    }

    // The keys of the open containers, outermost first; its size is the depth that the tests
    // compare. While a card's position is read there are eight: the document, States, #,
    // DecksRecord, #, CardsRecord, #, Position. The card's own fields are therefore at depth 7,
    // and the numbers in Cards at depth 6.
    std::vector<std::string> open_;
    std::string key_;
    CardRecord spare_;
};

// Besides checking the snapshot, this rewrites the derived fields of its cards. Object indices and
// card numbers are separate numberings, so each must cover the 52 cards by itself.
bool isWholeState(UndoStates& state) {
    if (state.DecksRecord.size() != kPileCount) return false;
    std::vector<int> objects;
    std::vector<int> numbers;
    for (DeckRecord& deck : state.DecksRecord) {
        // Entry j of both lists describes the same card, and restore walks them together.
        if (deck.Cards.size() != deck.CardsRecord.size()) return false;
        objects.insert(objects.end(), deck.Cards.begin(), deck.Cards.end());
        for (CardRecord& card : deck.CardsRecord) {
            numbers.push_back(card.CardNumber);
            // Tested before the number is used to derive anything, although isPermutation tests
            // the range again at the end.
            if (card.CardNumber < 0 || card.CardNumber >= CARD_NUMS) return false;
            // The suit, rank and colour follow from the number; a stored contradiction is not carried over.
            Card derived;
            derived.InitWithNumber(card.CardNumber);
            card.CardType = derived.CardType;
            card.Number = derived.Number;
            card.CardColor = derived.CardColor;
        }
    }
    return isPermutation(objects) && isPermutation(numbers);
}

}  // namespace

bool UndoData::won() const {
    if (Won) return true;
    // The pile count is checked because the loop below indexes the foundations without a bounds
    // check.
    if (States.empty() || States.back().DecksRecord.size() != kPileCount) return false;
    std::size_t onFoundations = 0;
    for (int ace = pile::kFirstAce; ace < pile::kFirstBottom; ++ace)
        onFoundations += States.back().DecksRecord[static_cast<std::size_t>(ace)].Cards.size();
    return onFoundations == CARD_NUMS;
}

UndoStates snapshot(const Table& table) {
    UndoStates state;
    state.DecksRecord.resize(kPileCount);
    for (int index = 0; index < kPileCount; ++index) {
        DeckRecord& record = state.DecksRecord[static_cast<std::size_t>(index)];
        // The records are then made in the order of this list, which keeps the two lists in step.
        record.Cards = table.deck(index).CardsArray;
        record.CardsRecord.reserve(record.Cards.size());
        for (int cardIndex : record.Cards) {
            const Card& card = table.card(cardIndex);
            record.CardsRecord.push_back({.CardType = card.CardType,
                                          .CardNumber = card.CardNumber,
                                          .Number = card.Number,
                                          .CardStatus = card.CardStatus,
                                          .CardColor = card.CardColor,
                                          .IsDraggable = card.IsDraggable,
                                          .IndexZ = card.IndexZ,
                                          .Deck = index});
        }
    }
    return state;
}

// Expects a snapshot with 13 piles and a record for every card in them, as parsing and `snapshot`
// provide. With fewer, `at` throws when the table is already partly overwritten.
void restore(Table& table, const UndoStates& state) {
    for (int index = 0; index < kPileCount; ++index) {
        const DeckRecord& record = state.DecksRecord.at(static_cast<std::size_t>(index));
        table.deck(index).CardsArray = record.Cards;
        for (std::size_t j = 0; j < record.Cards.size(); ++j) {
            const CardRecord& saved = record.CardsRecord.at(j);
            Card& card = table.card(record.Cards[j]);
            card.CardType = saved.CardType;
            card.CardNumber = saved.CardNumber;
            card.Number = saved.Number;
            card.CardStatus = saved.CardStatus;
            card.CardColor = saved.CardColor;
            card.IsDraggable = saved.IsDraggable;
            card.IndexZ = saved.IndexZ;
            // Taken from the pile that holds the card, not from `saved.Deck`, so the card and its
            // pile cannot disagree.
            card.Deck = index;
        }
    }
    // A separate pass, so that a pile is settled only when the cards of all piles are back.
    for (int index = 0; index < kPileCount; ++index) table.UpdateCardsState(index, false);
}

// Reader finds values by key and depth, so a change to a name or to the nesting here needs the
// same change there. The text has no line breaks, which the journal relies on.
std::string toJson(const UndoData& data) {
    // Written by hand: a long game holds tens of thousands of card records, and a tree of them is slow to
    // build.
    fmt::memory_buffer out;
    const auto to = std::back_inserter(out);
    fmt::format_to(
        to, R"({{"IsCountable":{},"AvailableUndoCounts":{},"Score":{},"Steps":{},"Time":{},"States":[)",
        data.IsCountable, data.AvailableUndoCounts, data.Score, data.Steps, data.Time);
    for (std::size_t s = 0; s < data.States.size(); ++s) {
        fmt::format_to(to, R"({}{{"DecksRecord":[)", s ? "," : "");
        const auto& decks = data.States[s].DecksRecord;
        for (std::size_t d = 0; d < decks.size(); ++d) {
            fmt::format_to(to, R"({}{{"Cards":[{}],"CardsRecord":[)", d ? "," : "",
                           fmt::join(decks[d].Cards, ","));
            const auto& cards = decks[d].CardsRecord;
            for (std::size_t c = 0; c < cards.size(); ++c) {
                const CardRecord& card = cards[c];
                // Positions are rounded to two decimals, 3.14159 to 3.14, so they do not come back
                // exactly. Doubled braces in the pattern stand for single ones in the text.
                fmt::format_to(
                    to,
                    R"({}{{"CardType":{},"CardNumber":{},"Number":{},"CardStatus":{},"CardColor":{},"IsDraggable":{},)"
                    R"("IndexZ":{},"SiblingIndex":{},"Deck":{},"Position":{{"x":{:.2f},"y":{:.2f},"z":{:.2f}}}}})",
                    c ? "," : "", card.CardType, card.CardNumber, card.Number, card.CardStatus,
                    card.CardColor, card.IsDraggable, card.IndexZ, card.SiblingIndex, card.Deck, card.x,
                    card.y, card.z);
            }
            fmt::format_to(to, "]}}");
        }
        fmt::format_to(to, "]}}");
    }
    fmt::format_to(to, R"(],"CardsNums":[{}],"Rule":{},"Won":{}}})", fmt::join(data.CardsNums, ","),
                   static_cast<int>(data.Rule), data.Won);
    return fmt::to_string(out);
}

namespace {

/// The document read and checked, with the journal line's count of snapshots kept.
std::optional<std::pair<UndoData, long>> parseDocument(std::string_view text) {
    Reader reader;
    if (!readJsonEvents(text, reader)) return std::nullopt;
    UndoData& data = reader.data;
    // This also guarantees that the copy below fits the array, and that a parsed game has a last
    // snapshot, which withJournal counts on when it subtracts one.
    if (!isPermutation(reader.order) || data.States.empty()) return std::nullopt;
    std::ranges::copy(reader.order, data.CardsNums.begin());
    // Negative counters are raised to zero instead of failing the document; a Score of -5 is read
    // as 0.
    data.AvailableUndoCounts = std::max(0, data.AvailableUndoCounts);
    data.Score = std::max(0, data.Score);
    data.Steps = std::max(0, data.Steps);
    data.Time = std::max(0, data.Time);
    for (UndoStates& state : data.States) {
        // One bad snapshot rejects the whole document, not just that step of the history.
        if (!isWholeState(state)) return std::nullopt;
    }
    return std::pair(std::move(data), reader.keep);
}

}  // namespace

std::optional<UndoData> parseSavedGame(std::string_view text) {
    auto read = parseDocument(text);
    if (!read) return std::nullopt;
    return std::move(read->first);
}

std::string journalHeader(int journal) {
    return fmt::format("{}\n", journal);
}

std::string journalLine(const UndoData& part, std::size_t keep) {
    std::string line = toJson(part);
    // Position 1 is just behind the opening brace, so with a `keep` of 3 the line begins
    // {"Keep":3,"IsCountable":
    line.insert(1, fmt::format(R"("Keep":{},)", keep));
    // The line break marks the line as complete; withJournal does not read a tail without one.
    return line + '\n';
}

// A `saved` that is present must have at least one snapshot. It is returned unchanged when the
// journal does not belong to it.
std::optional<UndoData> withJournal(std::optional<UndoData> saved, int number, std::string_view journal,
                                    std::size_t& used, bool* damaged) {
    used = 0;
    if (damaged) *damaged = false;
    const auto firstLineEnd = journal.find('\n');
    const std::string_view header = journal.substr(0, firstLineEnd);
    // A number without its line break is not accepted even if it matches, since it may be cut
    // short: 12 could be the start of 123.
    if (firstLineEnd == std::string_view::npos || header != std::to_string(number)) {
        // A journal of another saved game is left over from before that one was saved; one that names none
        // is damaged.
        const std::string_view digits = header.starts_with('-') ? header.substr(1) : header;
        const bool named =
            !digits.empty() && std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; });
        // An empty journal is not damage, but a lone minus sign is, because no digits follow it.
        if (damaged) *damaged = !journal.empty() && !named;
        return saved;
    }
    std::size_t taken = firstLineEnd + 1;
    for (std::size_t end; (end = journal.find('\n', taken)) != std::string_view::npos; taken = end + 1) {
        auto line = parseDocument(journal.substr(taken, end - taken));
        // The history is the saved snapshots but the last, which is the table at saving.
        const std::size_t held = saved ? saved->States.size() - 1 : 0;
        // A kill cuts short only the last line, before its end: a whole line that cannot be taken is damage.
        if (!line || line->second < 0 || static_cast<std::size_t>(line->second) > held) {
            // Leaving the loop here keeps `taken` at the start of the refused line, so `used`
            // covers only what came before it.
            if (damaged) *damaged = true;
            break;
        }
        auto& [part, keep] = *line;
        std::vector<UndoStates> history;
        if (saved) history = std::move(saved->States);
        // `keep` is at most the snapshot count less one, so this only ever shortens the list, and
        // the old last snapshot always goes. With 5 snapshots, a `keep` of 3 and 2 in the line,
        // the result is 3 + 2 = 5, the last being the table at writing.
        history.resize(static_cast<std::size_t>(keep));
        std::ranges::move(part.States, std::back_inserter(history));
        part.States = std::move(history);
        // Counters, rule, card order and the won mark all come from the line; only the kept
        // snapshots are carried over. The next line is measured against this new history.
        saved = std::move(part);
    }
    // Includes the first line and the line break of the last line taken, so it is a position where
    // another line can start.
    used = taken;
    return saved;
}

}  // namespace qh::solitaire::rules
