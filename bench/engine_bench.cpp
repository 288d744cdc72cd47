/*
 * Times one picture, a background under 300 translucent discs, as the engine draws it and as SDL's
 * own renderer draws it, and separately the cost of updating and batching many moving sprites.
 * Both painters build their images and positions with the same helpers, so the two times are for
 * the same work. The engine's side goes through the global director, so a scene has to be running
 * before sprites are added, and the engine is shut down at the end of each benchmark.
 */
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <stdexcept>

#include "engine/director.h"
#include "engine/layer.h"
#include "engine/render/screen.h"
#include "engine/sprite.h"

using namespace engine;

namespace {

constexpr int kBlendedSprites = 300;
constexpr int kSpriteSidePixels = 128;
constexpr int kViewWidth = static_cast<int>(kViewSize.width);
constexpr int kViewHeight = static_cast<int>(kViewSize.height);

// The gradient fits its byte channels only while the view is under 1280 high and 768 wide, since
// 1280 / 5 and 768 / 3 are both 256 and would wrap to 0.
Image backgroundImage() {
    Image image = Image::filled(kViewWidth, kViewHeight, {});
    for (int row = 0; row < image.height; ++row) {
        for (int column = 0; column < image.width; ++column)
            image.at(column, row) = {90, uint8_t(row / 5), uint8_t(column / 3)};
    }
    return image;
}

/// A soft disc that touches all four edges, so that there is no clear margin to leave out.
Image discImage() {
    Image image = Image::filled(kSpriteSidePixels, kSpriteSidePixels, {});
    constexpr float kRadius = kSpriteSidePixels / 2.f;
    for (int row = 0; row < image.height; ++row) {
        for (int column = 0; column < image.width; ++column) {
            // Measured from pixel centres, hence the halves. The alpha grows by 16 for each pixel
            // inward and levels off at 230 some 14 pixels from the rim: column 0 of row 64 lies
            // about 0.5 deep and gets 7. Corners have a negative depth, which the clamp must raise
            // to 0 before the cast to a byte.
            const float depth = kRadius - Vec2{column + 0.5f, row + 0.5f}.distance({kRadius, kRadius});
            image.at(column, row) = {240, 180, 90, static_cast<uint8_t>(std::clamp(depth * 16, 0.f, 230.f))};
        }
    }
    return image;
}

std::vector<Vec2> scatter(int count) {
    // The fixed seed makes each call with the same count return the same places, which is how both
    // painters come to draw the same layout.
    std::mt19937 random(1);
    std::uniform_real_distribution<float> x(0, kViewSize.width), y(0, kViewSize.height);
    std::vector<Vec2> places(count);
    for (Vec2& place : places) place = {x(random), y(random)};
    return places;
}

class EnginePainter {
public:
    EnginePainter() {
        // The scene comes first because add() reaches it through the director.
        director().runScene(make<Layer>());
        add(std::make_shared<Texture>(backgroundImage()), kViewSize.center());
        const auto disc = std::make_shared<Texture>(discImage());
        for (const Vec2 place : scatter(kBlendedSprites)) add(disc, place);
    }
    ~EnginePainter() {
        // The SDL painter is built later and so destroyed earlier, and may have left another
        // context current, or none.
        makeCurrent();
        shutDown();
    }

    void paint() {
        // The two painters alternate within one thread, so each engine frame claims its own
        // context again before it draws.
        makeCurrent();
        director().drawScene(renderer_, 1);
        screen_->rasterize(renderer_);
    }

private:
    static void add(const TexturePtr& texture, Vec2 place) {
        Sprite* sprite = make<Sprite>(texture);
        sprite->setPosition(place);
        director().scene()->addChild(sprite);
    }
    void makeCurrent() const { SDL_GL_MakeCurrent(window_, context_); }

    // Must stay ahead of the next two members: they are initialised in this order and pick up
    // whichever window and context are current once the screen has been opened.
    std::unique_ptr<Screen> screen_ = Screen::openHidden();
    SDL_Window* window_ = SDL_GL_GetCurrentWindow();
    SDL_GLContext context_ = SDL_GL_GetCurrentContext();
    Renderer renderer_;
};

class SdlPainter {
public:
    ~SdlPainter() {
        // Destroying the renderer also frees the textures made with it, so they are not destroyed
        // one by one.
        SDL_DestroyRenderer(renderer_);
        SDL_DestroyWindow(window_);
    }

