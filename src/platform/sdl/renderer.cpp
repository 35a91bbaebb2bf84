#include "platform/sdl/renderer.h"

#include <SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/sdl/blend_fill.h"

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

namespace {

// A band turns its own rows of a picture with the arithmetic of SDL's software rotation (SDL_rotate.c, under
// the zlib licence; altered here to fill a band's rows alone), so that the bands together draw what SDL
// draws whole, to the pixel.

/// Where SDL's software renderer puts a picture that it turns, and how it steps through the picture.
struct Turn {
    SDL_Rect copy;
    int minX = 0;
    int minY = 0;
    int isin = 0;
    int icos = 0;
    SDL_FPoint center;
    bool flipY = false;
    /// For a whole number of quarter turns, how many (0 to 3), which SDL copies pixel for pixel; else -1.
    int quarters = -1;
};

/// Where a picture of `texels` placed over `rect` goes in the window.
SDL_Rect destinationOf(Size texels, const Rect& rect, const Affine& transform) {
    const Vec2 exactSize = rect.size() * transform.scale();
    SDL_Rect destination = snapped(Rect::around(transform * rect.center(), exactSize));
    if (glm::distance(exactSize, Vec2{texels}) < 1) {
        // Pixel for pixel is sharp, and a pixel of stretch is not.
        destination.w = texels.x;
        destination.h = texels.y;
    }
    return destination;
}

/// Whether SDL turns or mirrors what is placed so, rather than copying it plainly. Window pixels have y
/// down, so an unmirrored node has a negative determinant.
bool turned(const Affine& transform) {
    return angleOf(transform.xAxis) != 0 || transform.determinant() >= 0;
}

/// How SDL turns a picture of this size placed over `rect` by this command, or nothing when SDL takes
/// another way: for a picture that it copies plainly, or that it stretches first.
std::optional<Turn> turnOf(Size picture, const Rect& rect, const DrawCommand& command) {
    const Affine& transform = command.toPixels;
    const SDL_Rect destination = destinationOf(picture, rect, transform);
    const double angle = angleOf(transform.xAxis);
    const bool flipY = transform.determinant() >= 0;
    if ((!flipY && static_cast<int>(angle / 360) == angle / 360) || destination.w != picture.x ||
        destination.h != picture.y || command.sweep < 1)
        return std::nullopt;

    Turn turn;
    turn.flipY = flipY;
    if (static_cast<int>(angle / 90) == angle / 90)
        turn.quarters = (static_cast<int>(angle / 90) % 4 + 4) % 4;
    turn.center = {static_cast<float>(destination.w) / 2.0f, static_cast<float>(destination.h) / 2.0f};
    const double radians = angle * (M_PI / 180.0);
    const double sine = std::sin(radians);
    const double cosine = std::cos(radians);
    const auto turned = [&](double x, double y) {
        x -= turn.center.x;
        y -= turn.center.y;
        return std::pair{cosine * x - sine * y + turn.center.x, sine * x + cosine * y + turn.center.y};
    };
    const auto [x0, y0] = turned(0.5, 0.5);
    const auto [x1, y1] = turned(destination.w - 0.5, 0.5);
    const auto [x2, y2] = turned(0.5, destination.h - 0.5);
    const auto [x3, y3] = turned(destination.w - 0.5, destination.h - 0.5);
    turn.minX = static_cast<int>(std::floor(std::min({x0, x1, x2, x3})));
    const int maxX = static_cast<int>(std::ceil(std::max({x0, x1, x2, x3})));
    turn.minY = static_cast<int>(std::floor(std::min({y0, y1, y2, y3})));
    const int maxY = static_cast<int>(std::ceil(std::max({y0, y1, y2, y3})));
    turn.copy = {destination.x + turn.minX, destination.y + turn.minY, maxX - turn.minX, maxY - turn.minY};
    // SDL's sums are off a pixel at quarter turns, so it takes the picture's own sides there.
    if (turn.quarters >= 0) {
        const bool across = turn.quarters % 2 == 1;
        turn.copy.w = across ? picture.y : picture.x;
        turn.copy.h = across ? picture.x : picture.y;
    }
    // Our turns are clockwise, so the sine goes the other way.
    turn.isin = static_cast<int>(-sine * 65536.0);
    turn.icos = static_cast<int>(cosine * 65536.0);
    return turn;
}

struct Texel {
    Uint8 b, g, r, a;
};

/// Rows of the turned copy, each pixel from the picture as SDL computes it, in its fixed point; pixels
/// that fall outside the picture are left as they are (clear).
void turnRows(const SDL_Surface& picture, const Turn& turn, bool smooth, int firstRow, int endRow, Uint8* out,
              int pitch) {
    const auto texel = [&picture](int x, int y) {
        return *(reinterpret_cast<const Texel*>(static_cast<const Uint8*>(picture.pixels) +
                                                static_cast<std::ptrdiff_t>(picture.pitch) * y) +
                 x);
    };
    if (turn.quarters >= 0) {
        // SDL walks the picture by fixed steps for each pixel and each row of the copy.
        constexpr int kBytes = 4;
        const int pitchIn = turn.flipY ? -picture.pitch : picture.pitch;
        int stepX = 0;
        int stepRow = 0;
        int signX = 1;
        int signY = 1;
        switch (turn.quarters) {
            case 0: stepX = kBytes, stepRow = pitchIn - picture.w * stepX; break;
            case 1: stepX = -pitchIn, stepRow = kBytes - stepX * picture.h, signY = -1; break;
            case 2: stepX = -kBytes, stepRow = -picture.w * stepX - pitchIn, signX = signY = -1; break;
            default: stepX = pitchIn, stepRow = -stepX * picture.h - kBytes, signX = -1; break;
        }
        if (turn.flipY) signY = -signY;
        const auto* start = static_cast<const Uint8*>(picture.pixels);
        if (signX < 0) start += static_cast<std::ptrdiff_t>(picture.w - 1) * kBytes;
        if (signY < 0) start += static_cast<std::ptrdiff_t>(picture.h - 1) * picture.pitch;
        const std::ptrdiff_t perRow = static_cast<std::ptrdiff_t>(turn.copy.w) * stepX + stepRow;
        for (int y = firstRow; y < endRow; ++y) {
            const Uint8* from = start + perRow * y;
            auto* pixel =
                reinterpret_cast<Uint32*>(out + static_cast<std::ptrdiff_t>(pitch) * (y - firstRow));
            for (int x = 0; x < turn.copy.w; ++x, from += stepX) std::memcpy(pixel + x, from, kBytes);
        }
        return;
    }
    const int cx = static_cast<int>(turn.center.x * 65536.0);
    const int cy = static_cast<int>(turn.center.y * 65536.0);
    constexpr int kHalf = 1 << 15;
    const int lastX = picture.w - 1;
    const int lastY = picture.h - 1;
    for (int y = firstRow; y < endRow; ++y) {
        auto* pixel = reinterpret_cast<Texel*>(out + static_cast<std::ptrdiff_t>(pitch) * (y - firstRow));
        const double fromX = turn.minX + 0 + 0.5 - turn.center.x;
        const double fromY = turn.minY + y + 0.5 - turn.center.y;
        int sdx = static_cast<int>((turn.icos * fromX - turn.isin * fromY) + cx - kHalf);
        int sdy = static_cast<int>((turn.isin * fromX + turn.icos * fromY) + cy - kHalf);
        for (int x = 0; x < turn.copy.w; ++x, sdx += turn.icos, sdy += turn.isin, ++pixel) {
            const int dx = sdx >> 16;
            int dy = sdy >> 16;
            if (!smooth) {
                if (static_cast<unsigned>(dx) < static_cast<unsigned>(picture.w) &&
                    static_cast<unsigned>(dy) < static_cast<unsigned>(picture.h))
                    *pixel = texel(dx, turn.flipY ? lastY - dy : dy);
                continue;
            }
            if (turn.flipY) dy = lastY - dy;
            if (dx <= -1 || dy <= -1 || dx >= lastX || dy >= lastY) continue;
            Texel c00 = texel(dx, dy);
            Texel c01 = texel(dx + 1, dy);
            Texel c10 = texel(dx, dy + 1);
            Texel c11 = texel(dx + 1, dy + 1);
            if (turn.flipY) {
                std::swap(c00, c10);
                std::swap(c01, c11);
            }
            const int ex = sdx & 0xffff;
            const int ey = sdy & 0xffff;
            const auto mix = [ex, ey](int v00, int v01, int v10, int v11) {
                const int top = ((((v01 - v00) * ex) >> 16) + v00) & 0xff;
                const int bottom = ((((v11 - v10) * ex) >> 16) + v10) & 0xff;
                return static_cast<Uint8>((((bottom - top) * ey) >> 16) + top);
            };
            pixel->r = mix(c00.r, c01.r, c10.r, c11.r);
            pixel->g = mix(c00.g, c01.g, c10.g, c11.g);
            pixel->b = mix(c00.b, c01.b, c10.b, c11.b);
            pixel->a = mix(c00.a, c01.a, c10.a, c11.a);
        }
    }
}

/// The columns of the rows that hold a pixel that is not clear, as [first, end). Blending a clear pixel
/// leaves the picture beneath as it was, so the rest need not be blended: a slanted line's rows are mostly
/// clear.
std::pair<int, int> columnsShown(const Uint8* rows, int pitch, int width, int height) {
    int first = width;
    int end = 0;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const Texel*>(rows + static_cast<std::ptrdiff_t>(pitch) * y);
        for (int x = 0; x < first; ++x) {
            if (row[x].a != 0) {
                first = x;
                break;
            }
        }
        for (int x = width - 1; x >= std::max(end, first); --x) {
            if (row[x].a != 0) {
                end = x + 1;
                break;
            }
        }
    }
    return {first, std::max(first, end)};
}

