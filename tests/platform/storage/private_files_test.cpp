/*
 * Checks how stored files behave on a real file system: the modes they are created with, and what
 * happens when something unusable stands where a store belongs. The first test reads modes while a
 * Preferences store is open. The others put folders, links, devices or files without permissions
 * in a store's place, then write through DataFolder, Notifications or Preferences and look for a
 * ".damaged" neighbour.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/base/files.h"
#include "platform/device/notifications.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"

namespace qh {
namespace {

namespace fs = std::filesystem;

// Gives the permission bits with setuid, setgid and sticky, or 0 when stat fails, so a missing
// file fails the comparison with 0600 or 0700.
mode_t modeOf(const fs::path& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

TEST(PrivateFiles, TheDataFolderAndThePreferencesAreTheOwnersAloneFromTheStart) {
    // With this mask, files and folders asked for with the usual modes would come out as 0644 and
    // 0755, readable by others, so the private modes must come from the code under test.
    const mode_t umask = ::umask(022);
    const TemporaryFolder root;
    const auto folder = root.path() / "made" / "data";
    const auto store = folder / "preferences.db";
    // The modes are read while the store is still open, because SQLite removes the -wal and -shm
    // files when the last connection closes.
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

namespace qh {
namespace {

TEST(DataFolderSaves, WhatIsNoFileInTheSavesPlaceIsSetAsideAndTheSaveIsKept) {
    namespace fs = std::filesystem;
    const TemporaryFolder root;
    const DataFolder folder(root.path() / "data");
    const auto elsewhere = root.path() / "elsewhere";
    ASSERT_TRUE(writeFileAtomically(elsewhere, "someone else's"));
    // A link to an ordinary file is the one form that is not set aside; the save still succeeds,
    // and the file it points to must keep its contents.
    const struct {
        const char* form;
        bool setAside;
    } forms[] = {{"folder", true}, {"device", true}, {"nowhere", true}, {"link", false}};
    for (const auto& [form, setAside] : forms) {
        SCOPED_TRACE(form);
        const auto path = folder.path() / "save.dat";
        const std::string_view kind = form;
        if (kind == "folder") fs::create_directories(path / "inside");
        if (kind == "device") fs::create_symlink("/dev/zero", path);
        if (kind == "nowhere") fs::create_symlink(root.path() / "missing", path);
        if (kind == "link") fs::create_symlink(elsewhere, path);
        EXPECT_TRUE(folder.write("save.dat", "progress"));
        EXPECT_EQ(folder.read("save.dat"), "progress");
        std::error_code ignored;
        // symlink_status looks at the link itself. For "nowhere", following the link would report
        // that nothing exists although it was set aside.
        EXPECT_EQ(fs::exists(fs::symlink_status(path.string() + ".damaged", ignored)), setAside);
        EXPECT_EQ(readFile(elsewhere), "someone else's");
        // Both names are cleared so that the next form can be created at the same path.
        fs::remove_all(path.string() + ".damaged");
        fs::remove(path);
    }
}

/// Each store of this user's that it may not open, made usable again rather than lost or fatal; the first
/// that is not, by name. A store that is also damaged is set aside.
std::string storeThatThisUserMayNotOpenIsLost() {
    const TemporaryFolder root;
    const DataFolder folder(root.path() / "data");
    for (const char* name : {"save.dat", "notifications.json", "preferences.db"}) {
        const auto path = folder.path() / name;
        // "[]" is valid JSON for the notifications but no SQLite database, and its two bytes are
        // what the size check below expects.
        if (!writeFileAtomically(path, "[]")) return name;
        fs::permissions(path, fs::perms::none);
        const std::string_view store = name;
        if (store == "save.dat" && !folder.write(name, "progress")) return name;
        // Constructing the object is enough: the file must then be readable again, with its
        // contents unchanged.
        if (store == "notifications.json") {
            const Notifications notifications(folder);
        }
        if (store == "preferences.db") {
            Preferences preferences(path);
            preferences.setInt("kept", 1);
            preferences.commit();
        }
        std::error_code error;
        // Only the preferences, which "[]" is no store of, are damaged.
        const bool damaged = store == "preferences.db";
        if (fs::exists(path.string() + ".damaged", error) != damaged) return name;
        // The copy set aside must hold both original bytes, so nothing was lost on the way.
        if (damaged && fs::file_size(path.string() + ".damaged", error) != 2u) return name;
        if (store == "notifications.json" && readFile(path) != "[]") return name;
    }
    return "";
}

// As root, the check runs in a child process that changes its group before its user, since it
// could no longer change the group afterwards. Exit code 0 means that no store was lost, 1 that
// the one named on stderr was, and 2 that the change of user failed.
TEST(DataFolderSaves, AStoreThisUserMayNotOpenIsMadeUsableRatherThanLostOrFatal) {
    if (::geteuid() != 0) {
        EXPECT_EQ(storeThatThisUserMayNotOpenIsLost(), "");
        return;
    }
    // Root opens every file, so the check runs as an ordinary user in a process of its own.
    EXPECT_EXIT(
        {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) std::_Exit(2);
            const std::string lost = storeThatThisUserMayNotOpenIsLost();
            if (!lost.empty()) std::fprintf(stderr, "lost: %s\n", lost.c_str());
            std::_Exit(lost.empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace qh
