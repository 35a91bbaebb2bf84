#pragma once

#include "kit/buttons.h"

namespace qh::kit {

/// A card over a dimmed screen that shields all beneath. It pops in whenever its node is activated, and
/// is as high as the lengths of its body's children.
class Dialog : public Component {
public:
    explicit Dialog(Node& body) : body_(body) {}

    float portraitWidth = 492;
    float landscapeWidth = 640;

    /// A column.
    Node& body() const { return *body_; }
    void show() { node().setActive(true); }
    void hide() { node().setActive(false); }
    bool showing() const { return node().active(); }

protected:
    void onEnable() override;
    void onLayout() override;

private:
    Handle<Node> body_;
};

/// Hidden at first. `parent` covers the screen. An empty title leaves "Title" out.
Dialog& dialog(Node& parent, std::string name, std::string title = {});

}  // namespace qh::kit