constexpr Uint32 kRed = 0x00ff0000;
constexpr Uint32 kGreen = 0x0000ff00;
constexpr Uint32 kBlue = 0x000000ff;
constexpr Uint32 kAlpha = 0xff000000;

}  // namespace

constexpr std::uint64_t kFramesKeptInBand = 8;

/// Threads that take turns at the jobs of one call, with the caller among them.
class Renderer::Crew {
public:
    explicit Crew(int helpers) {
        for (int i = 0; i < helpers; ++i) threads_.emplace_back([this] { work(); });
    }
    ~Crew() {
        {
            const std::scoped_lock lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& each : threads_) each.join();
    }
    Crew(const Crew&) = delete;
    Crew& operator=(const Crew&) = delete;

    void run(int jobs, const std::function<void(int)>& job) {
        // One job is done at once, with no thread woken for it.
        if (jobs == 1) return job(0);
        {
            const std::scoped_lock lock(mutex_);
            job_ = &job;
            jobs_ = jobs;
            next_ = 0;
            finished_ = 0;
        }
        wake_.notify_all();
        std::unique_lock lock(mutex_);
        takeJobs(lock);
        done_.wait(lock, [this] { return finished_ == jobs_; });
        job_ = nullptr;
    }

private:
    void takeJobs(std::unique_lock<std::mutex>& lock) {
        while (job_ && next_ < jobs_) {
            const int index = next_++;
            const auto* job = job_;
            lock.unlock();
            (*job)(index);
            lock.lock();
            if (++finished_ == jobs_) done_.notify_all();
        }
    }
    void work() {
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [this] { return stopping_ || (job_ && next_ < jobs_); });
            if (stopping_) return;
            takeJobs(lock);
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    const std::function<void(int)>* job_ = nullptr;
    int jobs_ = 0;
    int next_ = 0;
    int finished_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

Renderer::Renderer(Owned<SDL_Renderer> target, Fonts& fonts)
    : target_(std::move(target)), store_(ownStore_), cache_(*target_, fonts, &store_) {
    SDL_RendererInfo info;
    keepsPicture_ =
        SDL_GetRendererInfo(target_.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Renderer::Renderer(Owned<SDL_Renderer> target, Fonts& fonts, const Renderer& whole)
    : target_(std::move(target)),
      store_(const_cast<RasterStore&>(whole.store_)),  // NOLINT(cppcoreguidelines-pro-type-const-cast)
      // A band keeps only what it drew lately, as the whole picture's store keeps the rest; what moves
      // across a cut is drawn by one band and then the other.
      cache_(*target_, fonts, &store_, TextureCache::kPixelBudget / 16, kFramesKeptInBand),
      whole_(&whole) {}

Renderer::~Renderer() {
    crew_.reset();
    bands_.clear();
}

void Renderer::forgetTextures() {
    cache_.clear();
    layers_.clear();
    for (auto& band : bands_) band->forgetTextures();
    store_.clear();
    shown_.reset();
}

int Renderer::bandsForThisMachine() {
    constexpr unsigned kMostBands = 8;
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1U, kMostBands));
}

void Renderer::shareAmongCores(SDL_Surface* frame, int count) {
    const bool same = frame && frame_ && frame_->pixels == frame->pixels && frame_->w == frame->w &&
                      frame_->h == frame->h && frame_->pitch == frame->pitch &&
                      static_cast<int>(bands_.size()) == count;
    if (same || !keepsPicture_) return;
    crew_.reset();
    bands_.clear();
    frame_.reset();
    if (!frame || count < 2) return;
    frame_.reset(SDL_CreateRGBSurfaceWithFormatFrom(frame->pixels, frame->w, frame->h, 32, frame->pitch,
                                                    frame->format->format));
    if (!frame_) return;
    for (int i = 0; i < count; ++i) {
        // Each band has a surface of its own over the same pixels, as a renderer sets its surface's clip.
        Surface over(SDL_CreateRGBSurfaceWithFormatFrom(frame->pixels, frame->w, frame->h, 32, frame->pitch,
                                                        frame->format->format));
        Owned<SDL_Renderer> band(over ? SDL_CreateSoftwareRenderer(over.get()) : nullptr);
        if (!band) {
            bands_.clear();
            return;
        }
        bands_.push_back(std::unique_ptr<Renderer>(new Renderer(std::move(band), cache_.fonts(), *this)));
        bands_.back()->frame_ = std::move(over);
    }
#if defined(__GLIBC__)
    // The C library gives each thread that allocates a heap of its own and keeps in it what the thread's
    // textures gave back: eight bands held about 17 MB more so. They share one heap instead, which costs
    // them no time that shows, as they allocate seldom.
    mallopt(M_ARENA_MAX, 1);
#endif
    crew_ = std::make_unique<Crew>(count - 1);
}

void Renderer::draw(const DrawList& list) {
    const auto part = changedPart(list);
    if (part && SDL_RectEmpty(&*part)) {
        endFrame();
        return;
    }
    const bool whole = frame_ && Size{frame_->w, frame_->h} == rounded(list.size);
    if (!bands_.empty() && whole) {
        drawBanded(list, part.value_or(SDL_Rect{0, 0, frame_->w, frame_->h}), list.background.withAlpha(1));
    } else {
        drawCommands(list, part ? &*part : nullptr, list.background.withAlpha(1));
    }
    if (keepsPicture_) shown_ = list;
    endFrame();
}

void Renderer::endFrame() {
    cache_.endFrame();
    constexpr int kFramesKept = 60;
    std::erase_if(layers_, [](LayerPicture& each) {
        each.placedBefore = std::exchange(each.placedNow, {});
        std::erase_if(*each.turned,
                      [](LayerPicture::Turned& copy) { return !std::exchange(copy.used, false); });
        return ++each.framesUnused > kFramesKept;
    });
    roughLayers_ = std::exchange(roughNow_, {});
    for (auto& band : bands_) {
        band->cache_.endFrame();
        // A band keeps a layer's texture as long as the whole picture keeps the layer.
        std::erase_if(band->layers_, [this](const LayerPicture& each) {
            return std::ranges::none_of(
                layers_, [&](const LayerPicture& kept) { return kept.content == each.content; });
        });
    }
    if (!whole_) store_.endFrame();
}

void Renderer::drawBanded(const DrawList& list, const SDL_Rect& within, Color clearTo) {
    placeLayers(list, within);
    const std::vector<SDL_Rect> rows = bandsOf(list, within);
    // A blur reads all that was drawn before it, so the bands stop at each blur while the whole picture
    // blurs, and then go on.
    const std::span<const DrawCommand> commands = list.commands;
    std::size_t from = 0;
    while (true) {
        const auto blur =
            std::find_if(commands.begin() + static_cast<std::ptrdiff_t>(from), commands.end(),
                         [](const DrawCommand& c) { return std::holds_alternative<Blur>(c.what); });
        const auto to = static_cast<std::size_t>(blur - commands.begin());
        crew_->run(static_cast<int>(rows.size()), [&](int band) {
            bands_[static_cast<std::size_t>(band)]->drawCommands(
                commands.subspan(from, to - from), &rows[static_cast<std::size_t>(band)],
                from == 0 ? std::optional(clearTo) : std::nullopt);
        });
        if (blur == commands.end()) return;
        drawCommands(commands.subspan(to, 1), &within, std::nullopt);
        from = to + 1;
    }
}

void Renderer::placeLayers(const DrawList& list, const SDL_Rect& within) {
    for (const DrawCommand& command : list.commands) {
        const auto* layer = std::get_if<Layer>(&command.what);
        SDL_Rect clip = snapped(command.clip);
        if (!layer || !layer->content || !SDL_IntersectRect(&clip, &within, &clip)) continue;
        LayerPicture* picture = layerFor(*layer);
        if (!picture) continue;
        picture->framesUnused = 0;
        picture->placedNow.push_back(command.toPixels);
        const bool still =
            std::ranges::find(picture->placedBefore, command.toPixels) != picture->placedBefore.end();
        if (!still) roughNow_.push_back(reach(command));
        const auto turn =
            still ? turnOf({picture->pixels->w, picture->pixels->h}, command.rect, command) : std::nullopt;
        if (!turn) continue;
        auto& turned = *picture->turned;
        const auto kept = std::ranges::find_if(turned, [&](const LayerPicture::Turned& each) {
            return each.placed == command.toPixels && each.smooth == still;
        });
        if (kept != turned.end()) {
            kept->used = true;
            continue;
        }
        Surface copy(SDL_CreateRGBSurface(0, turn->copy.w, turn->copy.h, 32, kRed, kGreen, kBlue, kAlpha));
        if (copy)
            turned.push_back({command.toPixels, still, std::move(copy),
                              std::vector<char>(static_cast<std::size_t>(turn->copy.h), 0), true});
    }
}

namespace {

/// Whether a command is drawn as a plain copy stretched from a texture of another size, which SDL samples
/// differently when a clip cuts it.
bool stretchedCopy(const DrawCommand& command) {
    if (command.sweep < 1 || angleOf(command.toPixels.xAxis) != 0 || command.toPixels.determinant() >= 0)
        return false;
    const Vec2 scale = command.toPixels.scale();
    const bool atDensity = glm::all(glm::lessThan(glm::abs(scale - command.density), Vec2{1e-4f}));
    if (const auto* layer = std::get_if<Layer>(&command.what)) {
        return layer->content && glm::distance(command.rect.size() * scale, layer->content->size) >= 1;
    }
    if (const auto* run = std::get_if<GlyphRun>(&command.what)) {
        return !atDensity || run->size * command.density > kLargestTexture / 4;
    }
    if (const auto* sprite = std::get_if<Sprite>(&command.what)) {
        const Vec2 pixels = command.rect.size() * command.density;
        const bool wholePicture = sprite->region.min == Vec2{0} && sprite->region.max == Vec2{1};
        return !atDensity || !wholePicture || glm::any(glm::lessThan(pixels, Vec2{1})) ||
               glm::any(glm::greaterThan(pixels, Vec2{kLargestTexture}));
    }
    return false;
}

/// The pixels that a command draws, as far as the cost of drawing it goes: text fills its box, and seldom
/// spills past it.
Rect drawnArea(const DrawCommand& command) {
    if (std::holds_alternative<GlyphRun>(command.what))
        return command.toPixels.bounds(command.rect).intersection(command.clip);
    return reach(command);
}

/// About what a pixel of a command costs the software renderer, beside a pixel of solid colour: blending
/// costs several times as much, and a soft or outlined box is stretched from a mask. Measured over every
/// scene; text is counted over its box, which its letters fill only in part.
double costPerPixel(const DrawCommand& command) {
    const bool solid = command.color.a >= 1;
    if (const auto* box = std::get_if<Box>(&command.what)) {
        const bool masked = box->softness > 0 || box->stroke > 0 || !upright(command.toPixels);
        return (masked ? 2 : 1) * (solid ? 1 : 4);
    }
    if (std::holds_alternative<GlyphRun>(command.what)) return 0.6;
    if (std::holds_alternative<Blur>(command.what)) return 0;
    return 8;
}

}  // namespace

std::vector<SDL_Rect> Renderer::bandsOf(const DrawList& list, const SDL_Rect& within) const {
    constexpr int kFewestRows = 48;
    const int count = std::clamp(within.h / kFewestRows, 1, static_cast<int>(bands_.size()));
    // Rows that a stretched copy spans, and the pixels that each row has to draw (its clearing and every
    // command's width across it), counted as steps up and down along the rows of `within`.
    const auto rowCount = static_cast<std::size_t>(within.h);
    std::vector<int> spanning(rowCount + 1, 0);
    std::vector<double> work(rowCount + 1, 0);
    work[0] += within.w;
    for (const DrawCommand& command : list.commands) {
        const auto rowsOf = [&within](const SDL_Rect& area) {
            return std::pair{std::max(area.y, within.y) - within.y,
                             std::min(area.y + area.h, within.y + within.h) - within.y};
        };
        const SDL_Rect drawn = snapped(drawnArea(command));
        const auto [drawnTop, drawnBottom] = rowsOf(drawn);
        if (drawnTop < drawnBottom) {
            const double width =
                costPerPixel(command) *
                std::max(std::min(drawn.x + drawn.w, within.x + within.w) - std::max(drawn.x, within.x), 0);
            work[static_cast<std::size_t>(drawnTop)] += width;
            work[static_cast<std::size_t>(drawnBottom)] -= width;
        }
        const auto [top, bottom] = rowsOf(snapped(reach(command)));
        if (!stretchedCopy(command) || top + 1 >= bottom) continue;
        ++spanning[static_cast<std::size_t>(top + 1)];
        --spanning[static_cast<std::size_t>(bottom)];
    }
    for (std::size_t row = 1; row < spanning.size(); ++row) spanning[row] += spanning[row - 1];
    // Then the work of all rows above each one, so that every band gets about as much to draw.
    std::vector<double> above(rowCount + 1, 0);
    double perRow = 0;
    for (std::size_t row = 0; row < rowCount; ++row) {
        perRow += work[row];
        above[row + 1] = above[row] + perRow;
    }

    std::vector<int> cuts{0};
    const int reachOfCut = within.h / (2 * count);
    for (int band = 1; band < count; ++band) {
        const double share = above[rowCount] * band / count;
        const int ideal =
            static_cast<int>(std::lower_bound(above.begin(), above.end(), share) - above.begin());
        for (int off = 0; off <= reachOfCut; ++off) {
            const int before = ideal - off;
            const int after = ideal + off;
            const auto free = [&](int row) {
                return row > cuts.back() + kFewestRows / 2 && row < within.h &&
                       spanning[static_cast<std::size_t>(row)] == 0;
            };
            if (free(before) || free(after)) {
                cuts.push_back(free(before) ? before : after);
                break;
            }
        }
    }
    cuts.push_back(within.h);
    std::vector<SDL_Rect> rows;
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i)
        rows.push_back({within.x, within.y + cuts[i], within.w, cuts[i + 1] - cuts[i]});
    return rows;
}

