/*
 * Opens Preferences on stores that hold damaged bytes or values its types cannot represent. The
 * first test saves a good store and reopens it in many mutated forms, each of which must still
 * open, read and commit. The second inserts extreme rows through SQLite itself, since the setters
 * take values already of the right type.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <fstream>
#include <limits>

#include "mutation/mutation.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/storage/preferences.h"

namespace qh {
namespace {

TEST(PreferencesMutations, ADamagedStoreOpensAndReadsAsItsTypes) {
    const TemporaryFolder folder;
    const auto file = folder.path() / "prefs.db";
    {
        Preferences prefs(file);
        prefs.setInt("QHLifetimeScore", 1200);
        prefs.setFloat("QHDailyScore", 87.5f);
        prefs.setString("QHLeaderBoardName", "Ada");
        for (int i = 0; i < 60; ++i)
            prefs.setString("key" + std::to_string(i), std::string(40, char('a' + i % 26)));
        prefs.commit();
    }
    // Read after the scope above has closed the store, so that the file is complete.
    const auto good = readFile(file).value();
    log::listen([](log::Level, const std::string&) {});
    for (const auto& bytes : mutation::variants(good, 31, 50)) {
        // Clears the whole folder, so nothing that an earlier variant left beside the store can
        // affect this one.
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder.path());
        // The temporary stream closes at the end of this statement, before Preferences opens the
        // file.
        std::ofstream(file, std::ios::binary) << bytes;
        Preferences prefs(file);
        // The value may be anything after damage; what counts is that the call returns.
        prefs.getInt("QHLifetimeScore");
        EXPECT_TRUE(std::isfinite(prefs.getFloat("QHDailyScore")));
        prefs.getString("QHLeaderBoardName");
        prefs.setInt("QHLifetimeScore", 5);
        prefs.commit();
    }
    log::listen({});
}

TEST(PreferencesMutations, ValuesOutsideTheirTypesRangeReadAsTheNearestOne) {
    const TemporaryFolder folder;
    const auto file = folder.path() / "prefs.db";
    { Preferences prefs(file); }
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(database,
                           "INSERT INTO preferences VALUES ('big', 1e300), ('small', -1e300), "
                           "('huge', 9223372036854775807), ('blob', x'00ff'), ('none', NULL)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(database);
    const Preferences prefs(file);
    // 1e300 is far above the largest float, about 3.4e38, and must not become infinity.
    EXPECT_EQ(prefs.getFloat("big"), std::numeric_limits<float>::max());
    EXPECT_EQ(prefs.getFloat("small"), std::numeric_limits<float>::lowest());
    EXPECT_EQ(prefs.getInt("huge"), std::numeric_limits<int>::max());
    // The length is given because the text begins with a zero byte, which would otherwise end it
    // at once.
    EXPECT_EQ(prefs.getString("blob"), std::string("\0\xff", 2));
    EXPECT_EQ(prefs.getInt("none", 3), 3);
}

}  // namespace
}  // namespace qh
