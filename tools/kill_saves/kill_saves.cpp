#include "kill_saves/kill_saves.h"

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/scene_names.h"
#include "driver/driver.h"
#include "driver/monkey.h"
#include "games/solitaire/card_logic.h"
#include "games/solitaire/game_manager_solitaire.h"
#include "games/solitaire/hint_manager.h"
#include "games/solitaire/rules/saved_game.h"
#include "games/solitaire/undo_performer.h"
#include "games/words/crossword/crossword_controller.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/graphics/canvas.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/preferences.h"

namespace qh {
namespace {

namespace fs = std::filesystem;
using WallClock = std::chrono::steady_clock;

/// Counts the events played over all rounds; committed with whatever each event changed.
constexpr const char* kEventKey = "killCheck.event";
constexpr const char* kPreferencesFile = "preferences.db";
constexpr auto kLongestStart = std::chrono::seconds(20);
/// Seconds of the app's clock: progress older than this must survive a kill.
constexpr double kAllowedLoss = 4;

std::uint64_t hashOf(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return hash;
}

std::uint64_t hashOf(const Preferences::Values& values) {
    std::string text;
    for (const auto& [key, value] : values) {
        text += key;
        text += std::visit([](const auto& held) { return fmt::format("={}:{};", held, sizeof held); }, value);
    }
    return hashOf(text);
}

struct SavedFile {
    std::uint64_t hash = 0;
    std::int64_t modified = 0;
};

/// What was completely written once an event had been played.
struct SavedState {
    long event = 0;
    std::uint64_t preferences = 0;
    std::map<std::string, SavedFile> files;
};

bool isSave(const fs::directory_entry& entry) {
    const std::string name = entry.path().filename().string();
    return entry.is_regular_file() && !name.starts_with(kPreferencesFile) && !isDraft(entry.path()) &&
           name != DataFolder::kLockName;
}

std::map<std::string, SavedFile> savedFiles(const fs::path& folder) {
    std::map<std::string, SavedFile> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (!isSave(entry)) continue;
        const auto contents = readFile(entry.path());
        if (!contents) continue;
        files[entry.path().filename().string()] = {hashOf(*contents),
                                                   entry.last_write_time(error).time_since_epoch().count()};
    }
    return files;
}

std::string encode(const SavedState& snapshot) {
    std::string line = fmt::format("{} {}", snapshot.event, snapshot.preferences);
    for (const auto& [name, file] : snapshot.files)
        line += fmt::format(" {} {} {}", name, file.hash, file.modified);
    return line + '\n';
}

SavedState decode(const std::string& line) {
    std::istringstream words(line);
    SavedState snapshot;
    words >> snapshot.event >> snapshot.preferences;
    std::string name;
    SavedFile file;
    while (words >> name >> file.hash >> file.modified) snapshot.files[name] = file;
    return snapshot;
}

/// An error the app logged, as one line for the parent.
std::string errorLine(std::string text) {
    std::ranges::replace(text, '\n', ' ');
    return "! " + text.substr(0, 400) + '\n';
}

/// Progress of the crossword or of solitaire, as tokens: each letter typed into a puzzle ("key:row,column,
/// letter"), and each move of a deal ("deal:n" for every n up to the moves made). Progress is lost when a
/// token that the app held a while before the kill, and has held since, is not in the stores afterwards.
using Progress = std::set<std::string>;

std::string dealOf(const std::array<int, solitaire::rules::CARD_NUMS>& order) {
    return fmt::format("{:x}", hashOf(fmt::format("{}", fmt::join(order, ","))));
}

void addMoves(Progress& progress, const std::string& deal, int moves) {
    for (int move = 1; move <= moves; ++move) progress.insert(fmt::format("{}:{}", deal, move));
}

/// What the game in play holds, or nothing while it is not showing a game.
std::optional<Progress> progressInPlay(const std::string& scene) {
    Progress progress;
    if (scene == scene_name::kCrossword) {
        if (scenes().activeName() != scene) return std::nullopt;
        const auto* game = scenes().active().findComponent<crossword::CrosswordController>();
        if (!game) return std::nullopt;
        for (const auto& [key, puzzle] : game->savedCrosswords) {
            for (const auto& row : puzzle.cells) {
                for (const auto& cell : row) {
                    if (cell.isBlock || !cell.setCharacter) continue;
                    progress.insert(fmt::format("{}:{},{},{}", key, cell.thisPos.rowIndex,
                                                cell.thisPos.colIndex, char(cell.setCharacter)));
                }
            }
        }
        return progress;
    }
    if (scene == scene_name::kSolitaire) {
        if (scenes().activeName() != scene) return std::nullopt;
        const auto* logic = scenes().active().findComponent<solitaire::CardLogic>();
        if (!logic || !logic->game || logic->game->_continueLayer->showing()) return std::nullopt;
        addMoves(progress, dealOf(logic->table.CardNumberArray), logic->game->stepCount());
        return progress;
    }
    return std::nullopt;
}

/// What the stores hold of the same, as a restarted app would read it.
std::optional<Progress> progressStored(const fs::path& folder, const Preferences& preferences,
                                       const std::string& scene) {
    Progress progress;
    if (scene == scene_name::kCrossword) {
        const auto text = readFile(folder / "save_data.json");
        if (!text) return progress;
        const auto document = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
        if (!document.is_object() || !document.contains("savedCrosswords")) return progress;
        for (const auto& entry : document["savedCrosswords"]) {
            if (!entry.is_object() || !entry.value("key", nlohmann::json()).is_string()) continue;
            const std::string letters = entry.value("setCharacters", std::string());
            const auto parts = split(letters, ',');
            for (std::size_t i = 0; i + 2 < parts.size(); i += 3)
                progress.insert(fmt::format("{}:{},{},{}", entry["key"].get<std::string>(), parts[i],
                                            parts[i + 1], parts[i + 2]));
        }
        return progress;
    }
    if (scene == scene_name::kSolitaire) {
        const std::string saved = preferences.getString(solitaire::UndoPerformer::_lastGameKey);
        std::size_t used = 0;
        const auto game = solitaire::rules::withJournal(
            saved.empty() ? std::nullopt : solitaire::rules::parseSavedGame(saved),
            preferences.getInt(solitaire::UndoPerformer::kJournalKey),
            readFile(folder / std::string(solitaire::UndoPerformer::kJournalFile).substr(1)).value_or(""),
            used);
        if (game) addMoves(progress, dealOf(game->CardsNums), game->Steps);
        return progress;
    }
    return std::nullopt;
}

std::string encodeProgress(double time, const Progress& progress) {
    return fmt::format("@ {} {}\n", time, fmt::join(progress, " "));
}

/// A player's step in the crossword or in solitaire, through the screen as a player would take it, so that
/// those games make progress that can be lost; false in other scenes.
bool playOn(Driver& driver, const std::string& scene, Random& random) {
    const auto at = [&](const Node& node) { driver.tap(Canvas::toPixels() * node.scenePosition()); };
    if (scene == scene_name::kCrossword && scenes().activeName() == scene) {
        auto* game = scenes().active().findComponent<crossword::CrosswordController>();
        if (!game) return false;
        if (!game->activeCrossword || game->activeCrossword->completed) {
            const auto& section =
                game->sectionInfos.at(random.below(static_cast<int>(game->sectionInfos.size())));
            if (auto puzzle = game->ParseCrosswordFile(section, random.below(3)))
                game->SetActiveCrossword(*puzzle);
        } else if (!game->selectedCellPos || random.chance(0.1f)) {
            const int size = game->activeCrossword->size;
            at(game->gridCells[random.below(size)][random.below(size)]->node());
        } else if (random.chance(0.1f)) {
            driver.key(Key::Backspace);
        } else {
            driver.type(std::string(1, static_cast<char>('a' + random.below(26))));
        }
        return true;
    }
    if (scene == scene_name::kSolitaire && scenes().activeName() == scene) {
        auto* logic = scenes().active().findComponent<solitaire::CardLogic>();
        if (!logic || !logic->game) return false;
        if (logic->game->_continueLayer->showing()) {
            driver.click(random.chance(0.8f) ? "Continue" : "No");
        } else if (logic->hints->Hints.empty() || random.chance(0.4f)) {
            if (const auto stock = driver.find("Stock")) driver.tap(stock->rect.center());
        } else {
            // A move that the hints offer, dragged by the strip of the card that shows.
            const auto move = random.pick(logic->hints->Hints);
            const auto card = driver.find(logic->card(move.HintCard).node().name);
            const int top = logic->table.deck(move.Destination).GetTopCard();
            const auto onto =
                driver.find(top == solitaire::rules::kNone ? logic->deck(move.Destination).node().name
                                                           : logic->card(top).node().name);
            if (!card || !onto) return true;
            const float grip = card->rect.center().y - card->rect.min.y - 6;
            driver.drag({card->rect.center().x, card->rect.min.y + 6}, onto->rect.center() - Vec2{0, grip});
        }
        return true;
    }
    return false;
}

/// The child's side: plays until it is killed, telling the parent after every event what has been saved.
[[noreturn]] void playAndReport(const fs::path& folder, const std::string& scene, std::uint64_t seed,
                                int out) {
    try {
        Driver driver({.dataFolder = folder, .seed = seed, .firstScene = scene});
        driver.frames(2);
        Monkey monkey(driver, seed);
        Random random(seed ^ 0x9e3779b97f4a7c15ull);
        for (long event = driver.engine().prefs.getInt(kEventKey);;) {
            // Progress first: it is what the app holds before the frames of the next event can save it.
            std::string line;
            if (const auto progress = progressInPlay(scene))
                line += encodeProgress(appClock().time(), *progress);
            line += encode({event, hashOf(driver.engine().prefs.all()), savedFiles(folder)});
            for (const auto& logged : driver.takeEffects().log) {
                if (logged.level == log::Level::Error) line += errorLine(logged.text);
            }
            if (::write(out, line.data(), line.size()) != static_cast<ssize_t>(line.size())) break;

            driver.engine().prefs.setInt(kEventKey, static_cast<int>(++event));
            // A player who pauses now and then, plays the game mostly, and does something else at times.
            if (random.chance(0.1f)) {
                driver.wait(random.range(0.5f, 3.0f));
            } else if (!random.chance(0.6f) || !playOn(driver, scene, random)) {
                if (random.chance(0.3f)) {
                    driver.type(std::string(1, static_cast<char>('a' + random.below(26))));
                } else {
                    monkey.play(1);
                }
            }
            if (driver.hasQuit()) break;
            // Back to the game most of the time, so that it keeps saving.
            if (driver.engine().scenes.activeName() != scene && random.chance(0.5f)) driver.open(scene);
            driver.frames();
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "the played app failed: {}\n", error.what());
        ::_exit(2);
    }
    ::_exit(0);
}

/// The child's side of the last round: opens every saving scene once and quits as a player would.
[[noreturn]] void openEveryScene(const fs::path& folder, const std::vector<std::string>& scenes) {
    try {
        Driver driver({.dataFolder = folder, .firstScene = scenes.front()});
        for (const auto& scene : scenes) {
            driver.open(scene);
            driver.frames(3);
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "the restarted app failed: {}\n", error.what());
        ::_exit(2);
    }
    ::_exit(0);
}

struct Child {
    pid_t id = -1;
    int reports = -1;
};

/// The child's own temporary files go below `scratch`, which outlives it: a killed child cannot tidy up.
template <class Play>
Child start(const fs::path& scratch, Play play) {
    int ends[2];
    if (::pipe(ends) != 0) throw std::runtime_error("no pipe");
    std::fflush(nullptr);
    const pid_t id = ::fork();
    if (id < 0) throw std::runtime_error("cannot fork");
    if (id == 0) {
        ::close(ends[0]);
        log::printFrom(log::Level::Error);
        ::setenv("TMPDIR", scratch.c_str(), 1);
        play(ends[1]);
    }
    ::close(ends[1]);
    return {id, ends[0]};
}

/// Reads the reports until the deadline, the end of the pipe or enough of them, keeping the last complete
/// one.
struct Moment {
    /// Of the app's clock.
    double time = 0;
    Progress progress;
};

struct Round {
    std::string pending;
    std::optional<SavedState> last;
    int received = 0;
    std::vector<std::string> errors;
    std::vector<Moment> progress;
};

void readReports(int from, WallClock::time_point until, Round& round, int enough = INT_MAX) {
    auto& [pending, last, received, errors, progress] = round;
    while (received < enough) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - WallClock::now()).count();
        pollfd wanted{from, POLLIN, 0};
        if (left < 0 || ::poll(&wanted, 1, static_cast<int>(left)) <= 0) return;
        char bytes[4096];
        const ssize_t got = ::read(from, bytes, sizeof bytes);
        if (got <= 0) return;
        pending.append(bytes, static_cast<std::size_t>(got));
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
            if (pending.starts_with("! ")) {
                errors.push_back(pending.substr(2, end - 2));
                continue;
            }
            if (pending.starts_with("@ ")) {
                std::istringstream words(pending.substr(2, end - 2));
                Moment moment;
                words >> moment.time;
                for (std::string token; words >> token;) moment.progress.insert(token);
                progress.push_back(std::move(moment));
                continue;
            }
            last = decode(pending.substr(0, end));
            ++received;
        }
    }
}

