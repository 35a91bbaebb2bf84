#include <gtest/gtest.h>
#include <sys/stat.h>

#include <unistd.h>

#include "platform/base/files.h"
#include "platform/device/notifications.h"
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

namespace qh {
namespace {

TEST(DataFolderSaves, WhatIsNoFileInTheSavesPlaceIsSetAsideAndTheSaveIsKept) {
    namespace fs = std::filesystem;
    const TemporaryFolder root;
    const DataFolder folder(root.path() / "data");
    const auto elsewhere = root.path() / "elsewhere";
    ASSERT_TRUE(writeFileAtomically(elsewhere, "someone else's"));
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
        EXPECT_EQ(fs::exists(fs::symlink_status(path.string() + ".damaged", ignored)), setAside);
        EXPECT_EQ(readFile(elsewhere), "someone else's");
        fs::remove_all(path.string() + ".damaged");
        fs::remove(path);
    }
}

TEST(DataFolderSaves, AStoreThisUserMayNotOpenIsSetAsideRatherThanLostOrFatal) {
    // The owner of a file may always open it as root, so only an ordinary user sees the fault.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root opens every file";
    }
    namespace fs = std::filesystem;
    const TemporaryFolder root;
    const DataFolder folder(root.path() / "data");
    for (const char* name : {"save.dat", "notifications.json", "preferences.db"}) {
        SCOPED_TRACE(name);
        const auto path = folder.path() / name;
        ASSERT_TRUE(writeFileAtomically(path, "[]"));
        fs::permissions(path, fs::perms::none);
        const std::string_view store = name;
        if (store == "save.dat") {
            EXPECT_TRUE(folder.write(name, "progress"));
        }
        if (store == "notifications.json") {
            const Notifications notifications(folder);
        }
        if (store == "preferences.db") {
            Preferences preferences(path);
            preferences.setInt("kept", 1);
            preferences.commit();
        }
        EXPECT_EQ(fs::file_size(path.string() + ".damaged"), 2u);
        // Nothing was pending, so no new list is written.
        EXPECT_EQ(readFile(path).has_value(), store != "notifications.json");
    }
}

}  // namespace
}  // namespace qh