void Renderer::drawCommands(const DrawList& list, const SDL_Rect* within, Color clearTo) {
    drawCommands(list.commands, within, clearTo);
}

void Renderer::drawCommands(std::span<const DrawCommand> commands, const SDL_Rect* within,
                            std::optional<Color> clearTo) {
    if (clearTo) {
        SDL_RenderSetClipRect(target_.get(), within);
        setColor(target_.get(), *clearTo);
        if (within) {
            SDL_RenderFillRect(target_.get(), within);
        } else {
            SDL_RenderClear(target_.get());
        }
    }
    for (const DrawCommand& command : commands) {
        SDL_Rect clip = snapped(command.clip);
        if (within && !SDL_IntersectRect(&clip, within, &clip)) continue;
        if (SDL_RectEmpty(&clip)) continue;
        SDL_RenderSetClipRect(target_.get(), &clip);
        std::visit([&](const auto& what) { draw(what, command); }, command.what);
    }
    SDL_RenderFlush(target_.get());
}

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
    const Size size = textureSize(command.rect.size() * command.density) + 2 * margin;
    const Rect rect = command.rect.grown(static_cast<float>(margin) / command.density);
    // A band turns only its own rows of the box, from the picture that all bands share.
    if (whole_ && command.sweep >= 1) {
        const SDL_Surface* picture = cache_.boxPicture(shape, size, margin);
        if (picture && turnPartWithinBand(picture, {0, 0, picture->w, picture->h}, true, rect, command))
            return;
    }
    const auto& entry = cache_.box(shape, size, margin);
    place(entry.texture.get(), whole(entry), rect, command);
}

