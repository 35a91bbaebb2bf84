#pragma once

#include <bitset>
#include <cstdint>
#include <optional>
#include <vector>

#include "frames.h"
#include "platform/base/random.h"

namespace qh::connect {

/// Finds symmetric one-stroke figures on a frame.
class FigureSearch {
public:
    explicit FigureSearch(Frame frame);

    /// One try at figures of about `linkCount` links. It may find none, and they may not be playable.
    std::vector<Figure> attempt(int linkCount, Random& random) const;

private:
    static constexpr std::size_t kMostMotifs = 256;
    using MotifSet = std::bitset<kMostMotifs>;

    /// A line with all its images under the frame's symmetry: these come and go together.
    struct Motif {
        std::vector<Segment> segments;
        /// One bit for each point of the frame where an odd number of them end.
        std::uint64_t oddPoints = 0;
        MotifSet rivals;
    };

    Motif motifOf(Segment line) const;
    bool allowed(const Motif& motif) const;
    bool clash(const std::vector<Segment>& some, const std::vector<Segment>& others) const;
    std::optional<MotifSet> anneal(int linkCount, int oddNodes, Random& random) const;

    Frame frame_;
    std::vector<Motif> motifs_;
    /// Lines that are their own mirror image.
    std::vector<Segment> accents_;
};

}  // namespace qh::connect
