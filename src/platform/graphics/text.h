#pragma once

#include "platform/graphics/graphic.h"
#include "platform/graphics/typesetter.h"

namespace qh {

/// Plain UTF-8 text, fitted into its node's rectangle.
class Text : public Graphic {
public:
    Text(std::string content, TextStyle textStyle, Color textColor)
        : Graphic(textColor), text(std::move(content)), style(textStyle) {}

    std::string text;
    TextStyle style;

    bool overflows();
    /// The height that the text needs at full size.
    float heightAt(float width) const;
    /// Where its glyphs stand in the node's rectangle; empty when there are none.
    Rect inkRect();

    void paint(Painter& painter) override;

private:
    struct Inputs {
        std::string text;
        TextStyle style;
        Vec2 box{-1};
    };

    const TextLayout& layoutIn(Vec2 box);

    Inputs laidOut_;
    TextLayout layout_;
};

}  // namespace qh
