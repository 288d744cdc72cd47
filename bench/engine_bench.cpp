#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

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
            const float depth = kRadius - Vec2{column + 0.5f, row + 0.5f}.distance({kRadius, kRadius});
            image.at(column, row) = {240, 180, 90, static_cast<uint8_t>(std::clamp(depth * 16, 0.f, 230.f))};
        }
    }
    return image;
}

std::vector<Vec2> scatter(int count) {
    std::mt19937 random(1);
    std::uniform_real_distribution<float> x(0, kViewSize.width), y(0, kViewSize.height);
    std::vector<Vec2> places(count);
    for (Vec2& place : places) place = {x(random), y(random)};
    return places;
}

void blendedSpritesThroughEngine(benchmark::State& state) {
    const auto screen = Screen::openHidden();
    director().runScene(make<Layer>());
    const auto add = [](const TexturePtr& texture, Vec2 place) {
        Sprite* sprite = make<Sprite>(texture);
        sprite->setPosition(place);
        director().scene()->addChild(sprite);
    };
    add(std::make_shared<Texture>(backgroundImage()), kViewSize.center());
    const auto disc = std::make_shared<Texture>(discImage());
    for (const Vec2 place : scatter(kBlendedSprites)) add(disc, place);

    Renderer renderer;
    for (auto _ : state) {
        director().drawScene(renderer, 1);
        screen->rasterize(renderer);
    }
    shutDown();
}

SDL_Texture* toSdlTexture(SDL_Renderer* renderer, const Image& image, SDL_BlendMode blend) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.width * 4);
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

void blendedSpritesThroughSdl(benchmark::State& state) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_GL_ResetAttributes();
    SDL_Window* window = SDL_CreateWindow("", 0, 0, kViewWidth, kViewHeight, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0) return state.SkipWithError(SDL_GetError());
    state.SetLabel(info.name);
    SDL_Texture* background = toSdlTexture(renderer, backgroundImage(), SDL_BLENDMODE_NONE);
    SDL_Texture* disc = toSdlTexture(renderer, discImage(), SDL_BLENDMODE_BLEND);
    const std::vector<Vec2> places = scatter(kBlendedSprites);

    for (auto _ : state) {
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, background, nullptr, nullptr);
        for (const Vec2 place : places) {
            constexpr float kSide = kSpriteSidePixels;
            const SDL_FRect target{place.x - kSide / 2, kViewSize.height - place.y - kSide / 2, kSide, kSide};
            SDL_RenderCopyF(renderer, disc, nullptr, &target);
        }
        // Reading one pixel waits until the frame is rasterised.
        const SDL_Rect corner{0, 0, 1, 1};
        Color4B pixel;
        SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

class Wanderer : public Sprite {
public:
    Wanderer(TexturePtr texture, Vec2 place) : Sprite(std::move(texture)) {
        setPosition(place);
        scheduleUpdate();
    }

    void update(float dt) override {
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
    Renderer renderer;
    for (auto _ : state) {
        director().step();
        director().drawScene(renderer, 1);
    }
    shutDown();
}

BENCHMARK(blendedSpritesThroughEngine)->Unit(benchmark::kMillisecond)->UseRealTime()->MinWarmUpTime(0.2);
BENCHMARK(blendedSpritesThroughSdl)->Unit(benchmark::kMillisecond)->UseRealTime()->MinWarmUpTime(0.2);
BENCHMARK(updateAndBatchMovingSprites)->Unit(benchmark::kMillisecond)->Arg(1000)->Arg(10000);

}  // namespace
