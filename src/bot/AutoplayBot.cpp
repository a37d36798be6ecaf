#include "bot/AutoplayBot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "bot/AutoplayScreens.h"
#include "pickups/Snowman.h"
#include "pickups/SnowmanSpawner.h"
#include "platform/app/AutomationDriver.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "snow/GrassController.h"
#include "snow/GrassDestroyer.h"
#include "vehicle/Car.h"
#include "vehicle/Player.h"

namespace {

bool on = false;

// The car clears snow around itself only, so removals are recounted this far around it.
constexpr float SYNC_RADIUS = 3.0f;

glm::vec2 Flat(const glm::vec3& v) { return {v.x, v.z}; }

// The car's foremost clearing volume: how far ahead of the car it sits and how far it reaches over the
// tufts, which stand at height zero.
SteeringPlanner::Plough PloughOf(const Car& car, const GrassController& field) {
    SteeringPlanner::Plough plough;
    float foremost = -std::numeric_limits<float>::infinity();
    const glm::vec3 origin = car.transform().position();
    const glm::vec3 forward = car.transform().forward();
    for (const GrassDestroyerRef& ref : field.destroyers) {
        const GrassDestroyer* destroyer = ref.Active();
        if (!destroyer) {
            continue;
        }
        const glm::vec3 at = destroyer->transform().position();
        const float ahead = glm::dot(at - origin, forward);
        if (ahead > foremost) {
            foremost = ahead;
            plough.forward = ahead;
            plough.reach = std::sqrt(std::max(0.0f, destroyer->sqrRadius - at.y * at.y));
        }
    }
    return plough;
}

}  // namespace

void AutoplayBot::SetOn(bool value) { on = value; }

bool AutoplayBot::On() { return on; }

nlohmann::ordered_json AutoplayBot::Command(const nlohmann::json& command) {
    SetOn(engine::AutomationDriver::Field<bool>(command, "on"));
    return {{"on", On()}};
}

nlohmann::json AutoplayBot::State() {
    if (const auto* bot = engine::Scenes().FindFirstObjectOfType<AutoplayBot>()) {
        return bot->StateJson();
    }
    return AutoplayBot().StateJson();
}

nlohmann::json AutoplayBot::StateJson() const {
    return {{"on", On()},
            {"target", target ? nlohmann::json{target->x, target->y} : nlohmann::json(nullptr)},
            {"steering", steering},
            {"stagesCleared", stagesCleared},
            {"screen", screen.empty() ? nlohmann::json(nullptr) : nlohmann::json(screen)}};
}

void AutoplayBot::OnDestroy() { finger_.Lift(); }

void AutoplayBot::Update() {
    finger_.Update();
    if (!On()) {
        Steer(0);
        return;
    }
    screen = AutoplayScreens::Handle(finger_, shownScreen ? shownScreen() : std::string());
    if (!screen.empty()) {
        steering = 0;  // the screen's handler has the finger
        return;
    }
    const GrassController* field = snowField;
    Car* car = DrivableCar();
    if (field) {
        Follow(*field, car);
    }
    if (!field || !car) {
        Steer(0);
        return;
    }
    Drive(*car, *field);
}

Car* AutoplayBot::CurrentCar() const { return player ? player->currentCar : nullptr; }

Car* AutoplayBot::DrivableCar() const {
    Car* car = CurrentCar();
    if (!car || car->dead || car->finished || !car->_body || car->_body->isKinematic()) {
        return nullptr;  // none yet, gone, done, or hanging on the magnet
    }
    return car;
}

void AutoplayBot::Follow(const GrassController& field, const Car* car) {
    const glm::vec2 around = car ? Flat(car->transform().position()) : glm::vec2(0.0f);
    const bool fresh = field.LayoutNumber() != layout_;
    snow_.Sync(field, around, SYNC_RADIUS);
    if (fresh) {
        layout_ = field.LayoutNumber();
        counted_ = false;
        picker_.Reset();
        planner_.Reset();
        target.reset();
        framesToDecide_ = 0;
        ground_.Forget();
    }
    if (!ground_.Surveyed() && car) {
        SurveyAround(car);
    }
    const Car* current = CurrentCar();
    const bool carLost = current && current->dead;
    if (!counted_ && field.GetTotalObjects() > 0 && field.GetRemainingObjects() <= 0 && !carLost) {
        counted_ = true;
        ++stagesCleared;
    }
}

