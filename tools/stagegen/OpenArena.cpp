#include "OpenArena.h"

#include <algorithm>

namespace stagegen {

namespace {

using F = Footprint;

constexpr float kLength = 42.0f;     // the field's length up the screen
constexpr float kSpawnZ = -17.0f;
constexpr float kSnowCentreZ = 2.0f;  // the patches sit where the camera shows the car coming at them

float Width(int difficulty) { return 28.0f - static_cast<float>(difficulty); }

// Every sixth variant is drawn the other way round, and the patches move up and down the field, so a
// list of twenty stages repeats none.
float Mirror(int variant) { return (variant / 6) % 2 ? -1.0f : 1.0f; }
float SnowShift(int variant) { return 2.0f * static_cast<float>((variant / 3) % 3 - 1); }

}  // namespace

StageLayout OpenArena::Make(std::string name, int id, int difficulty, int variant) {
    difficulty = std::clamp(difficulty, 0, kHardest);
    StageLayout stage(std::move(name), id);
    Field(stage, difficulty, variant);
    stage.Spawn({0, kSpawnZ});
    Snow(stage, difficulty, variant);
    Ice(stage, difficulty, variant);
    Obstacles(stage, difficulty, variant);
    stage.Curbs(static_cast<StageLayout::CurbStyle>((variant / 2) % 3));
    return stage;
}

void OpenArena::Field(StageLayout& stage, int difficulty, int variant) {
    const float width = Width(difficulty);
    switch ((variant / 6 + variant + difficulty) % 3) {
        case 0:
            stage.Ground(F::Rect({0, 0}, {width, kLength}));
            break;
        case 1:  // a capsule: round ends make the corners no trap
            stage.Ground(F::Rect({0, 0}, {width, kLength - width}));
            stage.Ground(F::Disc({0, -(kLength - width) * 0.5f}, width * 0.5f));
            stage.Ground(F::Disc({0, (kLength - width) * 0.5f}, width * 0.5f));
            break;
        default: {  // tilted a little, narrower so it stays in view
            const float tilt = 5.0f * Mirror(variant);
            stage.Ground(F::Rect({0, 0}, {std::min(width, 25.0f), kLength - 2.0f}, tilt));
            break;
        }
    }
}

void OpenArena::Snow(StageLayout& stage, int difficulty, int variant) {
    // About 320 to 530 tufts each: 10 to 50 s for the bot, stragglers included. Every pattern has snow
    // straight ahead of the start, so the first tap clears some.
    const float spread = 1.0f + 0.5f * static_cast<float>(difficulty);  // harder: patches further apart
    const glm::vec2 c(0, kSnowCentreZ + SnowShift(variant));
    const float m = Mirror(variant);
    // The first difficulties' patches keep half a metre further in: a new player's stage is over sooner.
    const float inset = difficulty <= 1 ? 0.5f : 0.0f;
    const auto patch = [&](const Footprint& shape) { stage.SnowPath(shape.Grown(-inset)); };
    switch (variant % 6) {
        case 0:
            patch(F::Disc(c, 6.0f));
            break;
        case 1:
            patch(F::Rect(c + glm::vec2(m, 0), {10, 12}));
            break;
        case 2:
            patch(F::Disc(c + glm::vec2(m * (-2.5f - spread * 0.5f), -3), 4.5f));
            patch(F::Disc(c + glm::vec2(m * (5.0f + spread), 5), 4.5f));
            break;
        case 3:
            patch(F::Disc(c + glm::vec2(-5.0f - spread, -3), 3.5f));
            patch(F::Disc(c + glm::vec2(5.0f + spread, -3), 3.5f));
            patch(F::Disc(c + glm::vec2(m, 4.0f + spread), 3.5f));
            break;
        case 4:
            patch(F::Rect(c, {12, 8}, 30.0f * m));
            break;
        default:
            patch(F::Disc(c + glm::vec2(m * 1.5f, -2.0f - spread * 0.5f), 5.0f));
            patch(F::Disc(c + glm::vec2(m * -2.0f, 5.5f + spread * 0.5f), 3.5f));
            break;
    }
}

void OpenArena::Ice(StageLayout& stage, int difficulty, int variant) {
    // Ponds are ground the car drives over: looks, and patches the snow leaves out.
    if (difficulty == 0) {
        return;
    }
    const float side = variant % 2 ? 1.0f : -1.0f;
    stage.Pond(F::Disc({side * 7.0f, 13.0f}, 1.5f + 0.5f * static_cast<float>(difficulty)), difficulty > 2 ? "IceDeep" : "Ice");
    if (difficulty > 1) {
        stage.Pond(F::Disc({-side * 6.0f, -9.0f}, 2.0f));
    }
}

void OpenArena::Obstacles(StageLayout& stage, int difficulty, int variant) {
    // Along the far end and in the corners, where no turn for the snow needs the ground.
    const float width = Width(difficulty);
    const float far = kLength * 0.5f - 2.5f;
    const float side = width * 0.5f - 2.5f;
    if (difficulty >= 1) {
        stage.Cone({-4, far});
        stage.Cone({4, far});
    }
    if (difficulty >= 2) {
        stage.Rock({variant % 2 ? side : -side, far - 1.0f}, 1.6f);
        stage.Cones({-side, -far + 3.0f}, {-side, -far + 6.0f}, 2);
    }
    if (difficulty >= 3) {
        stage.Pine({variant % 2 ? -side : side, far - 1.0f});
        stage.Barrier({0, far + 0.5f}, 3.0f);
        stage.Cones({side, -far + 3.0f}, {side, -far + 6.0f}, 2);
    }
}

}  // namespace stagegen