    void paint() const {
        constexpr float kSide = kSpriteSidePixels;
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, background_, nullptr, nullptr);
        for (const Vec2 place : places_) {
            // Places are sprite centres with y growing upward, while SDL wants the top left corner
            // with y growing downward. A place at x 100 and y 0 gives a left edge of 36 and a top
            // 64 above the bottom of the view.
            const SDL_FRect target{place.x - kSide / 2, kViewSize.height - place.y - kSide / 2, kSide, kSide};
            SDL_RenderCopyF(renderer_, disc_, nullptr, &target);
        }
        // Reading one pixel waits until the frame is rasterised.
        const SDL_Rect corner{0, 0, 1, 1};
        Color4B pixel;
        SDL_RenderReadPixels(renderer_, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    }

private:
    SDL_Texture* upload(const Image& image, SDL_BlendMode blend) const {
        SDL_Texture* texture =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
        // Also catches a window or renderer that could not be created, because SDL then returns no
        // texture either.
        if (!texture) throw std::runtime_error(SDL_GetError());
        // The pitch is in bytes, four to a pixel with no padding, so a row of the disc takes 512.
        SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.width * 4);
        SDL_SetTextureBlendMode(texture, blend);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        return texture;
    }

    SDL_Window* window_ = SDL_CreateWindow("", 0, 0, kViewWidth, kViewHeight, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer_ = SDL_CreateRenderer(window_, -1, 0);
    // The textures need the renderer, so they must be declared after it.
    SDL_Texture* background_ = upload(backgroundImage(), SDL_BLENDMODE_NONE);
    SDL_Texture* disc_ = upload(discImage(), SDL_BLENDMODE_BLEND);
    std::vector<Vec2> places_ = scatter(kBlendedSprites);
};

template <class Painter>
double millisecondsToPaint(Painter& painter) {
    const auto start = std::chrono::steady_clock::now();
    painter.paint();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values) {
    // Sorts its own copy, so the caller's list keeps its order. With 200 values the answer is the
    // one at index 100, the upper of the middle two; an empty list is not allowed.
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// The two take turns frame by frame, so that whatever else the machine does slows both alike.
void blendedSpritesAgainstSdl(benchmark::State& state) {
    EnginePainter ours;
    SdlPainter theirs;
    std::vector<double> ourTimes, theirTimes;
    for (auto _ : state) {
        ourTimes.push_back(millisecondsToPaint(ours));
        theirTimes.push_back(millisecondsToPaint(theirs));
    }
    // The benchmark's own time covers both painters together, so the separate results are given as
    // counters. A ratio below 1 means that the engine was faster.
    state.counters["engine_ms"] = median(ourTimes);
    state.counters["sdl_ms"] = median(theirTimes);
    state.counters["ratio"] = median(ourTimes) / median(theirTimes);
}

class Wanderer : public Sprite {
public:
    Wanderer(TexturePtr texture, Vec2 place) : Sprite(std::move(texture)) {
        setPosition(place);
        scheduleUpdate();
    }

    void update(float dt) override {
        // Moves 60 units a second, so 1 unit for a step of 1/60. A sprite past the right edge
        // starts again at 0, which keeps the number in view steady however long the run lasts.
        const float x = getPositionX() + 60 * dt;
        setPositionX(x > kViewSize.width ? 0 : x);
    }
};

void updateAndBatchMovingSprites(benchmark::State& state) {
    director().runScene(make<Layer>());
    const auto disc = std::make_shared<Texture>(discImage());
    for (const Vec2 place : scatter(static_cast<int>(state.range(0)))) {
        director().scene()->addChild(make<Wanderer>(disc, place));
    }
    // One renderer serves all the frames, and no screen is opened here, so rasterising is left out
    // of the time.
    Renderer renderer;
    for (auto _ : state) {
        director().step();
        director().drawScene(renderer, 1);
    }
    shutDown();
}

BENCHMARK(blendedSpritesAgainstSdl)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(updateAndBatchMovingSprites)->Unit(benchmark::kMillisecond)->Arg(1000)->Arg(10000);

}  // namespace
