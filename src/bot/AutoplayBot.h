#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "bot/AutoplayFinger.h"
#include "bot/GroundMap.h"
#include "bot/SnowMap.h"
#include "bot/SnowTarget.h"
#include "bot/SteeringPlanner.h"
#include "platform/scene/Component.h"

class Car;
class GrassController;
class Player;
class SnowmanSpawner;

// Plays the game like a good player, for tests, soak runs and the stage validator: it clears the snow by
// touching the screen's halves as a finger would, nothing else. It taps a car that waits at its spawn
// point into motion, then lets the planner choose the side to hold from a look a few seconds ahead: clear
// of the arena's edges, its holes and its obstacles, through the most snow, towards the patch worth the
// least way (SnowTarget), or to a snowman on the field, which holds the stage open until it is burst.
// Screens that are not the drive have their registered handlers (AutoplayScreens).
// While no car can be driven it keeps its finger off the screen.
class AutoplayBot : public engine::Behaviour<AutoplayBot> {
public:
    // The switch outlives scenes: the command line or the driver sets it before the game scene exists.
    static void SetOn(bool on);
    static bool On();

    // The driver's {"cmd":"autoplay","on":true|false}; answers {"on": ...}.
    static nlohmann::ordered_json Command(const nlohmann::json& command);
    // state.autoplay: the switch, and what the scene's bot is doing when there is one.
    static nlohmann::json State();

    // The target snow (world x, z), if any.
    std::optional<glm::vec2> target;
    int steering = 0;  // the side held: -1 left, 0 none, +1 right
    int stagesCleared = 0;
    // The screen handler that had the last frame, empty while driving.
    std::string screen;
    // Handed by the wiring step: what the bot reads of the scene.
    const GrassController* snowField = nullptr;
    const Player* player = nullptr;
    const SnowmanSpawner* snowmen = nullptr;
    // The screen the screen director entered last; none in a scene without screens.
    std::function<std::string()> shownScreen;

    nlohmann::json StateJson() const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    // Seconds between two looks ahead, in whole frames (every frame when frames are slower); the plan chosen
    // is followed in between. A slow frame rate gives the plan longer to go wrong between two looks.
    static constexpr float DECIDE_EVERY = 0.05f;
    // Seconds between two choices of the target snow (sooner when the target is cleared).
    static constexpr float RETARGET_EVERY = 0.25f;
    // Tufts bursting a snowman is worth to the planner: more than any snow on the way.
    static constexpr float SNOWMAN_PRIZE = 500.0f;
    // Metres of the arena around the snow and the car that the ground survey covers.
    static constexpr float SURVEY_MARGIN = 8.0f;

    Car* CurrentCar() const;
    Car* DrivableCar() const;
    static int FramesBetweenLooks();
    // Keeps the snow and ground maps on the current layout and counts a cleared field.
    void Follow(const GrassController& field, const Car* car);
    void SurveyAround(const Car* car);
    void Drive(Car& car, const GrassController& field);
    SteeringPlanner::Situation Look(const Car& car, const GrassController& field);
    void Retarget(const glm::vec2& plough, const glm::vec2& travel, float now);
    std::optional<glm::vec2> LiveSnowman() const;
    void Steer(int side);

    AutoplayFinger finger_;
    SnowMap snow_;
    GroundMap ground_;
    SnowTarget picker_;
    SteeringPlanner planner_;
    std::uint64_t layout_ = 0;
    bool counted_ = false;  // this layout's clear was counted
    const Car* lastCar_ = nullptr;
    int framesToDecide_ = 0;
    float retargetAt_ = 0.0f;
    SteeringPlanner::Plan plan_;  // followed between two looks
    float planStart_ = 0.0f;
};
