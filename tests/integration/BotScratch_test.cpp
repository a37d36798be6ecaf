/*
 * Puts the content's car on the physics ground, gets it going, then searches the motion model for
 * steering plans that slow it down in the least forward distance. The car only supplies the start
 * state: the plans are stepped through CarMotionModel from copies of it. For a barely started and
 * a running car, the shortest plan per corridor width is printed. Those figures are for reading;
 * the one check is that a respawned car stands on the ground.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/CarMotionModel.h"
#include "core/PrefabTypes.h"
#include "platform/physics/Rigidbody.h"
#include "vehicle/CarRig.h"
#include "vehicle/Effects.h"
#include "vehicle/Player.h"

namespace {

// The content's car on a wide ground, steered step by step like the player does.
class BotScratchModel : public CarRig {
protected:
    void SetUp() override {
        CarRig::SetUp();
        PrefabTypes::Register();
        Effects::ResetShuttingDownForTests();
        player = &scene().CreateObject("Player").AddComponent<Player>();
        spawn = &scene().CreateObject("Spawn");
        spawn->transform().SetPosition({0, 0.6f, -60});
    }
    // A fresh car standing at the spawn point.
    void Respawn() {
        // The spawn point lies 0.6 up, so the car gets 50 physics steps to drop and settle before
        // anything is driven or measured.
        player->SpawnAt(spawn->transform());
        Steps(50);
        ASSERT_TRUE(car().WasGrounded);
    }
    // Looked up through the player at each call, so after a Respawn it gives the car the player
    // holds then.
    Car& car() { return *player->currentCar; }

    // Holds each input of `inputs` for `steps` physics steps and returns where the car was after each step.
    std::vector<glm::vec2> Drive(const std::vector<int>& inputs, int steps) {
        std::vector<glm::vec2> track;
        for (int input : inputs) {
            for (int i = 0; i < steps; ++i) {
                car().SetInput(input);
                Steps(1);
                const glm::vec3 p = car().transform().position();
                track.emplace_back(p.x, p.z);
            }
        }
        return track;
    }
    std::vector<glm::vec2> Forecast(const std::vector<int>& inputs, int steps) {
        const CarMotionModel model(car());
        CarMotionModel::State s = model.Now();
        std::vector<glm::vec2> track;
        for (int input : inputs) {
            for (int i = 0; i < steps; ++i) {
                CarMotionModel::Step(s, model, input, kStep);
                track.push_back(s.position);
            }
        }
        return track;
    }

    Player* player = nullptr;
    engine::GameObject* spawn = nullptr;
};

TEST_F(BotScratchModel, Long) {
  for (int warm : {0, 1}) {
    Respawn();
    // The warm round drives straight for 20 x 10 = 200 physics steps; the other takes a single
    // step, so its plans begin almost from standstill.
    if (warm) Drive({0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0}, 10); else { car().SetInput(0); Steps(1); }
    CarMotionModel model(car());
    const auto s0 = model.Now();
    printf("start v=%.1f\n", glm::length(s0.velocity));
    const float durs[] = {0.0f, 0.2f, 0.4f, 0.6f, 0.9f, 1.2f, 1.6f};
    struct R { float fwd, lo, hi; int a, b, c, brake; float ta, tb, tc; };
    std::vector<R> all;
    for (int a = -1; a <= 1; ++a) for (float ta : durs) for (int b = -1; b <= 1; ++b) for (float tb : durs) for (int c = -1; c <= 1; ++c) for (float tc : durs) for (int br = -1; br <= 1; br += 2) {
        auto s = s0; glm::vec2 lo = s.position, hi = s.position;
        // The 1e-4 keeps rounding in the summed time from adding a step: 0.2 s gives 5 steps of
        // 0.04 s, and 0 s gives none.
        auto run = [&](int in, float T) { for (float t = 0; t < T - 1e-4f; t += 0.04f) { CarMotionModel::Step(s, model, in, 0.04f); lo = glm::min(lo, s.position); hi = glm::max(hi, s.position);} };
        run(a, ta); run(b, tb); run(c, tc);
        float bt = 0; bool ok = false;
        // The last turn is held until the speed falls below 7, for at most 4 s. The first half
        // second does not count, or a car that starts slow would pass as braked at once.
        for (; bt < 4.0f; bt += 0.04f) { CarMotionModel::Step(s, model, br, 0.04f); lo = glm::min(lo, s.position); hi = glm::max(hi, s.position); if (bt > 0.5f && glm::length(s.velocity) < 7) { ok = true; break; } }
        if (!ok) continue;
        all.push_back({hi.y - s0.position.y, lo.x - s0.position.x, hi.x - s0.position.x, a, b, c, br, ta, tb, tc});
    }
    for (float W : {8.0f, 12.0f, 16.0f, 20.0f, 24.0f}) {
        // centred: both sides within W/2
        float bestC = 1e9, bestS = 1e9; R rc{}, rs{};
        for (auto& r : all) {
            // With W = 8, a plan reaching 3 to one side and 5 to the other fails here, as 5 > 4,
            // but passes the next test, as 3 + 5 <= 8.
            if (-r.lo <= W / 2 && r.hi <= W / 2 && r.fwd < bestC) { bestC = r.fwd; rc = r; }
            if (r.hi - r.lo <= W && r.fwd < bestS) { bestS = r.fwd; rs = r; }
        }
        printf("W=%.0f centred fwd=%.1f [%d %.1f %d %.1f %d %.1f b%d]  anywhere fwd=%.1f\n", W, bestC, rc.a, rc.ta, rc.b, rc.tb, rc.c, rc.tc, rc.brake, bestS);
    }
  }
}
}  // namespace