int exitCodeOf(pid_t child) {
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) return WTERMSIG(status) == SIGKILL ? 0 : 128 + WTERMSIG(status);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

/// The files set aside as damaged that have not been reported yet.
std::vector<std::string> newlySetAside(const fs::path& folder, std::set<std::string>& reported) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".damaged") != std::string::npos && reported.insert(name).second) names.push_back(name);
    }
    std::ranges::sort(names);
    return names;
}

/// Whether the file's next version, a draft of any process, was left beside it.
bool hasDraftOf(const fs::path& folder, const std::string& name) {
    std::error_code error;
    return std::ranges::any_of(fs::directory_iterator(folder, error), [&](const fs::directory_entry& entry) {
        const std::string file = entry.path().filename().string();
        return isDraft(entry.path()) && file.starts_with(name + ".");
    });
}

/// Whether a file was being written when the child died: its draft is newer than the child.
bool hasDraft(const fs::path& folder, fs::file_time_type since) {
    std::error_code error;
    return std::ranges::any_of(fs::directory_iterator(folder, error), [&](const fs::directory_entry& entry) {
        return isDraft(entry.path()) && entry.last_write_time(error) >= since;
    });
}

/// The parent's side after a kill: starts the stores again as the app would and compares.
/// `last` is the round's own last report, and `lastKnown` the latest of any round.
/// The tokens held at the last moment at least `allowed` seconds before the last report, and at every moment
/// since: what must have been saved by the kill.
Progress settledProgress(const std::vector<Moment>& moments, double allowed) {
    if (moments.empty()) return {};
    const double before = moments.back().time - allowed;
    const auto settled = std::ranges::find_if(moments.rbegin(), moments.rend(),
                                              [&](const Moment& moment) { return moment.time <= before; });
    if (settled == moments.rend()) return {};
    Progress held = settled->progress;
    for (auto later = settled.base(); later != moments.end(); ++later) {
        std::erase_if(held, [&](const std::string& token) { return !later->progress.contains(token); });
    }
    return held;
}

