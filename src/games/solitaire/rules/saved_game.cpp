#include "games/solitaire/rules/saved_game.h"

#include <nlohmann/json.hpp>

namespace qh::solitaire::rules {
namespace {

using Json = nlohmann::ordered_json;

Json cardJson(const CardRecord& card) {
    return {{"CardType", card.CardType},   {"CardNumber", card.CardNumber},
            {"Number", card.Number},       {"CardStatus", card.CardStatus},
            {"CardColor", card.CardColor}, {"IsDraggable", card.IsDraggable},
            {"IndexZ", card.IndexZ},       {"SiblingIndex", card.SiblingIndex},
            {"Deck", card.Deck},           {"Position", {{"x", card.x}, {"y", card.y}, {"z", card.z}}}};
}

CardRecord readCard(const Json& json) {
    CardRecord card;
    card.CardNumber = json.at("CardNumber").get<int>();
    card.CardStatus = json.at("CardStatus").get<int>() == 1 ? 1 : 0;
    card.IsDraggable = json.at("IsDraggable").get<bool>();
    card.IndexZ = json.value("IndexZ", 0);
    card.SiblingIndex = json.value("SiblingIndex", 0);
    card.Deck = json.value("Deck", kNone);
    if (const auto position = json.find("Position"); position != json.end()) {
        card.x = position->value("x", 0.0f);
        card.y = position->value("y", 0.0f);
        card.z = position->value("z", 0.0f);
    }
    // The suit, rank and colour follow from the number; a stored contradiction is not carried over.
    Card derived;
    derived.InitWithNumber(card.CardNumber);
    card.CardType = derived.CardType;
    card.Number = derived.Number;
    card.CardColor = derived.CardColor;
    return card;
}

bool isPermutation(const std::vector<int>& values) {
    if (values.size() != CARD_NUMS) return false;
    std::array<bool, CARD_NUMS> seen{};
    for (int value : values) {
        if (value < 0 || value >= CARD_NUMS || seen.at(static_cast<std::size_t>(value))) return false;
        seen.at(static_cast<std::size_t>(value)) = true;
    }
    return true;
}

std::optional<UndoStates> readState(const Json& json) {
    const Json& decks = json.at("DecksRecord");
    if (!decks.is_array() || decks.size() != kPileCount) return std::nullopt;
    UndoStates state;
    std::vector<int> objects;
    std::vector<int> numbers;
    for (const Json& deckJson : decks) {
        DeckRecord deck;
        deck.Cards = deckJson.at("Cards").get<std::vector<int>>();
        for (const Json& cardJson : deckJson.at("CardsRecord"))
            deck.CardsRecord.push_back(readCard(cardJson));
        if (deck.Cards.size() != deck.CardsRecord.size()) return std::nullopt;
        objects.insert(objects.end(), deck.Cards.begin(), deck.Cards.end());
        for (const CardRecord& card : deck.CardsRecord) numbers.push_back(card.CardNumber);
        state.DecksRecord.push_back(std::move(deck));
    }
    if (!isPermutation(objects) || !isPermutation(numbers)) return std::nullopt;
    return state;
}

}  // namespace

UndoStates snapshot(const Table& table) {
    UndoStates state;
    state.DecksRecord.resize(kPileCount);
    for (int index = 0; index < kPileCount; ++index) {
        DeckRecord& record = state.DecksRecord[static_cast<std::size_t>(index)];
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
            card.Deck = index;
        }
    }
    for (int index = 0; index < kPileCount; ++index) table.UpdateCardsState(index, false);
}

std::string toJson(const UndoData& data) {
    Json states = Json::array();
    for (const UndoStates& state : data.States) {
        Json decks = Json::array();
        for (const DeckRecord& deck : state.DecksRecord) {
            Json cards = Json::array();
            for (const CardRecord& card : deck.CardsRecord) cards.push_back(cardJson(card));
            decks.push_back({{"Cards", deck.Cards}, {"CardsRecord", std::move(cards)}});
        }
        states.push_back({{"DecksRecord", std::move(decks)}});
    }
    const Json document{{"IsCountable", data.IsCountable},
                        {"AvailableUndoCounts", data.AvailableUndoCounts},
                        {"Score", data.Score},
                        {"Steps", data.Steps},
                        {"Time", data.Time},
                        {"States", std::move(states)},
                        {"CardsNums", data.CardsNums},
                        {"Rule", static_cast<int>(data.Rule)}};
    return document.dump();
}

std::optional<UndoData> parseSavedGame(std::string_view text) {
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    try {
        UndoData data;
        data.IsCountable = json.value("IsCountable", false);
        data.AvailableUndoCounts = std::max(0, json.value("AvailableUndoCounts", 0));
        data.Score = std::max(0, json.value("Score", 0));
        data.Steps = std::max(0, json.value("Steps", 0));
        data.Time = std::max(0, json.value("Time", 0));
        data.Rule = json.value("Rule", 0) == 1 ? DeckRule::THREE_RULE : DeckRule::ONE_RULE;
        const auto order = json.at("CardsNums").get<std::vector<int>>();
        if (!isPermutation(order)) return std::nullopt;
        std::ranges::copy(order, data.CardsNums.begin());
        for (const Json& state : json.at("States")) {
            auto read = readState(state);
            if (!read) return std::nullopt;
            data.States.push_back(std::move(*read));
        }
        if (data.States.empty()) return std::nullopt;
        return data;
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

}  // namespace qh::solitaire::rules
