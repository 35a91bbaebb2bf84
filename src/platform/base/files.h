#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qh {

/// The folder of the app's read-only files, beside the running program: "assets" and "fonts" are in it.
std::filesystem::path sharedFolder();

/// `name` below `folder`, or nothing if it would lead outside. A leading slash stands for the folder.
std::optional<std::filesystem::path> pathInside(const std::filesystem::path& folder, std::string_view name);

std::optional<std::string> readFile(const std::filesystem::path& path);

/// Makes the folder, with any missing parents, open to its owner only, and closes an existing one to
/// everyone else. False if it cannot.
bool makePrivateFolder(const std::filesystem::path& folder);

/// Makes the file, empty, if it is missing, and leaves it open to its owner only. A database made in it
/// then gets journals of the same mode.
bool makePrivateFile(const std::filesystem::path& file);

/// Gives a file of this user's the mode 0600, so that it can read and write it again. False for a file
/// that is not there, not a file or another user's, or that cannot be changed.
bool makeOwnFileUsable(const std::filesystem::path& file);

/// Where this process writes the next version of the file before it takes the file's place: a name of its
/// own, so that two processes never write through one draft.
std::filesystem::path draftOf(const std::filesystem::path& path);
/// Whether the file is such a draft, of any process.
bool isDraft(const std::filesystem::path& file);

/// Replaces the file in one step, readable by its owner only: a crash leaves the old one or the new one.
/// On failure errno tells why.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view contents);

/// Adds to the end of the file, which it makes if need be, readable by its owner only. A process killed
/// meanwhile leaves what it added whole or cut short.
bool appendToFile(const std::filesystem::path& path, std::string_view contents);

/// Renames a damaged file to the first free "<name>.damaged", "<name>.damaged-2"... and returns that path.
std::optional<std::filesystem::path> setFileAside(const std::filesystem::path& path);

/// Sets aside whatever stands at the path but cannot be used as a file: a folder, a device, a link to
/// neither, a file that this user may not read and write. A link to a file is set aside as well unless
/// `linkToFileIsFile`. Nothing there, or a usable file, is left alone.
std::optional<std::filesystem::path> setAsideUnlessUsable(const std::filesystem::path& path,
                                                          bool linkToFileIsFile = true);

/// Sets aside whatever stands at the path but is no folder, nor a link to one: a file, a device, a broken
/// link. Nothing there, or a folder, is left alone.
std::optional<std::filesystem::path> setAsideUnlessFolder(const std::filesystem::path& path);

/// A new, empty folder that is removed with all it holds when this goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace qh
