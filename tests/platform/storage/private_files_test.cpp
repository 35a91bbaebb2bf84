#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/base/files.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"

namespace qh {
namespace {

namespace fs = std::filesystem;

mode_t modeOf(const fs::path& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

TEST(PrivateFiles, TheDataFolderAndThePreferencesAreTheOwnersAloneFromTheStart) {
    const mode_t umask = ::umask(022);
    const TemporaryFolder root;
    const auto folder = root.path() / "made" / "data";
    const auto store = folder / "preferences.db";
    const auto check = [&] {
        const DataFolder data(folder);
        Preferences preferences(store);
        preferences.setString("QHNickname", "Ada");
        preferences.commit();
        for (const auto& made : {root.path() / "made", folder}) EXPECT_EQ(modeOf(made), 0700u) << made;
        for (const char* suffix : {"", "-wal", "-shm"})
            EXPECT_EQ(modeOf(store.string() + suffix), 0600u) << suffix;
    };
    check();
    // What an earlier version left open is closed.
    fs::permissions(folder, fs::perms(0755));
    fs::permissions(store, fs::perms(0644));
    check();
    ::umask(umask);
}

}  // namespace
}  // namespace qh