void check(const fs::path& folder, int round, const std::string& scene, const Round& played,
           const std::optional<SavedState>& lastKnown, long& lastEvent, std::set<std::string>& setAside,
           KillReport& report) {
    const std::optional<SavedState>& last = played.last;
    const auto fault = [&](std::string text) {
        report.faults.push_back(fmt::format("round {}: {}", round, text));
    };
    try {
        const Preferences preferences(folder / kPreferencesFile);
        const long event = preferences.getInt(kEventKey);
        // Clearing every preference, as a player may, also clears the count: nothing to compare then.
        const bool counted = preferences.has(kEventKey);
        if (counted && last && event == last->event) {
            if (hashOf(preferences.all()) == last->preferences) {
                ++report.exactMatches;
            } else {
                fault(fmt::format("the preferences differ from those committed by event {}", event));
            }
        } else if (counted && last && event != last->event + 1) {
            fault(fmt::format("the preferences are at event {} though event {} was committed", event,
                              last->event));
        } else if (counted && !last && event < lastEvent) {
            fault(fmt::format("the preferences went back from event {} to {}", lastEvent, event));
        }
        if (lastKnown) {
            const auto now = savedFiles(folder);
            for (const auto& [name, file] : lastKnown->files) {
                const auto found = now.find(name);
                // A game may delete its save on purpose, but never while it writes the next version.
                if (found == now.end() && hasDraftOf(folder, name)) {
                    fault(fmt::format("{} vanished while its next version was being written", name));
                } else if (found != now.end() && found->second.hash != file.hash &&
                           found->second.modified < file.modified) {
                    fault(fmt::format("{} is older than its last complete save", name));
                }
            }
        }
        if (const auto stored = progressStored(folder, preferences, scene)) {
            const Progress settled = settledProgress(played.progress, kAllowedLoss);
            std::vector<std::string> lost;
            std::ranges::set_difference(settled, *stored, std::back_inserter(lost));
            if (!lost.empty()) {
                fault(fmt::format(
                    "{} of {} steps made over {} s before the kill are lost, such as {} (at {:.1f} s)",
                    lost.size(), settled.size(), kAllowedLoss, lost.front(), played.progress.back().time));
            }
            report.progressChecked += settled.size();
        }
        report.eventsPlayed += std::max(0L, event - lastEvent);
        lastEvent = event;
    } catch (const std::exception& error) {
        fault(fmt::format("the preferences do not open: {}", error.what()));
    }
    for (const auto& name : newlySetAside(folder, setAside)) fault(name + " was set aside");
}

}  // namespace