/// One small mask serves a box of any size: its corners as they are, its middle row and column stretched.
void Renderer::drawUprightBox(const Box& box, const DrawCommand& command) {
    const int margin = static_cast<int>(std::ceil(box.softness));
    const int corner = 2 * margin + static_cast<int>(std::ceil(std::max(box.radius, box.stroke)));
    const SDL_Rect area = snapped(command.toPixels.bounds(command.rect).grown(static_cast<float>(margin)));
    if (SDL_RectEmpty(&area)) return;
    setColor(target_.get(), command.color);
    if (corner == 0) {
        fill(area, command.color);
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
            if (!SDL_RectEmpty(&band)) fill(band, command.color);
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
            if (plainMiddle) {
                fill(destination, command.color);
            } else {
                SDL_RenderCopy(target_.get(), mask, &source, &destination);
            }
        }
    }
}

/// With the colour that `setColor` gave the target. A band blends a translucent rectangle into its rows
/// itself, as SDL would, only faster.
void Renderer::fill(const SDL_Rect& area, Color color) {
    const auto [r, g, b, a] = color.bytes();
    if (whole_ && frame_ && a < 255 && !SDL_RectEmpty(&area)) {
        SDL_Rect clip;
        SDL_RenderGetClipRect(target_.get(), &clip);
        if (SDL_RectEmpty(&clip)) clip = {0, 0, frame_->w, frame_->h};
        SDL_RenderFlush(target_.get());
        SDL_Rect before;
        SDL_GetClipRect(frame_.get(), &before);
        SDL_SetClipRect(frame_.get(), &clip);
        const bool done = blendFill(*frame_, area, r, g, b, a);
        SDL_SetClipRect(frame_.get(), &before);
        if (done) return;
    }
    SDL_RenderFillRect(target_.get(), &area);
}

