#pragma once

#include <map>
#include <optional>
#include <set>

#include "games/connect/rules/level.h"

namespace qh::connect {

enum class NodeState { Untouched, OnPath, EndOfPath };
enum class LinkState { NotDrawn, Drawn, DrawnTwice };

/// What came of touching a node.
enum class Touch { Ignored, Started, NotJoined, Drawn, Won, DrawnTwice };

/// One attempt at a level: the path drawn so far. Lifting the finger does not end it.
class Stroke {
public:
    explicit Stroke(const Level& level);

    Touch touch(int node);
    /// Ends the attempt as it stands, for when time has run out.
    void stop() { stopped_ = true; }

    /// The end of the path, which the next link starts from.
    std::optional<int> currentNode() const { return currentNode_; }
    int linksLeft() const { return linksLeft_; }
    bool won() const { return linksLeft_ == 0; }
    bool failed() const { return failed_; }
    bool over() const { return won() || failed_ || stopped_; }

    NodeState state(int node) const;
    LinkState state(Link link) const;

private:
    std::map<Link, LinkState> links_;
    std::set<int> visited_;
    std::optional<int> currentNode_;
    int nodeCount_;
    int linksLeft_;
    bool failed_ = false;
    bool stopped_ = false;
};

}  // namespace qh::connect
