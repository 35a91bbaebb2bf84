/*
 * Runs the kill-while-saving tool and checks its report from both sides. One test expects no
 * faults from an undisturbed run; the others damage the data folder after each kill and expect a
 * fault that names the damage. Without these, a checker that had stopped noticing anything would
 * still pass the first test.
 */
#include "kill_saves/kill_saves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "core/scene_names.h"
#include "platform/base/files.h"

namespace qh {
namespace {

namespace fs = std::filesystem;

// Matches a fragment, so a case names one telling word and not the whole message.
bool anyMentions(const std::vector<std::string>& faults, std::string_view text) {
    return std::ranges::any_of(
        faults, [&](const std::string& fault) { return fault.find(text) != std::string::npos; });
}

TEST(KillWhileSaving, EveryKillStartsAgainWithItsProgress) {
    const TemporaryFolder folder;
    const KillReport report = killWhileSaving(folder.path(), {.kills = 20, .seed = 7});
    // Comparing with an empty list, and not calling empty(), makes a failure print the faults
    // themselves.
    EXPECT_EQ(report.faults, std::vector<std::string>{});
    EXPECT_EQ(report.kills, 20);
    // Most kills land while the game plays and saves.
    EXPECT_GE(report.killsWhilePlaying, 10);
    // A run in which nothing was played would have no progress to lose and would prove nothing.
    EXPECT_GT(report.eventsPlayed, 0);
}

// The checks themselves: a store damaged or rolled back behind the app's back is reported.
TEST(KillWhileSaving, ReportsWhatALostOrDamagedWriteWouldLeave) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> damage;
        const char* fault;
    };
    // Each row pairs some damage with a word that a fault must then contain. The rollback row
    // keeps its state behind shared pointers: std::function needs a callable that can be copied,
    // and all copies must use the same stash and flag.
    const Case cases[] = {
        {"a torn save",
         [](const fs::path& folder) { writeFileAtomically(folder / "save_data.json", "{\"cel"); },
         "set aside"},
        {"preferences rolled back",
         [stash = std::make_shared<TemporaryFolder>(),
          first = std::make_shared<bool>(true)](const fs::path& folder) {
             // The preferences as the first kill left them come back after every later one.
             const auto [from, to] =
                 *first ? std::pair(folder, stash->path()) : std::pair(stash->path(), folder);
             *first = false;
             // This is SQLite's index of the write-ahead log. It would not match the log copied in
             // below, and SQLite rebuilds it when it is gone.
             fs::remove(folder / "preferences.db-shm");
             for (const char* name : {"preferences.db", "preferences.db-wal"}) {
                 // The log file need not exist, and copying a missing file would throw.
                 if (fs::exists(from / name))
                     fs::copy_file(from / name, to / name, fs::copy_options::overwrite_existing);
             }
         },
         "preferences"},
        {"a save removed before its next version is in place",
         [](const fs::path& folder) {
             for (const auto& entry : fs::directory_iterator(folder)) {
                 const std::string name = entry.path().filename().string();
                 // A renamed file ends in ".new", so the loop leaves it alone if the directory
                 // listing shows it again.
                 if (entry.is_regular_file() && name.ends_with(".json"))
                     fs::rename(entry.path(), folder / (name + ".new"));
             }
         },
         "vanished"},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        const TemporaryFolder folder;
        // The rollback needs at least two kills: the first only fills the stash, and the second
        // and third put the old files back.
        const KillReport report = killWhileSaving(folder.path(), {.kills = 3,
                                                                  .seed = 3,
                                                                  .earliestMilliseconds = 100,
                                                                  .latestMilliseconds = 150,
                                                                  .killsWhileStarting = 0,
                                                                  .scenes = {scene_name::kCrossword},
                                                                  .afterEachKill = item.damage});
        EXPECT_TRUE(anyMentions(report.faults, item.fault)) << ::testing::PrintToString(report.faults);
    }
}

// Progress that is never written cannot be compared with a last save: the check knows what the games held.
TEST(KillWhileSaving, ReportsLettersAndMovesThatWereNeverWritten) {
    for (const char* scene : {scene_name::kCrossword, scene_name::kSolitaire}) {
        SCOPED_TRACE(scene);
        const TemporaryFolder folder;
        const KillReport report = killWhileSaving(
            folder.path(), {.kills = 3,
                            .seed = 5,
                            .earliestMilliseconds = 0,
                            .latestMilliseconds = 100,
                            .playedSeconds = 8,
                            .killsWhileStarting = 0,
                            .scenes = {scene},
                            .afterEachKill = [](const fs::path& data) {
                                // Both names are removed whichever scene runs; fs::remove just
                                // returns false for a file that is not there.
                                for (const char* name : {"save_data.json", "solitaire_game.journal"})
                                    fs::remove(data / name);
                            }});
        // Shows that progress was compared at all, which tells a missed loss from a check that
        // never ran.
        EXPECT_GT(report.progressChecked, 0);
        EXPECT_TRUE(anyMentions(report.faults, "lost")) << ::testing::PrintToString(report.faults);
    }
}

}  // namespace
}  // namespace qh