void Renderer::draw(const Sprite& sprite, const DrawCommand& command) {
    const Size size = textureSize(command.rect.size() * command.density / sprite.region.size());
    const auto regionOf = [&sprite](Size texels) {
        const Vec2 all{texels};
        return snapped(Affine::from({0, all.y}, 0, {all.x, -all.y}).bounds(sprite.region));
    };
    if (whole_ && turned(command.toPixels)) {
        const SDL_Surface* picture = cache_.picturePixels(sprite.picture, size);
        if (picture &&
            turnPartWithinBand(picture, regionOf({picture->w, picture->h}), true, command.rect, command))
            return;
    }
    const auto& entry = cache_.picture(sprite.picture, size);
    place(entry.texture.get(), regionOf(entry.size), command.rect, command);
}

void Renderer::draw(const GlyphRun& run, const DrawCommand& command) {
    const float pixelSize = inQuarters(std::min(run.size * command.density, kLargestTexture / 4));
    const auto around = [&](Size texels) {
        return Rect::around(command.rect.center(), Vec2{texels} / command.density);
    };
    if (whole_ && turned(command.toPixels)) {
        const SDL_Surface* pixels = cache_.glyphPixels(run, pixelSize);
        if (pixels && turnPartWithinBand(pixels, {0, 0, pixels->w, pixels->h}, true,
                                         around({pixels->w, pixels->h}), command))
            return;
    }
    const auto& entry = cache_.glyphs(run, pixelSize);
    place(entry.texture.get(), whole(entry), around(entry.size), command);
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

Renderer::LayerPicture* Renderer::layerFor(const Layer& layer) {
    auto found = std::ranges::find_if(
        layers_, [&layer](const LayerPicture& each) { return *each.content == *layer.content; });
    if (found != layers_.end()) return &*found;
    SDL_Rect clip;
    SDL_RenderGetClipRect(target_.get(), &clip);
    Surface pixels = paintLayer(*layer.content);
    SDL_RenderSetClipRect(target_.get(), SDL_RectEmpty(&clip) ? nullptr : &clip);
    if (!pixels) return nullptr;
    Texture texture(SDL_CreateTextureFromSurface(target_.get(), pixels.get()));
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    layers_.push_back({layer.content, std::move(texture), std::move(pixels)});
    return &layers_.back();
}

void Renderer::draw(const Layer& layer, const DrawCommand& command) {
    if (!layer.content) return;
    bool still = false;
    SDL_Texture* texture = nullptr;
    if (whole_) {
        // The whole picture has painted the layer and noted where it goes; a band makes a texture of its
        // own from that.
        const auto source = std::ranges::find_if(
            whole_->layers_, [&layer](const LayerPicture& each) { return *each.content == *layer.content; });
        if (source == whole_->layers_.end() || !source->pixels) return;
        still = std::ranges::find(source->placedBefore, command.toPixels) != source->placedBefore.end();
        // A layer that the band turns itself needs no texture of the band's own: that would be a copy of
        // the whole layer for every band.
        if (turnWithinBand(*source->pixels, still, command.rect, command, &*source)) return;
        const Size size{layer.content->size};
        if (turned(command.toPixels) &&
            turnPartWithinBand(source->pixels.get(), {0, 0, size.x, size.y}, still, command.rect, command))
            return;
        auto own = std::ranges::find_if(
            layers_, [&](const LayerPicture& each) { return each.content == source->content; });
        if (own == layers_.end()) {
            Texture made(SDL_CreateTextureFromSurface(target_.get(), source->pixels.get()));
            if (!made) return;
            SDL_SetTextureBlendMode(made.get(), SDL_BLENDMODE_BLEND);
            layers_.push_back({source->content, std::move(made), nullptr});
            own = std::prev(layers_.end());
        }
        texture = own->texture.get();
    } else {
        LayerPicture* picture = layerFor(layer);
        if (!picture) return;
        picture->framesUnused = 0;
        picture->placedNow.push_back(command.toPixels);
        still = std::ranges::find(picture->placedBefore, command.toPixels) != picture->placedBefore.end();
        if (!still) roughNow_.push_back(reach(command));
        texture = picture->texture.get();
    }
    SDL_SetTextureScaleMode(texture, still ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    const Size size{layer.content->size};
    place(texture, {0, 0, size.x, size.y}, command.rect, command);
}

/// Draws a layer's content into a texture of its own, with straight (not premultiplied) colours.
Surface Renderer::paintLayer(const DrawList& content) {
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
    return pixels;
}

void Renderer::place(SDL_Texture* texture, const SDL_Rect& source, const Rect& rect,
                     const DrawCommand& command) {
    if (!texture) return;
    if (command.sweep < 1) return placeSector(texture, source, rect, command);
    tint(texture, command.color);

    const Affine& transform = command.toPixels;
    const SDL_Rect destination = destinationOf({source.w, source.h}, rect, transform);
    if (!turned(transform)) {
        SDL_RenderCopy(target_.get(), texture, &source, &destination);
    } else {
        const auto flip = transform.determinant() < 0 ? SDL_FLIP_NONE : SDL_FLIP_VERTICAL;
        SDL_RenderCopyEx(target_.get(), texture, &source, &destination, angleOf(transform.xAxis), nullptr,
                         flip);
    }
}

/// SDL turns a part of a picture, or a picture of another size than where it goes, by stretching that part
/// to the size first and then turning the stretched copy whole. A band stretches it as SDL does, which
/// costs little beside the turn, and turns only its own rows of it.
bool Renderer::turnPartWithinBand(const SDL_Surface* picture, const SDL_Rect& source, bool smooth,
                                  const Rect& rect, const DrawCommand& command) {
    if (!whole_ || !picture || picture->format->format != SDL_PIXELFORMAT_ARGB8888 || command.sweep < 1)
        return false;
    const SDL_Rect destination = destinationOf({source.w, source.h}, rect, command.toPixels);
    const SDL_Rect all{0, 0, picture->w, picture->h};
    if (SDL_RectEquals(&source, &all) && destination.w == source.w && destination.h == source.h)
        return turnWithinBand(*picture, smooth, rect, command, nullptr);
    if (SDL_RectEmpty(&destination) || SDL_RectEmpty(&source)) return false;
    SDL_Rect inside;
    if (!SDL_IntersectRect(&source, &all, &inside) || !SDL_RectEquals(&inside, &source)) return false;

    const Surface stretched(
        SDL_CreateRGBSurface(0, destination.w, destination.h, 32, kRed, kGreen, kBlue, kAlpha));
    if (!stretched) return false;
    if (destination.w == source.w && destination.h == source.h) {
        for (int row = 0; row < source.h; ++row) {
            std::memcpy(
                static_cast<Uint8*>(stretched->pixels) + static_cast<std::ptrdiff_t>(row) * stretched->pitch,
                static_cast<const Uint8*>(picture->pixels) +
                    static_cast<std::ptrdiff_t>(source.y + row) * picture->pitch + source.x * 4,
                static_cast<std::size_t>(source.w) * 4);
        }
    } else {
        SDL_Rect from = source;
        SDL_Rect to{0, 0, destination.w, destination.h};
        // SDL only reads the picture here, which the bands share.
        auto* shared = const_cast<SDL_Surface*>(picture);  // NOLINT(cppcoreguidelines-pro-type-const-cast)
        if ((smooth ? SDL_SoftStretchLinear(shared, &from, stretched.get(), &to)
                    : SDL_SoftStretch(shared, &from, stretched.get(), &to)) != 0)
            return false;
    }
    return turnWithinBand(*stretched, smooth, rect, command, nullptr);
}

/// SDL's software renderer turns a picture by making a turned copy of all of it, which it then blends in
/// place. A band makes only the rows of that copy that its clip lets through, as SDL would, and blends
/// them with SDL's own blit: the same pixels at a band's share of the cost. The copy is kept while the
/// layer holds still, so that then it costs no more than a blend of it.
bool Renderer::turnWithinBand(const SDL_Surface& picture, bool smooth, const Rect& rect,
                              const DrawCommand& command, const LayerPicture* layer) {
    const auto turn = picture.format->format == SDL_PIXELFORMAT_ARGB8888
                          ? turnOf({picture.w, picture.h}, rect, command)
                          : std::nullopt;
    SDL_Rect clip;
    SDL_RenderGetClipRect(target_.get(), &clip);
    SDL_Surface* frame = frame_.get();
    if (!turn || SDL_RectEmpty(&clip) || !frame) return false;
    const SDL_Rect& copy = turn->copy;
    const int firstRow = std::max(clip.y, copy.y) - copy.y;
    const int endRow = std::min(clip.y + clip.h, copy.y + copy.h) - copy.y;
    if (firstRow >= endRow || copy.w <= 0) return true;
    // What the renderer was asked to draw before goes first.
    SDL_RenderFlush(target_.get());

    // The whole picture made room for the copy; each band fills in its own rows of it.
    LayerPicture::Turned* kept = nullptr;
    if (layer) {
        const auto found = std::ranges::find_if(*layer->turned, [&](const LayerPicture::Turned& each) {
            return each.placed == command.toPixels && each.smooth == smooth && each.copy &&
                   each.copy->w == copy.w && each.copy->h == copy.h;
        });
        if (found != layer->turned->end()) kept = &*found;
    }
    Uint8* rowsAt = nullptr;
    int pitch = 0;
    if (kept) {
        pitch = kept->copy->pitch;
        rowsAt = static_cast<Uint8*>(kept->copy->pixels) + static_cast<std::ptrdiff_t>(pitch) * firstRow;
        for (int row = firstRow; row < endRow;) {
            if (kept->rowsDone[static_cast<std::size_t>(row)] != 0) {
                ++row;
                continue;
            }
            int end = row;
            while (end < endRow && kept->rowsDone[static_cast<std::size_t>(end)] == 0) ++end;
            turnRows(picture, *turn, smooth, row, end,
                     static_cast<Uint8*>(kept->copy->pixels) + static_cast<std::ptrdiff_t>(pitch) * row,
                     pitch);
            std::fill(kept->rowsDone.begin() + row, kept->rowsDone.begin() + end, 1);
            row = end;
        }
    } else {
        // A copy that moves is made for this frame alone, in rows that the band keeps for the next.
        pitch = copy.w * 4;
        const auto bytes = static_cast<std::size_t>(pitch) * static_cast<std::size_t>(endRow - firstRow);
        if (scratch_.size() < bytes) scratch_.resize(bytes);
        std::fill_n(scratch_.begin(), bytes, Uint8{0});
        rowsAt = scratch_.data();
        turnRows(picture, *turn, smooth, firstRow, endRow, rowsAt, pitch);
    }
    const auto [firstColumn, endColumn] = columnsShown(rowsAt, pitch, copy.w, endRow - firstRow);
    if (firstColumn == endColumn) return true;
    const Surface rows(SDL_CreateRGBSurfaceFrom(rowsAt + static_cast<std::ptrdiff_t>(firstColumn) * 4,
                                                endColumn - firstColumn, endRow - firstRow, 32, pitch, kRed,
                                                kGreen, kBlue, kAlpha));
    if (!rows) return true;
    const auto [r, g, b, a] = command.color.bytes();
    SDL_SetSurfaceBlendMode(rows.get(), SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceAlphaMod(rows.get(), a);
    SDL_SetSurfaceColorMod(rows.get(), r, g, b);
    SDL_Rect before;
    SDL_GetClipRect(frame, &before);
    SDL_SetClipRect(frame, &clip);
    SDL_Rect at{copy.x + firstColumn, copy.y + firstRow, endColumn - firstColumn, endRow - firstRow};
    SDL_BlitSurface(rows.get(), nullptr, frame, &at);
    SDL_SetClipRect(frame, &before);
    return true;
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
