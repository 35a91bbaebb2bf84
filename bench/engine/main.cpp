// Times the engine on the software renderer at 540x960, and fails if it misses one of its targets.

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

#include "common/bench_options.h"
#include "driver/driver.h"
#include "kit/page.h"
#include "platform/net/http_request.h"
#include "platform/net/page_text.h"

namespace qh {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kColumns = 20;
constexpr int kRows = 25;

double millisecondsOf(const std::function<void()>& work) {
    const auto began = SteadyClock::now();
    work();
    return Milliseconds(SteadyClock::now() - began).count();
}

double percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples.at(static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1)));
}

/// A page of 500 tiles, each an image with a text: over a thousand nodes and components at work.
void tiles(Scene& scene) {
    const auto page = kit::gamePage(kit::themedCanvas(scene), {.title = "Tiles"});
    kit::statTile(page.stats, "Moves", "MOVES", "0");
    Node& grid = kit::area(page.board, "Grid");
    grid.add<Grid>(Grid::Settings{.columns = kColumns, .gap = 2, .cellAspect = 1});
    for (int i = 0; i < kColumns * kRows; ++i) {
        Node& tile = kit::area(grid, fmt::format("Tile{}", i));
        tile.add<Image>(kit::kCard, Box{.radius = 4});
        kit::label(tile, "Text", std::to_string(i % 10), kit::kCaption);
    }
    kit::button(page.actions, "New", {"New game"});
}

struct Row {
    std::string what;
    double measured;
    double target;
};

/// Text in eight scripts: the first frame opens their fonts; after that, a question that changes on every
/// frame is shaped and drawn anew each time, and so is a word of a megabyte in Arabic, shaped right to
/// left.
void timeScripts(Driver& driver, std::vector<Row>& rows) {
    Text& text = driver.engine().scenes.active().find("Moves/Text")->get<Text>()[0];
    const std::string questions[] = {
        "中文 日本語のテスト 한국어 العربية עברית हिन्दी ภาษาไทย Русский: which runs right to left?",
        "北京 東京 서울 القاهرة ירושלים दिल्ली กรุงเทพ Москва: which is the largest city of its country?"};
    const double opening = millisecondsOf([&] {
        text.text = questions[0];
        driver.engine().runFrame(Driver::kFrameSeconds);
        driver.draw();
    });
    std::vector<double> frames;
    frames.reserve(300);
    for (int frame = 0; frame < 300; ++frame) {
        frames.push_back(millisecondsOf([&] {
            text.text = questions[frame % 2] + std::to_string(frame);
            driver.engine().runFrame(Driver::kFrameSeconds);
            driver.draw();
        }));
    }
    std::string arabic;
    for (int letter = 0; letter < (1 << 19); ++letter) arabic += "ب";
    std::vector<double> words;
    words.reserve(10);
    for (int frame = 0; frame < 10; ++frame) {
        words.push_back(millisecondsOf([&] {
            text.text = frame % 2 == 0 ? arabic : arabic + "ت";
            driver.engine().runFrame(Driver::kFrameSeconds);
            driver.draw();
        }));
    }
    // A character that no font has asks each of them once, opening every one.
    const double unknown = millisecondsOf([&] {
        text.text = "\u0378";
        driver.engine().runFrame(Driver::kFrameSeconds);
        driver.draw();
    });
    text.text = "0";
    rows.push_back({"first frame of eight scripts, opening fonts", opening, 250});
    rows.push_back({"first frame of a letter that no font has", unknown, 250});
    rows.push_back({"frame laying out a new question, 8 scripts (median)", percentile(frames, 0.5), 8});
    rows.push_back({"frame laying out a new question, 8 scripts (p99)", percentile(frames, 0.99), 16});
    rows.push_back({"frame laying out a new 1 MB Arabic word (median)", percentile(words, 0.5), 16});
}

}  // namespace
}  // namespace qh