std::vector<std::string> savingScenes() {
    namespace name = scene_name;
    return {name::kCrossword,   name::kWordScramble,  name::kSolitaire, name::kTallestTowers,
            name::kChimpTest,   name::kColourBlocks,  name::kSudoku,    name::k2048,
            name::kMinesweeper, name::kBallsVsBlocks, name::kPatterns,  name::kMatchIt};
}

KillReport killWhileSaving(const fs::path& dataFolder, const KillRun& run) {
    const auto scenes = run.scenes.empty() ? savingScenes() : run.scenes;
    KillReport report;
    const TemporaryFolder scratch;
    Random random(run.seed);
    long lastEvent = 0;
    std::optional<SavedState> lastKnown;
    std::set<std::string> setAside;
    for (int round = 0; round < run.kills; ++round) {
        const std::string& scene = scenes[static_cast<std::size_t>(round) % scenes.size()];
        const std::uint64_t seed = run.seed * 1'000'003 + static_cast<std::uint64_t>(round);
        const auto started = fs::file_time_type::clock::now();
        const Child child =
            start(scratch.path(), [&](int out) { playAndReport(dataFolder, scene, seed, out); });

        Round played;
        // Now and then while it starts; otherwise once it plays, however slowly this build starts.
        if (!random.chance(run.killsWhileStarting)) {
            readReports(child.reports, WallClock::now() + kLongestStart, played, 1);
        }
        // However fast this build plays, long enough by the app's own clock when asked.
        for (const auto until = WallClock::now() + kLongestStart;
             run.playedSeconds > 0 && WallClock::now() < until &&
             (played.progress.empty() || played.progress.back().time < run.playedSeconds);) {
            readReports(child.reports, WallClock::now() + std::chrono::milliseconds(20), played);
        }
        const auto killAt = WallClock::now() + std::chrono::milliseconds(random.range(
                                                   run.earliestMilliseconds, run.latestMilliseconds));
        readReports(child.reports, killAt, played);
        ::kill(child.id, SIGKILL);
        const int exitCode = exitCodeOf(child.id);
        // What the child wrote before it died is still in the pipe.
        readReports(child.reports, WallClock::now(), played);
        ::close(child.reports);
        const auto& [pending, last, received, errors, progress] = played;

        ++report.kills;
        if (received > 0) ++report.killsWhilePlaying;
        if (hasDraft(dataFolder, started)) ++report.killsWhileWritingAFile;
        if (exitCode != 0)
            report.faults.push_back(fmt::format("round {}: {} ended with {}", round, scene, exitCode));
        for (const auto& error : errors) report.faults.push_back(fmt::format("round {}: {}", round, error));
        if (run.afterEachKill) run.afterEachKill(dataFolder);
        // Killed before its first report, the app must still hold what the round before it had saved.
        if (last) lastKnown = last;
        check(dataFolder, round, scene, played, lastKnown, lastEvent, setAside, report);
    }

    const Child last = start(scratch.path(), [&](int) { openEveryScene(dataFolder, scenes); });
    ::close(last.reports);
    if (const int exitCode = exitCodeOf(last.id); exitCode != 0) {
        report.faults.push_back(fmt::format("the restarted app ended with {}", exitCode));
    }
    for (const auto& name : newlySetAside(dataFolder, setAside))
        report.faults.push_back(name + " was set aside on restart");
    return report;
}

}  // namespace qh
