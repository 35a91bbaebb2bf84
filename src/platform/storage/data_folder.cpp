#include "platform/storage/data_folder.h"

#include <unistd.h>

#include "platform/base/files.h"
#include "platform/base/log.h"

namespace qh {

DataFolder::DataFolder(std::filesystem::path path) : path_(std::move(path)) {
    if (!makePrivateFolder(path_) || ::access(path_.c_str(), W_OK | X_OK) != 0) {
        throw std::runtime_error("cannot write to the data folder " + path_.string());
    }
}

bool DataFolder::exists(std::string_view name) const {
    std::error_code ignored;
    const auto file = pathInside(path_, name);
    return file && std::filesystem::is_regular_file(*file, ignored);
}

std::optional<std::string> DataFolder::read(std::string_view name) const {
    const auto file = pathInside(path_, name);
    return file ? readFile(*file) : std::nullopt;
}

bool DataFolder::write(std::string_view name, std::string_view contents) const {
    const auto file = pathInside(path_, name);
    // A folder, a device or an unreadable file in its place would fail every save, or be lost to it. A link
    // to a file is replaced as a file.
    if (file) {
        if (const auto aside = setAsideUnlessUsable(*file))
            log::warning("\"{}\" could not be used as a file and has been set aside as {}", name,
                         aside->string());
    }
    if (file && writeFileAtomically(*file, contents)) return true;
    log::error("\"{}\" could not be saved", name);
    return false;
}

bool DataFolder::append(std::string_view name, std::string_view contents) const {
    const auto file = pathInside(path_, name);
    if (file && appendToFile(*file, contents)) return true;
    log::error("\"{}\" could not be saved", name);
    return false;
}

void DataFolder::remove(std::string_view name) const {
    std::error_code ignored;
    if (exists(name)) std::filesystem::remove(*pathInside(path_, name), ignored);
}

void DataFolder::setAside(std::string_view name) const {
    if (!exists(name)) return;
    if (const auto aside = setFileAside(*pathInside(path_, name))) {
        log::warning("\"{}\" was unreadable and has been set aside as {}", name, aside->string());
    }
}

}  // namespace qh
