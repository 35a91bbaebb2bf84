#include "platform/sdl/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace qh::sdl {
namespace {

constexpr float kLargestTexture = 4096;
constexpr float kFarthestPixel = 1 << 20;
constexpr int kBlurShrink = 12;

Size rounded(Vec2 pixels) {
    return Size{glm::floor(glm::clamp(pixels, -kFarthestPixel, kFarthestPixel) + 0.5f)};
}

/// Each edge on its nearest pixel, so that rectangles that touch leave no gap.
SDL_Rect snapped(const Rect& pixels) {
    const Size min = rounded(pixels.min);
    const Size size = rounded(pixels.max) - min;
    return {min.x, min.y, size.x, size.y};
}

Size textureSize(Vec2 pixels) {
    return rounded(glm::clamp(pixels, 1.0f, kLargestTexture));
}

float inQuarters(float pixels) {
    return std::round(pixels * 4) / 4;
}

Box inPixels(const Box& box, float pixelsPerUnit) {
    return {inQuarters(box.radius * pixelsPerUnit), inQuarters(box.stroke * pixelsPerUnit),
            inQuarters(box.softness * pixelsPerUnit)};
}

bool upright(const Affine& transform) {
    return transform.xAxis.y == 0 && transform.yAxis.x == 0;
}

void tint(SDL_Texture* texture, Color color) {
    const auto [r, g, b, a] = color.bytes();
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
}

void setColor(SDL_Renderer* renderer, Color color) {
    const auto [r, g, b, a] = color.bytes();
    SDL_SetRenderDrawColor(renderer, r, g, b, a);
    SDL_SetRenderDrawBlendMode(renderer, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

SDL_Rect whole(const TextureCache::Entry& entry) {
    return {0, 0, entry.size.x, entry.size.y};
}

/// Where a ray from the centre leaves the unit square, clockwise from the top.
Vec2 squareEdgeAt(float turns) {
    const Vec2 direction = directionOf(90 - 360 * turns);
    return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

}  // namespace

Renderer::Renderer(Owned<SDL_Renderer> target, Fonts& fonts)
    : target_(std::move(target)), cache_(*target_, fonts) {
    SDL_RendererInfo info;
    keepsPicture_ =
        SDL_GetRendererInfo(target_.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void Renderer::draw(const DrawList& list) {
    const auto part = changedPart(list);
    if (part && SDL_RectEmpty(&*part)) {
        endFrame();
        return;
    }
    drawCommands(list, part ? &*part : nullptr, list.background.withAlpha(1));
    if (keepsPicture_) shown_ = list;
    endFrame();
}

void Renderer::endFrame() {
    cache_.endFrame();
    constexpr int kFramesKept = 60;
    std::erase_if(layers_, [](LayerPicture& each) {
        each.placedBefore = std::exchange(each.placedNow, {});
        return ++each.framesUnused > kFramesKept;
    });
    roughLayers_ = std::exchange(roughNow_, {});
}

void Renderer::drawCommands(const DrawList& list, const SDL_Rect* within, Color clearTo) {
    SDL_RenderSetClipRect(target_.get(), within);
    setColor(target_.get(), clearTo);
    if (within) {
        SDL_RenderFillRect(target_.get(), within);
    } else {
        SDL_RenderClear(target_.get());
    }
    for (const DrawCommand& command : list.commands) {
        SDL_Rect clip = snapped(command.clip);
        if (within && !SDL_IntersectRect(&clip, within, &clip)) continue;
        if (SDL_RectEmpty(&clip)) continue;
        SDL_RenderSetClipRect(target_.get(), &clip);
        std::visit([&](const auto& what) { draw(what, command); }, command.what);
    }
    SDL_RenderFlush(target_.get());
}

namespace {

/// Every pixel that a command may touch, with room for soft edges and for text that spills a little.
Rect reach(const DrawCommand& command) {
    float overhang = 0;
    if (const auto* box = std::get_if<Box>(&command.what)) overhang = box->softness + box->stroke;
    // Emoji and tall letters may reach well past the box of their text.
    if (const auto* run = std::get_if<GlyphRun>(&command.what)) overhang = 2 * run->size;
    const Rect pixels = command.toPixels.bounds(command.rect.grown(overhang)).grown(2);
    return pixels.intersection(command.clip);
}

}  // namespace

std::optional<SDL_Rect> Renderer::changedPart(const DrawList& list) const {
    if (!shown_ || shown_->size != list.size || shown_->background != list.background) return std::nullopt;
    const auto blurs = [](const DrawList& each) {
        return std::ranges::any_of(each.commands,
                                   [](const DrawCommand& c) { return std::holds_alternative<Blur>(c.what); });
    };
    if (blurs(list) || blurs(*shown_)) return std::nullopt;

    const auto& before = shown_->commands;
    const auto& after = list.commands;
    std::size_t same = 0;
    while (same < before.size() && same < after.size() && before[same] == after[same]) ++same;
    std::size_t sameAtEnd = 0;
    while (sameAtEnd < before.size() - same && sameAtEnd < after.size() - same &&
           before[before.size() - 1 - sameAtEnd] == after[after.size() - 1 - sameAtEnd]) {
        ++sameAtEnd;
    }
    std::optional<Rect> changed;
    const auto add = [&](const std::vector<DrawCommand>& commands) {
        for (std::size_t i = same; i < commands.size() - sameAtEnd; ++i) {
            const Rect each = reach(commands[i]);
            if (each.empty()) continue;
            changed =
                changed ? Rect{glm::min(changed->min, each.min), glm::max(changed->max, each.max)} : each;
        }
    };
    add(before);
    add(after);
    for (const Rect& rough : roughLayers_)
        changed =
            changed ? Rect{glm::min(changed->min, rough.min), glm::max(changed->max, rough.max)} : rough;
    if (!changed) return SDL_Rect{0, 0, 0, 0};
    const SDL_Rect part = snapped(changed->intersection({Vec2{0}, list.size}));
    // Past most of the picture, drawing it whole costs no more.
    constexpr double kMostOfIt = 0.7;
    if (static_cast<double>(part.w) * part.h > kMostOfIt * list.size.x * list.size.y) return std::nullopt;
    return part;
}

void Renderer::draw(const Box& box, const DrawCommand& command) {
    const Vec2 scale = command.toPixels.scale();
    if (upright(command.toPixels) && command.sweep >= 1)
        return drawUprightBox(inPixels(box, std::min(scale.x, scale.y)), command);

    // A clear pixel all round smooths the turned edges.
    const Box shape = inPixels(box, command.density);
    const int margin = static_cast<int>(std::ceil(shape.softness)) + 1;
    const auto& entry =
        cache_.box(shape, textureSize(command.rect.size() * command.density) + 2 * margin, margin);
    place(entry.texture.get(), whole(entry), command.rect.grown(static_cast<float>(margin) / command.density),
          command);
}

/// One small mask serves a box of any size: its corners as they are, its middle row and column stretched.
void Renderer::drawUprightBox(const Box& box, const DrawCommand& command) {
    const int margin = static_cast<int>(std::ceil(box.softness));
    const int corner = 2 * margin + static_cast<int>(std::ceil(std::max(box.radius, box.stroke)));
    const SDL_Rect area = snapped(command.toPixels.bounds(command.rect).grown(static_cast<float>(margin)));
    if (SDL_RectEmpty(&area)) return;
    setColor(target_.get(), command.color);
    if (corner == 0) {
        SDL_RenderFillRect(target_.get(), &area);
        return;
    }

    const Size size{area.w, area.h};
    // A filled box with hard edges is solid but for its corners: a cross of two plain rectangles and four
    // corners from the mask draw it with far fewer copies.
    if (box.softness == 0 && box.stroke == 0 && glm::all(glm::greaterThanEqual(size, Size{2 * corner}))) {
        SDL_Texture* mask = cache_.box(box, Size{2 * corner + 1}, 0).texture.get();
        tint(mask, command.color);
        SDL_SetTextureScaleMode(mask, SDL_ScaleModeNearest);
        const std::array cross{
            SDL_Rect{area.x + corner, area.y, area.w - 2 * corner, area.h},
            SDL_Rect{area.x, area.y + corner, corner, area.h - 2 * corner},
            SDL_Rect{area.x + area.w - corner, area.y + corner, corner, area.h - 2 * corner}};
        for (const SDL_Rect& band : cross) {
            if (!SDL_RectEmpty(&band)) SDL_RenderFillRect(target_.get(), &band);
        }
        for (const int right : {0, 1}) {
            for (const int bottom : {0, 1}) {
                const SDL_Rect source{right * (corner + 1), bottom * (corner + 1), corner, corner};
                const SDL_Rect destination{area.x + right * (area.w - corner),
                                           area.y + bottom * (area.h - corner), corner, corner};
                SDL_RenderCopy(target_.get(), mask, &source, &destination);
            }
        }
        return;
    }

    SDL_Rect clip;
    SDL_RenderGetClipRect(target_.get(), &clip);
    if (SDL_RectEmpty(&clip)) SDL_RenderGetViewport(target_.get(), &clip);
    const Size maskSize = glm::min(size, 2 * corner + 1);
    SDL_Texture* mask = cache_.box(box, maskSize, margin).texture.get();
    tint(mask, command.color);
    SDL_SetTextureScaleMode(mask, SDL_ScaleModeNearest);
    const Size edge = (maskSize - 1) / 2;
    const std::array from{Size{0}, edge, maskSize - edge, maskSize};
    const std::array to{Size{0}, edge, size - edge, size};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Size, 4>& lines, int x, int y) {
                return SDL_Rect{x + lines[column].x, y + lines[row].y, lines[column + 1].x - lines[column].x,
                                lines[row + 1].y - lines[row].y};
            };
            SDL_Rect source = cell(from, 0, 0);
            SDL_Rect destination = cell(to, area.x, area.y);
            const bool plainMiddle = row == 1 && column == 1 && edge == Size{corner};
            if (SDL_RectEmpty(&destination) || (plainMiddle && box.stroke > 0)) continue;
            // A strip one texel across is the same all along it, so it is cut to the clip here, where the
            // renderer's own clipping of so steep a stretch could lose it.
            if (source.w == 1 || source.h == 1) {
                SDL_Rect cut;
                if (!SDL_IntersectRect(&destination, &clip, &cut)) continue;
                if (source.w == destination.w)
                    source = {source.x + cut.x - destination.x, source.y, cut.w, source.h};
                if (source.h == destination.h)
                    source = {source.x, source.y + cut.y - destination.y, source.w, cut.h};
                destination = cut;
            }
            plainMiddle ? SDL_RenderFillRect(target_.get(), &destination)
                        : SDL_RenderCopy(target_.get(), mask, &source, &destination);
        }
    }
}

void Renderer::draw(const Sprite& sprite, const DrawCommand& command) {
    const auto& entry = cache_.picture(
        sprite.picture, textureSize(command.rect.size() * command.density / sprite.region.size()));
    const Vec2 size{entry.size};
    const Affine toTexture = Affine::from({0, size.y}, 0, {size.x, -size.y});
    place(entry.texture.get(), snapped(toTexture.bounds(sprite.region)), command.rect, command);
}

void Renderer::draw(const GlyphRun& run, const DrawCommand& command) {
    const auto& entry =
        cache_.glyphs(run, inQuarters(std::min(run.size * command.density, kLargestTexture / 4)));
    place(entry.texture.get(), whole(entry),
          Rect::around(command.rect.center(), Vec2{entry.size} / command.density), command);
}

void Renderer::draw(const Blur& /*blur*/, const DrawCommand& command) {
    const SDL_Rect area = snapped(command.clip);
    const Size size{area.w, area.h};
    Surface frame = makeSurface(size);
    if (!frame ||
        SDL_RenderReadPixels(target_.get(), &area, frame->format->format, frame->pixels, frame->pitch) != 0)
        return;
    // Growing in two steps rounds off the squares that one would leave.
    frame = resized(std::move(frame), glm::max(size / kBlurShrink, 1));
    frame = resized(resized(std::move(frame), glm::max(size / 4, 1)), size);
    const Texture texture(SDL_CreateTextureFromSurface(target_.get(), frame.get()));
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
    SDL_RenderCopy(target_.get(), texture.get(), nullptr, &area);
}

void Renderer::draw(const Layer& layer, const DrawCommand& command) {
    if (!layer.content) return;
    auto found = std::ranges::find_if(
        layers_, [&layer](const LayerPicture& each) { return *each.content == *layer.content; });
    if (found == layers_.end()) {
        SDL_Rect clip;
        SDL_RenderGetClipRect(target_.get(), &clip);
        Texture texture = paintLayer(*layer.content);
        SDL_RenderSetClipRect(target_.get(), SDL_RectEmpty(&clip) ? nullptr : &clip);
        if (!texture) return;
        layers_.push_back({layer.content, std::move(texture), {}, {}, 0});
        found = std::prev(layers_.end());
    }
    LayerPicture& picture = *found;
    picture.framesUnused = 0;
    picture.placedNow.push_back(command.toPixels);
    const bool still =
        std::ranges::find(picture.placedBefore, command.toPixels) != picture.placedBefore.end();
    if (!still) roughNow_.push_back(reach(command));
    SDL_SetTextureScaleMode(picture.texture.get(), still ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    const Size size{layer.content->size};
    place(picture.texture.get(), {0, 0, size.x, size.y}, command.rect, command);
}

/// Draws a layer's content into a texture of its own, with straight (not premultiplied) colours.
Texture Renderer::paintLayer(const DrawList& content) {
    const Size size{content.size};
    SDL_Renderer* renderer = target_.get();
    const Texture canvas(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
    Surface pixels = makeSurface(size);
    if (!canvas || !pixels) return nullptr;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    if (SDL_SetRenderTarget(renderer, canvas.get()) != 0) return nullptr;
    drawCommands(content, nullptr, kBlack.withAlpha(0));
    const bool read =
        SDL_RenderReadPixels(renderer, nullptr, pixels->format->format, pixels->pixels, pixels->pitch) == 0;
    SDL_SetRenderTarget(renderer, previous);
    if (!read) return nullptr;
    // Blending onto clear pixels leaves each colour multiplied by its pixel's coverage; dividing it out
    // keeps soft edges from darkening when the picture is blended in turn.
    for (int y = 0; y < size.y; ++y) {
        auto* row =
            reinterpret_cast<std::uint8_t*>(pixels->pixels) + static_cast<std::ptrdiff_t>(y) * pixels->pitch;
        for (int x = 0; x < size.x; ++x) {
            std::uint32_t& pixel = reinterpret_cast<std::uint32_t*>(row)[x];
            Uint8 r = 0, g = 0, b = 0, a = 0;
            SDL_GetRGBA(pixel, pixels->format, &r, &g, &b, &a);
            if (a == 0 || a == 255) continue;
            const auto straight = [a](Uint8 channel) {
                return static_cast<Uint8>(std::min(255, (channel * 255 + a / 2) / a));
            };
            pixel = SDL_MapRGBA(pixels->format, straight(r), straight(g), straight(b), a);
        }
    }
    Texture texture(SDL_CreateTextureFromSurface(renderer, pixels.get()));
    if (texture) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return texture;
}

void Renderer::place(SDL_Texture* texture, const SDL_Rect& source, const Rect& rect,
                     const DrawCommand& command) {
    if (!texture) return;
    if (command.sweep < 1) return placeSector(texture, source, rect, command);
    tint(texture, command.color);

    const Affine& transform = command.toPixels;
    const Vec2 exactSize = rect.size() * transform.scale();
    const Vec2 center = transform * rect.center();
    SDL_Rect destination = snapped(Rect::around(center, exactSize));
    if (glm::distance(exactSize, Vec2{source.w, source.h}) < 1) {
        // Pixel for pixel is sharp, and a pixel of stretch is not.
        destination.w = source.w;
        destination.h = source.h;
    }
    // Window pixels have y down, so an unmirrored node has a negative determinant.
    const auto flip = transform.determinant() < 0 ? SDL_FLIP_NONE : SDL_FLIP_VERTICAL;
    const float angle = angleOf(transform.xAxis);
    if (angle == 0 && flip == SDL_FLIP_NONE) {
        SDL_RenderCopy(target_.get(), texture, &source, &destination);
    } else {
        SDL_RenderCopyEx(target_.get(), texture, &source, &destination, angle, nullptr, flip);
    }
}

void Renderer::placeSector(SDL_Texture* texture, const SDL_Rect& source, const Rect& rect,
                           const DrawCommand& command) {
    Size size;
    SDL_QueryTexture(texture, nullptr, nullptr, &size.x, &size.y);
    const auto color = command.color.bytes();
    const auto vertex = [&](Vec2 fraction) {
        const Vec2 pixel = command.toPixels * rect.at(fraction);
        const Vec2 texel =
            (Vec2{source.x, source.y} + Vec2{fraction.x, 1 - fraction.y} * Vec2{source.w, source.h}) /
            Vec2{size};
        return SDL_Vertex{{pixel.x, pixel.y}, {color[0], color[1], color[2], color[3]}, {texel.x, texel.y}};
    };

    std::vector<SDL_Vertex> triangles;
    for (int eighth = 0; static_cast<float>(eighth) / 8 < command.sweep; ++eighth) {
        const float from = static_cast<float>(eighth) / 8;
        const float to = std::min(from + 0.125f, command.sweep);
        triangles.insert(triangles.end(),
                         {vertex(Vec2{0.5f}), vertex(squareEdgeAt(from)), vertex(squareEdgeAt(to))});
    }
    tint(texture, kWhite);
    SDL_RenderGeometry(target_.get(), texture, triangles.data(), static_cast<int>(triangles.size()), nullptr,
                       0);
}

}  // namespace qh::sdl