int main(int argc, char** argv) try {
    CLI::App options("Times the engine on the software renderer at 540x960.", "engine_bench");
    if (const auto ended = qh::bench::parse(options, argc, argv)) return *ended;
    using namespace qh;
    std::vector<Row> rows;

    double firstFrame = 0;
    {
        const auto began = SteadyClock::now();
        Driver driver({.firstScene = scene_name::kHome});
        driver.frames();
        driver.picture();
        firstFrame = Milliseconds(SteadyClock::now() - began).count();
    }
    rows.push_back({"first frame of the home screen", firstFrame, 250});

    Driver driver;
    driver.engine().scenes.define("Tiles", tiles);
    driver.open("Tiles");
    driver.wait(1);
    std::vector<double> updates;
    std::vector<double> wholeFrames;
    std::vector<double> stillFrames;
    stillFrames.reserve(300);
    Text& moves = driver.engine().scenes.active().find("Moves/Text")->get<Text>()[0];
    for (int frame = 0; frame < 300; ++frame) {
        moves.text = std::to_string(frame);
        updates.push_back(millisecondsOf([&] { driver.engine().runFrame(Driver::kFrameSeconds); }));
        wholeFrames.push_back(millisecondsOf([&] {
            driver.engine().runFrame(Driver::kFrameSeconds);
            moves.text = std::to_string(-frame);
            driver.draw();
        }));
    }
    DrawList shown = driver.engine().paint();
    for (int frame = 0; frame < 300; ++frame) {
        stillFrames.push_back(millisecondsOf([&] {
            driver.engine().runFrame(Driver::kFrameSeconds);
            const DrawList list = driver.engine().paint();
            if (list != shown) {
                driver.draw();
                shown = list;
            }
        }));
    }
    rows.push_back({"update and layout, 500 tiles (median)", percentile(updates, 0.5), 1});
    rows.push_back({"whole frame with drawing, 500 tiles (median)", percentile(wholeFrames, 0.5), 8});
    rows.push_back({"whole frame with drawing, 500 tiles (p99)", percentile(wholeFrames, 0.99), 8});
    // A still screen is compared, not drawn; at 60 frames a second its share of a core is this, in percent.
    const double stillShare = percentile(stillFrames, 0.5) * 60 / 1000 * 100;
    rows.push_back({"a still screen, share of a core in %", stillShare, 2});

    // One word of a megabyte, new on every frame: laid out in a box as a frame would, and whole, as a list
    // measures its height. Laying out text costs time in proportion to its length, not to its square.
    {
        const std::string words[] = {std::string(1 << 20, 'w'), std::string(1 << 20, 'v')};
        Text& text = driver.engine().scenes.active().find("Moves/Text")->get<Text>()[0];
        std::vector<double> frames;
        frames.reserve(10);
        for (int frame = 0; frame < 10; ++frame) {
            frames.push_back(millisecondsOf([&] {
                text.text = words[frame % 2];
                driver.engine().runFrame(Driver::kFrameSeconds);
                driver.draw();
            }));
        }
        const double whole = millisecondsOf([&] { (void)text.heightAt(300); });
        text.text = "0";
        rows.push_back({"frame laying out a new 1 MB word (median)", percentile(frames, 0.5), 16});
        rows.push_back({"height of a 1 MB word, broken whole", whole, 2000});
    }

    // A page of four megabytes, as large as a download may be, read for the in-app browser: made of scripts,
    // of links after a long text, or of ampersands. Reading costs time in proportion to the page's length.
    {
        constexpr std::size_t kPage = NetworkLimits{}.maxDownloadBytes;
        const auto filled = [](std::string page, std::string_view unit) {
            while (page.size() < kPage) page += unit;
            return page + ";";
        };
        const std::string pages[] = {filled("<p>Kept</p>", "<script>x</SCRIPT>"),
                                     filled("<p>" + std::string(kPage / 2, 'w'), "<a>"), filled("<p>", "&")};
        double slowest = 0;
        for (const std::string& page : pages)
            slowest = std::max(slowest, millisecondsOf([&] { (void)readPageText(page); }));
        rows.push_back({"reading a hostile 4 MB page, the slowest of three", slowest, 250});
    }

    timeScripts(driver, rows);

    bool missed = false;
    fmt::print("{:<52} {:>10} {:>8}\n", "measure", "measured", "target");
    for (const Row& row : rows) {
        const bool ok = row.measured <= row.target;
        missed |= !ok;
        fmt::print("{:<52} {:>10.3f} {:>8.1f} {}\n", row.what, row.measured, row.target, ok ? "" : "MISSED");
    }
    return missed ? 1 : 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "engine_bench: {}\n", error.what());
    return 1;
}
