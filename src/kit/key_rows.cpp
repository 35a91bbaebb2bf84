/*
 * Builds a keyboard from strings of keys: a column of rows, whose keys the caller makes through
 * addKey. A row places its own children at layout, by a key width that depends on the widest row
 * and not on its own count, so keys keep one size from row to row.
 */
#include "kit/key_rows.h"

namespace qh::kit {

Node& keyRows(Node& parent, std::string name, std::span<const std::string_view> rows, const KeyRows& settings,
              const std::function<void(Node& row, std::string_view key)>& addKey) {
    Node& keyboard = column(parent, std::move(name), settings.gap);
    for (const std::string_view keys : rows) {
        Node& line = sized(area(keyboard, "Row"), settings.keyHeight);
        line.add<CustomLayout>([settings](Node& self) {
            const Rect rect = self.rect();
            const auto count = float(self.children().size());
            // With widest 10, gap 6 and a row 454 wide, a key is (454 - 54) / 10 = 40. Nine keys
            // use 9 * 40 + 8 * 6 = 408, so they start 23 in.
            const float key =
                (rect.size().x - settings.gap * float(settings.widest - 1)) / float(settings.widest);
            const float used = key * count + settings.gap * (count - 1);
            float x = rect.min.x + (rect.size().x - used) / 2;
            for (Node* child : self.children()) {
                child->anchors = Anchors::exactly({{x, rect.min.y}, {x + key, rect.max.y}}, rect);
                x += key + settings.gap;
            }
        });
        for (std::size_t i = 0; i < keys.size();) {
            // A key is one character, or a run of them between brackets for a named key such as [back].
            std::size_t length = 1;
            // The brackets stay in the key: [back] at 0 ends at 5, so its length is 6 and addKey
            // gets all six characters.
            if (keys[i] == '[') length = keys.find(']', i) - i + 1;
            addKey(line, keys.substr(i, length));
            i += length;
        }
    }
    return keyboard;
}

Button& keyButton(Node& row, std::string name, std::string label, TextStyle style) {
    Button& key = button(row, std::move(name), {std::move(label), {}, Emphasis::Secondary, style});
    // Both radii change together, or the press tint would not fit the card's corners.
    key.node().get<ControlFeedback>()->radius = 10;
    key.node().get<Image>()->box.radius = 10;
    labelOf(key).node().anchors = Anchors::fill(Insets::all(2));
    return key;
}

}  // namespace qh::kit
