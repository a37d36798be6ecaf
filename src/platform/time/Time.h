#pragma once
#include <cstdint>

namespace engine {

struct TimeState {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    double fixedTime = 0;
    float fixedDeltaTime = 0.02f;  // Time::kDefaultFixedDeltaTime
    float timeScale = 1;
    std::int64_t frameCount = 0;
    int targetFrameRate = -1;
    bool inFixedStep = false;
    float savedDeltaTime = 0;
};

// Frame and game time of the running engine. The main loop advances it; everyone reads it.
class Time {
public:
    static constexpr float kDefaultFixedDeltaTime = 0.02f;

    static float deltaTime() { return s.deltaTime; }                  // scaled frame time
    static float unscaledDeltaTime() { return s.unscaledDeltaTime; }
    static double time() { return s.time; }                            // game time since the scene engine started
    static double unscaledTime() { return s.unscaledTime; }
    static double realtimeSinceStartup() { return s.unscaledTime; }    // simulated in headless mode
    static float fixedDeltaTime() { return s.fixedDeltaTime; }
    static float fixedTime() { return static_cast<float>(s.fixedTime); }
    static float timeScale() { return s.timeScale; }
    static std::int64_t frameCount() { return s.frameCount; }
    static int targetFrameRate() { return s.targetFrameRate; }
    static bool inFixedStep() { return s.inFixedStep; }

    static void SetTimeScale(float scale);
    static void SetFixedDeltaTime(float step);
    static void SetTargetFrameRate(int fps) { s.targetFrameRate = fps; }

    // Used by the main loop only.
    static void BeginFrame(float unscaledDt);
    static void BeginFixedStep();
    static void EndFixedStep();
    static void EndFrame() { ++s.frameCount; }
    static void Reset();

private:
    static inline TimeState s{};
};

}  // namespace engine
