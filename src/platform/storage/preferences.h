#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "platform/storage/data_folder.h"

struct sqlite3;

namespace qh {

/// Named ints, floats and strings that last. A key read as another type than it holds gives the default.
class Preferences {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// A damaged file is set aside and the store starts empty. Throws if no store can be opened there.
    explicit Preferences(const std::filesystem::path& file);

    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    bool has(std::string_view key) const {
        noteRead(key);
        return values_.contains(key);
    }
    const Values& all() const { return values_; }
    /// From now on every key asked for is also named in `into`, until this is called with null.
    void noteReadsIn(std::set<std::string, std::less<>>* into) { readsInto_ = into; }

    void setInt(std::string_view key, int value) { set(key, value); }
    void setFloat(std::string_view key, float value) { set(key, value); }
    void setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }
    void remove(std::string_view key);
    void removeAll();

    /// Writes what has changed as one transaction; if that fails, each key in one of its own, so that a
    /// key the disk will not take holds no other back. What is not written stays in memory, and the next
    /// commit tries again.
    void commit();
    /// Whether a commit failed and left keys unwritten.
    bool unsaved() const { return failing_; }
    bool unsaved(std::string_view key) const { return failing_ && changed_.contains(key); }
    SaveTrouble trouble() const { return failing_ ? trouble_ : SaveTrouble::None; }

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    /// SQLite's result code.
    int open(const std::filesystem::path& file);
    void set(std::string_view key, Value value);
    bool write(const std::string& key);
    /// Writes those keys in one transaction; the journal gives back the space of one that fails.
    template <class Keys>
    bool transact(const Keys& keys);
    void noteRead(std::string_view key) const {
        if (readsInto_) readsInto_->emplace(key);
    }

    std::unique_ptr<sqlite3, Closer> database_;
    Values values_;
    std::set<std::string, std::less<>> changed_;
    bool failing_ = false;
    bool loggedFailure_ = false;
    SaveTrouble trouble_ = SaveTrouble::None;
    std::set<std::string, std::less<>>* readsInto_ = nullptr;
};

}  // namespace qh
