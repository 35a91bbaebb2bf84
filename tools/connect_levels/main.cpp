/*
 * Designs a course from a seed and writes it as text, with one JSON array on a line for each
 * level. The text is complete before the file is touched, so a search that fails leaves an
 * existing file as it was. Errors thrown on the way end in the handler of main, with a logged
 * message and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "course.h"
#include "platform/base/files.h"
#include "platform/base/log.h"

namespace {

std::string lineOf(const qh::connect::Level& level) {
    using nlohmann::json;
    json nodes = json::array();
    // The size before the push gives the node its number, from 1 up, as links and answer use it.
    for (const qh::Vec2 node : level.nodes)
        nodes.push_back({nodes.size() + 1, static_cast<int>(node.x), static_cast<int>(node.y)});
    json links = json::array();
    for (const auto [low, high] : level.links) links.push_back({low, high});
    return json::array({nodes, links, level.answer}).dump() + '\n';
}

}  // namespace

int main(int argc, char** argv) try {
    std::string path;
    std::uint64_t seed = 1;
    CLI::App options("Designs the levels of the connect puzzle.", "make-connect-levels");
    options.set_version_flag("--version", "make-connect-levels " QH_VERSION);
    options.add_option("file", path, "Where to write, usually assets/datas/datas.txt")->required();
    options.add_option("--seed", seed, "Seed of the search")->capture_default_str();
    CLI11_PARSE(options, argc, argv);

    qh::Random random(seed);
    std::string text;
    for (const auto& level : qh::connect::designCourse(random)) text += lineOf(level);
    if (!qh::writeFileAtomically(path, text)) throw std::runtime_error("cannot write " + path);
} catch (const std::exception& error) {
    qh::log::error("{}", error.what());
    return 1;
}
