#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qh::server {

/// The HTML of the web site's page at that path.
std::optional<std::string> findPage(const std::vector<std::string>& path);

}  // namespace qh::server
