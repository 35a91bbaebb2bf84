/*
 * Follows one attempt at a level: touch() moves the end of the path along links not yet drawn,
 * until the count of links left reaches 0, a link is drawn twice or stop() is called.
 */
#include "games/connect/rules/stroke.h"

namespace qh::connect {

// The links to draw are counted from the answer: 1,2,3,1 has four entries and so three links.
Stroke::Stroke(const Level& level)
    : nodeCount_(static_cast<int>(level.nodes.size())),
      linksLeft_(static_cast<int>(level.answer.size()) - 1) {
    for (const Link link : level.links) links_[link] = LinkState::NotDrawn;
}

Touch Stroke::touch(int node) {
    if (over() || node == currentNode_ || node < 1 || node > nodeCount_) return Touch::Ignored;
    if (!currentNode_) {
        currentNode_ = node;
        visited_.insert(node);
        return Touch::Started;
    }

    const auto link = links_.find(Link::between(*currentNode_, node));
    // A touch on a node with no link to the end of the path changes nothing, and the path can go
    // on from the same node.
    if (link == links_.end()) return Touch::NotJoined;
    if (link->second != LinkState::NotDrawn) {
        link->second = LinkState::DrawnTwice;
        failed_ = true;
        return Touch::DrawnTwice;
    }

    link->second = LinkState::Drawn;
    currentNode_ = node;
    visited_.insert(node);
    --linksLeft_;
    return won() ? Touch::Won : Touch::Drawn;
}

NodeState Stroke::state(int node) const {
    // A lone first node is not yet the end of anything.
    if (node == currentNode_ && visited_.size() > 1) return NodeState::EndOfPath;
    return visited_.contains(node) ? NodeState::OnPath : NodeState::Untouched;
}

LinkState Stroke::state(Link link) const {
    const auto found = links_.find(link);
    return found == links_.end() ? LinkState::NotDrawn : found->second;
}

}  // namespace qh::connect
