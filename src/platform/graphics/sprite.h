#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/geometry.h"

namespace qh {

using Pixel = std::array<std::uint8_t, 4>;

/// Red, green, blue and alpha bytes, row by row from the top left.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    static Bitmap filled(int width, int height, Pixel pixel = {}) {
        return {width, height, std::vector<Pixel>(static_cast<std::size_t>(width) * height, pixel)};
    }
    Pixel& at(int x, int y) { return pixels.at(static_cast<std::size_t>(y) * width + x); }
    const Pixel& at(int x, int y) const { return pixels.at(static_cast<std::size_t>(y) * width + x); }
};

/// An SVG or PNG file, or else a bitmap. It never changes, so the renderer may keep what it makes of it.
struct Picture {
    std::string name;
    Vec2 size{0};
    std::string file;
    Bitmap bitmap;
};

/// A picture, or a rectangle of one. An empty sprite draws nothing.
struct Sprite {
    std::shared_ptr<const Picture> picture;
    /// Fractions of the picture, from its bottom left.
    Rect region{Vec2{0}, Vec2{1}};

    static Sprite fromBitmap(std::string name, Bitmap bitmap) {
        const Vec2 size{bitmap.width, bitmap.height};
        return {std::make_shared<Picture>(Picture{std::move(name), size, {}, std::move(bitmap)})};
    }

    explicit operator bool() const { return picture != nullptr; }
    Vec2 size() const { return picture ? picture->size * region.size() : Vec2{0}; }
    /// The piece at these fractions of this sprite.
    Sprite cut(const Rect& piece) const { return {picture, {region.at(piece.min), region.at(piece.max)}}; }

    bool operator==(const Sprite&) const = default;
};

}  // namespace qh
