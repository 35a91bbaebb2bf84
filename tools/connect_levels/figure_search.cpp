/*
 * Builds symmetric figures by simulated annealing over motifs, groups of lines that are mirrored
 * or turned copies of each other. The constructor does the costly geometry once: it forms the
 * motifs of a frame and notes which of them clash. Each attempt then adds and removes whole motifs
 * with bit operations until the links and the odd nodes fit, and only then makes figures of them.
 * Callers still have to ask each figure whether it is playable.
 */
#include "figure_search.h"

#include <bit>
#include <cmath>
#include <stdexcept>

namespace qh::connect {
namespace {

Segment mirrored(Segment line) {
    return {{-line.from.x, line.from.y}, {-line.to.x, line.to.y}};
}

bool contains(const std::vector<Segment>& segments, const Segment& line) {
    return std::ranges::any_of(segments, [&](const Segment& segment) { return segment.sameAs(line); });
}

bool encloses(const std::vector<Segment>& outline, Vec2 point) {
    // At this slope the ray meets no corner of the grid.
    const Segment ray{point, point + Vec2(1000, 13.7f)};
    const auto crossings =
        std::ranges::count_if(outline, [&](const Segment& edge) { return edge.crosses(ray); });
    return crossings % 2 == 1;
}

}  // namespace

FigureSearch::FigureSearch(Frame frame) : frame_(std::move(frame)) {
    const auto& points = frame_.points;
    for (std::size_t i = 0; i < points.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            const Segment line{points[i], points[j]};
            if (line.length() < kNodeSpacing + 2 || line.length() > frame_.longestLink) continue;
            if (frame_.folds > 1 && line.sameAs(mirrored(line))) accents_.push_back(line);
            // An image of an earlier line would only yield the same motif again.
            if (std::ranges::any_of(motifs_, [&](const Motif& m) { return contains(m.segments, line); }))
                continue;
            if (Motif motif = motifOf(line); allowed(motif)) motifs_.push_back(std::move(motif));
        }
    }
    if (points.size() > 64 || motifs_.size() > kMostMotifs)
        throw std::length_error("frame too fine: " + frame_.family);

    // A motif is never its own rival, since allowed() has refused those whose own lines clash.
    for (Motif& motif : motifs_)
        for (std::size_t other = 0; other < motifs_.size(); ++other)
            motif.rivals[other] = clash(motif.segments, motifs_[other].segments);
}

FigureSearch::Motif FigureSearch::motifOf(Segment line) const {
    Motif motif;
    for (int fold = 0; fold < frame_.folds; ++fold) {
        const float degrees = 360 * static_cast<float>(fold) / static_cast<float>(frame_.folds);
        const Affine turn = Affine::from(Vec2(0), degrees, Vec2(1));
        const Segment turned{turn * line.from, turn * line.to};
        for (const Segment& image : {turned, mirrored(turned)})
            if (!contains(motif.segments, image)) motif.segments.push_back(image);
    }
    // Each end flips the bit of its point, so two ends at one point cancel out. Motifs combine in
    // the same way: 0011 and 0110 together leave 0101 odd.
    for (const Segment& segment : motif.segments)
        for (std::size_t i = 0; i < frame_.points.size(); ++i)
            if (segment.endsAt(frame_.points[i])) motif.oddPoints ^= std::uint64_t{1} << i;
    return motif;
}

bool FigureSearch::allowed(const Motif& motif) const {
    if (clash(motif.segments, motif.segments)) return false;
    if (frame_.outline.empty()) return true;
    // One line stands for its mirror image too, as the outline is symmetric. A line that does not
    // cross the outline lies wholly on the side of its middle.
    const Segment& line = motif.segments.front();
    return !contains(frame_.outline, line) && !clash(motif.segments, frame_.outline) &&
           encloses(frame_.outline, line.middle());
}

bool FigureSearch::clash(const std::vector<Segment>& some, const std::vector<Segment>& others) const {
    // Comparing addresses lets a motif be tested against itself without each line clashing with
    // itself.
    for (const Segment& a : some)
        for (const Segment& b : others)
            if (&a != &b && (a.crowds(b) || (!frame_.crossings && a.crosses(b)))) return true;
    return false;
}

std::optional<FigureSearch::MotifSet> FigureSearch::anneal(int linkCount, int oddNodes,
                                                           Random& random) const {
    constexpr int kSteps = 1200;
    // The integer division forgives one link: 11 instead of 12 costs 0, 10 costs 1. Each odd node
    // too many or too few costs 1.
    const auto cost = [&](int links, std::uint64_t odd) {
        return static_cast<float>(std::abs(std::popcount(odd) - oddNodes) + std::abs(links - linkCount) / 2);
    };

    MotifSet chosen;
    int links = static_cast<int>(frame_.outline.size());
    // The outline is a closed ring with two ends at each point, so it brings no odd ones.
    std::uint64_t odd = 0;
    for (int step = 0; step < kSteps && !motifs_.empty(); ++step) {
        const auto index = static_cast<std::size_t>(random.below(static_cast<int>(motifs_.size())));
        const Motif& motif = motifs_[index];
        // Removing a motif is always open, adding one only without rivals, so the chosen motifs
        // never clash.
        if (!chosen[index] && (chosen & motif.rivals).any()) continue;

        const int newLinks = links + static_cast<int>(motif.segments.size()) * (chosen[index] ? -1 : 1);
        const float worsening = cost(newLinks, odd ^ motif.oddPoints) - cost(links, odd);
        // With one fold, a step that is worse by 2 passes with a chance of 0.37 at first and 0.04
        // near the end. More folds raise the heat, because their motifs change more links at once.
        const float heat =
            static_cast<float>(frame_.folds) * blend(2.0f, 0.6f, static_cast<float>(step) / kSteps);
        if (worsening > 0 && !random.chance(std::exp(-worsening / heat))) continue;

        chosen.flip(index);
        links = newLinks;
        odd ^= motif.oddPoints;
        if (cost(links, odd) == 0) return chosen;
    }
    return std::nullopt;
}

std::vector<Figure> FigureSearch::attempt(int linkCount, Random& random) const {
    // Two odd nodes cannot repeat three times or more around a centre.
    const int oddNodes = frame_.folds <= 2 && random.chance(0.75f) ? 2 : 0;
    const auto chosen = anneal(linkCount, oddNodes, random);
    if (!chosen) return {};

    std::vector<Segment> segments = frame_.outline;
    for (std::size_t i = 0; i < motifs_.size(); ++i)
        if ((*chosen)[i])
            segments.insert(segments.end(), motifs_[i].segments.begin(), motifs_[i].segments.end());
    std::vector figures{Figure(segments)};

    // One line more turns a figure that can be begun anywhere into one with two starts.
    if (oddNodes == 0 && !accents_.empty()) {
        segments.push_back(random.pick(accents_));
        figures.emplace_back(std::move(segments));
    }
    return figures;
}

}  // namespace qh::connect
