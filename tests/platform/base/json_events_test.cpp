/*
 * Checks the event reader for JSON with a listener that adds a short mark for each event, so that
 * the events of a whole document can be compared as one string. A second test feeds it damaged
 * texts, each of which must be refused.
 */
#include <gtest/gtest.h>

#include "platform/base/json_events.h"

namespace qh {
namespace {

/// Writes down what it meets, as a compact text.
struct Transcript final : JsonEvents {
    std::string seen;

    // The comma operator runs the append first and then returns true, which lets the reading go
    // on.
    bool null() override { return seen += "n", true; }
    bool boolean(bool value) override { return seen += value ? "t" : "f", true; }
    // The cast drops the fraction, so 3.5e1 appears as 35 and not as 35.000000. Use whole numbers
    // in texts for this listener.
    bool number(double value) override {
        return seen += "#" + std::to_string(static_cast<long long>(value)), true;
    }
    bool string(const std::string& value) override { return seen += "'" + value + "'", true; }
    bool startObject() override { return seen += "{", true; }
    bool key(const std::string& name) override { return seen += name + ":", true; }
    bool endObject() override { return seen += "}", true; }
    bool startArray() override { return seen += "[", true; }
    bool endArray() override { return seen += "]", true; }
};

TEST(JsonEvents, TellsEachValueInOrder) {
    Transcript transcript;
    ASSERT_TRUE(readJsonEvents(
        R"( {"a":[1,-2,3.5e1,true,false,null],"b":{},"c":[],"d":"x\"\u00e9\ud83d\ude00"} )", transcript));
    EXPECT_EQ(transcript.seen, "{a:[#1#-2#35tfn]b:{}c:[]d:'x\"é😀'}");
}

TEST(JsonEvents, RefusesWhatIsNotStrictJson) {
    const std::vector<std::string> damaged{"",
                                           " ",
                                           "{",
                                           "[1,]",
                                           "{\"a\":1,}",
                                           "{\"a\" 1}",
                                           "[01]",
                                           "[1.]",
                                           "[.5]",
                                           "[1e]",
                                           "[+1]",
                                           "[NaN]",
                                           "[1e999]",
                                           "\"open",
                                           "\"\\x\"",
                                           "\"\\ud800\"",
                                           "\"\\udc00\"",
                                           "\"tab\there\"",
                                           "\"\xff\"",
                                           "[1] [2]",
                                           "{} x",
                                           "tru",
                                           "nul",
                                           std::string(600, '[') + std::string(600, ']')};
    for (const std::string& bad : damaged) {
        // A new transcript for each text. Events may be told before the damage is met, so only the
        // final result is checked.
        Transcript transcript;
        EXPECT_FALSE(readJsonEvents(bad, transcript)) << bad.substr(0, 40);
    }
}

}  // namespace
}  // namespace qh
