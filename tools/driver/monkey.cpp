/*
 * Plays weighted random actions on a driver, all drawn from one seeded generator. play() repeats
 * once() and looks for faults between events: refused writes come in through a callback, long
 * frames from the driver's own timing. Faults are kept, so after one, play() returns 0.
 */
#include "driver/monkey.h"

#include <fmt/core.h>

#include <array>

namespace qh {
namespace {

constexpr std::array kKeys{Key::Escape, Key::Enter,  Key::Backspace, Key::Left,  Key::Right,
                           Key::Up,     Key::Down,   Key::Tab,       Key::Space, keyFor('a'),
                           keyFor('e'), keyFor('s'), keyFor('7'),    keyFor('z')};
constexpr std::array kSizes{Vec2{540, 960}, Vec2{960, 540}, Vec2{360, 800}, Vec2{1200, 1920}};

}  // namespace

Monkey::Monkey(Driver& driver, std::uint64_t seed, double frozenSeconds)
    : driver_(driver), random_(seed), frozenSeconds_(frozenSeconds) {
    // The callback points at this monkey, so the destructor clears it, and the driver must outlive
    // the monkey.
    driver_.net().database().onRefused = [this](const std::string& path, int status) {
        faults_.push_back(fmt::format("the server answered {} to a write of {}", status, path));
    };
    // Forgets frames run before the monkey came, so a slow start is not blamed on its first event.
    driver_.takeLongestFrame();
}

Monkey::~Monkey() {
    driver_.net().database().onRefused = nullptr;
}

int Monkey::play(int events) {
    int played = 0;
    while (played < events && faults_.empty() && !driver_.hasQuit()) {
        // Taken before the event, which may itself change the scene.
        const std::string scene = driver_.engine().scenes.activeName();
        once();
        ++played;
        if (const double longest = driver_.takeLongestFrame(); longest > frozenSeconds_)
            faults_.push_back(fmt::format("a frame took {:.1f} s in {}", longest, scene));
    }
    return played;
}

Vec2 Monkey::anywhere() {
    const Vec2 size = driver_.engine().device.windowSize();
    return {random_.range(0.0f, size.x), random_.range(0.0f, size.y)};
}

void Monkey::once() {
    // The limits below are running totals in thousandths: 600 is 60% taps, 750 adds 15% drags, and
    // what is left from 910 on is 9% waits.
    const int roll = random_.below(1000);
    if (roll < 600) {
        // Mostly where something can be pressed, so that the monkey gets somewhere.
        const auto items = driver_.screen();
        std::vector<Vec2> targets;
        for (const auto& item : items) {
            if (item.pressable) targets.push_back(item.rect.center());
        }
        // The empty check comes first, so pick() is not given an empty list.
        driver_.tap(targets.empty() || random_.chance(0.2f) ? anywhere() : random_.pick(targets));
    } else if (roll < 750) {
        driver_.drag(anywhere(), anywhere(), random_.range(1, 12));
    } else if (roll < 850) {
        driver_.key(random_.pick(kKeys));
    } else if (roll < 870) {
        driver_.scroll(anywhere(), random_.range(-3.0f, 3.0f));
    } else if (roll < 890) {
        driver_.resize(random_.pick(kSizes));
    } else if (roll < 900) {
        driver_.background();
    } else if (roll < 905) {
        // A day passes, at any moment of it.
        auto& clock = driver_.engine().clock;
        // From 15:00 on a Monday, a draw of 3600 leads to 01:00 on Tuesday.
        clock.setCalendar(clock.now().midnight().plusDays(1).plusSeconds(random_.range(0.0f, 86399.0f)));
        driver_.frames();
    } else if (roll < 910) {
        driver_.type("Quill 42");
    } else {
        driver_.wait(random_.range(0.05f, 1.5f));
    }
}

}  // namespace qh