// The arena is surveyed over the snow and where the car stands, with room around for its turns.
void AutoplayBot::SurveyAround(const Car* car) {
    const glm::vec2 at = Flat(car->transform().position());
    glm::vec2 lo = at, hi = at;
    if (!snow_.Empty()) {
        lo = glm::min(lo, snow_.lo());
        hi = glm::max(hi, snow_.hi());
    }
    ground_.Survey(lo - SURVEY_MARGIN, hi + SURVEY_MARGIN);
}

void AutoplayBot::Drive(Car& car, const GrassController& field) {
    if (&car != lastCar_) {
        lastCar_ = &car;  // a new car (a spawn): look at once
        framesToDecide_ = 0;
        planner_.Reset();
    }
    if (!car.started && !car.WasGrounded) {
        Steer(0);  // still falling onto the arena: input now would not start the engine
        return;
    }
    if (framesToDecide_-- > 0 && car.started) {
        Steer(plan_.InputAt(engine::Time::time() - planStart_));  // the plan chosen last goes on
        return;
    }
    framesToDecide_ = FramesBetweenLooks() - 1;
    const SteeringPlanner::Situation situation = Look(car, field);
    const SteeringPlanner::Decision decision = planner_.Choose(situation, snow_, ground_);
    plan_ = decision.plan;
    planStart_ = situation.now;
    if (!car.started) {
        // Any touch starts the engine, a tap keeps it straight; a held side could be the press that takes
        // the title screen away instead, and the car would wait for the next one.
        finger_.Tap(AutoplayFinger::SteeringPoint(-1));
        steering = 0;
        return;
    }
    Steer(plan_.FirstInput());
}

int AutoplayBot::FramesBetweenLooks() {
    const float frame = engine::Time::deltaTime();
    return frame > 0.0f ? std::max(1, static_cast<int>(std::lround(DECIDE_EVERY / frame))) : 1;
}

SteeringPlanner::Situation AutoplayBot::Look(const Car& car, const GrassController& field) {
    SteeringPlanner::Situation s;
    s.model = CarMotionModel(car);
    s.plough = PloughOf(car, field);
    s.now = engine::Time::time();
    const CarMotionModel::State& now = s.model.Now();
    Retarget(now.position + now.Forward() * s.plough.forward,
             glm::dot(now.velocity, now.velocity) > 0.01f ? now.velocity : now.Forward(), s.now);
    s.target = target;
    s.prize = LiveSnowman() ? SNOWMAN_PRIZE : 0.0f;
    s.holding = steering;
    // The touch is read at the next frame and acted on from the physics steps after it.
    s.latency = engine::Time::deltaTime();
    return s;
}

// A snowman on the field holds the stage open until the plough bursts it.
std::optional<glm::vec2> AutoplayBot::LiveSnowman() const {
    const Snowman* snowman = snowmen ? snowmen->currentSnowman() : nullptr;
    if (!snowman || !snowman->IsAlive()) {
        return std::nullopt;
    }
    return Flat(snowman->transform().position());
}

void AutoplayBot::Retarget(const glm::vec2& plough, const glm::vec2& travel, float now) {
    if (const std::optional<glm::vec2> snowman = LiveSnowman()) {
        target = snowman;
        return;
    }
    const int cell = target ? snow_.CellAt(*target) : -1;
    const bool cleared = cell < 0 || snow_.Count(cell) <= 0;
    if (cleared || now >= retargetAt_ || now < retargetAt_ - RETARGET_EVERY) {
        target = picker_.Pick(snow_, ground_, plough, travel, now);
        retargetAt_ = now + RETARGET_EVERY;
    }
}

void AutoplayBot::Steer(int side) {
    steering = side;
    side == 0 ? finger_.Lift() : finger_.Hold(AutoplayFinger::SteeringPoint(side));
}
