/*
 * Fills a pool with hand-drawn and searched figures, grouped by their number of links, and then
 * picks one figure for each level in turn. The pool has to be complete before the first pick,
 * since the course keeps pointers into it. Each pick looks back at all earlier ones, so a change
 * at one level can alter those after it.
 */
#include "course.h"

#include <fmt/core.h>

#include <cmath>
#include <map>
#include <set>
#include <stdexcept>

#include "figure_search.h"
#include "platform/base/numbers.h"

namespace qh::connect {
namespace {

constexpr int kFewestLinks = 3;
constexpr int kMostLinks = 40;
constexpr int kLevelsWithFreeStart = 48;
constexpr int kAttemptsPerSize = 150;

struct Candidate {
    std::string family;
    Figure figure;
    float merit = 0;
};

/// Candidates by their number of links.
using Pool = std::map<int, std::vector<Candidate>>;

// Steep at first, where there are few figures of each size and a player learns fast.
int linkCountAt(int index) {
    // The power runs from 0 at the first level to 1 at the last. Halfway it is about 0.65, which
    // gives 3 + 37 * 0.65, or about 27 links. The 1.0 prevents an integer division.
    return roundToEven(kFewestLinks +
                       (kMostLinks - kFewestLinks) * std::pow(index / (totalLevel - 1.0), 0.62));
}

void addPictures(Pool& pool) {
    // The merit of a searched figure stays below 4: at most 1 for straight lines, 1.14 for
    // density, 0.75 for area and 0.64 for charm.
    constexpr float kAboveAnySearch = 10;
    for (auto& [name, figure] : allPictures()) {
        if (!figure.playable()) throw std::runtime_error("the picture is not playable: " + name);
        pool[figure.linkCount()].push_back({name, figure, kAboveAnySearch});
    }
}

void addFiguresOf(const Frame& frame, Pool& pool, Random& random) {
    // A shape with a name, or one that repeats around its centre, pleases more than its lines alone tell.
    const float charm =
        frame.outline.empty() ? 0.16f * static_cast<float>(std::min(frame.folds, 5) - 1) : 0.4f;
    const int attempts = frame.folds > 2 ? kAttemptsPerSize / 3 : kAttemptsPerSize;
    const FigureSearch search(frame);
    // The pool is keyed by the links a figure really has, as a search may miss the number asked
    // for by one or two.
    for (int links = kFewestLinks; links <= kMostLinks; ++links)
        for (int attempt = 0; attempt < attempts; ++attempt)
            for (const Figure& figure : search.attempt(links, random))
                if (figure.playable())
                    pool[figure.linkCount()].push_back({frame.family, figure, figure.beauty() + charm});
}

/// How much a figure would feel like one already played.
float staleness(const Candidate& candidate, const std::vector<const Candidate*>& course) {
    float likeness = 0;
    float repetition = 0;
    for (std::size_t i = 0; i < course.size(); ++i) {
        if (course[i]->family != candidate.family) continue;
        likeness = std::max(likeness, candidate.figure.likeness(course[i]->figure));
        // The level just before adds 0.805, the one ten levels back 0.085.
        repetition += 0.005f + 0.8f / static_cast<float>(course.size() - i);
    }
    return repetition + 2 * std::max(0.0f, likeness - 0.55f);
}

const Candidate& chooseNext(const Pool& pool, const std::vector<const Candidate*>& course) {
    const int index = static_cast<int>(course.size());
    std::set<std::vector<int>> used;
    for (const Candidate* earlier : course) used.insert(earlier->figure.fingerprint());

    const Candidate* best = nullptr;
    float bestScore = -INFINITY;
    for (const Candidate& candidate : pool.at(linkCountAt(index))) {
        // Staleness is never negative, so a merit that is not above the best score cannot win and
        // needs no comparison with the course.
        if (candidate.merit <= bestScore || used.contains(candidate.figure.fingerprint())) continue;
        // From level 49 on, the player has to find one of the two nodes where a stroke can start.
        if (index >= kLevelsWithFreeStart && candidate.figure.oddNodeCount() != 2) continue;
        if (const float score = candidate.merit - staleness(candidate, course); score > bestScore) {
            best = &candidate;
            bestScore = score;
        }
    }
    if (!best) throw std::runtime_error(fmt::format("no figure is left for level {}", index + 1));
    return *best;
}

}  // namespace

std::vector<Level> designCourse(Random& random) {
    Pool pool;
    addPictures(pool);
    for (const Frame& frame : allFrames()) addFiguresOf(frame, pool, random);

    std::vector<const Candidate*> course;
    std::vector<Level> levels;
    while (levels.size() < totalLevel) {
        course.push_back(&chooseNext(pool, course));
        levels.push_back(course.back()->figure.toLevel());
    }
    return levels;
}

}  // namespace qh::connect
