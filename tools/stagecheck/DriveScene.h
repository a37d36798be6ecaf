#pragma once
#include <cstdint>

#include "platform/app/Engine.h"

namespace engine {
class Scene;
}

// A small scene of its own for driving a car through the engine's frame loop with the game's frame and
// physics step, the same every run (one random seed). The preferences, the ad service and the clocks are
// the caller's to set before.
class DriveScene {
public:
    static constexpr float kFrame = 1.0f / 60.0f;  // the game's headless frame
    static constexpr std::uint64_t kSeed = 20240611;

    DriveScene();
    ~DriveScene();
    DriveScene(const DriveScene&) = delete;
    DriveScene& operator=(const DriveScene&) = delete;

    engine::Scene& scene();
    void Frame() { engine_.Frame(kFrame); }

private:
    engine::Engine engine_;
};
