/*
 * Start builds one endless sequence of four steps, each a slide of the dot and a rest, and tags it
 * with this component as its target. The car picture is switched by a small side sequence that
 * each step launches. With 0.5 s to move and 0.4 s to rest, a full round takes 3.6 s.
 */
#include "ui/SliderTutorialScript.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "ui/UIObjects.h"

namespace {

constexpr float EASE_AMPLITUDE = 1.0f;
constexpr float EASE_PERIOD = 2.2f;

}  // namespace

void SliderTutorialScript::ShowOnly(engine::GameObject* car) {
    for (engine::GameObject* each : {leftCar, centerCar, rightCar}) {
        UIObjects::SetActive(each, each == car);
    }
}

void SliderTutorialScript::Start() {
    if (!dot) {
        return;
    }
    engine::Transform& t = dot->transform();
    struct Step {
        engine::GameObject* car;
        float x;
    };
    // The dot at the right goes with leftCar and at the left with rightCar.
    const Step steps[] = {{leftCar, DOT_REACH}, {centerCar, 0.0f}, {rightCar, -DOT_REACH}, {centerCar, 0.0f}};
    auto loop = engine::Tweens().Sequence();
    for (const Step& step : steps) {
        engine::GameObject* car = step.car;
        // The wait runs in its own sequence because it must overlap the slide; appended to the
        // loop, it would hold the dot back by 0.2 s.
        loop.AppendCallback([this, car] {
            engine::Tweens()
                .Sequence()
                .AppendInterval(CAR_DELAY)
                .AppendCallback([this, car] { ShowOnly(car); })
                .SetRealTime()
                .SetTarget(this);
        });
        loop.Append(engine::Tweens()
                        .To([&t] { return t.localPosition().x; },
                            [&t](float x) {
                                // Reads the position afresh and changes x alone, so y and z stay
                                // as placed.
                                glm::vec3 p = t.localPosition();
                                p.x = x;
                                t.SetLocalPosition(p);
                            },
                            step.x, MOVE_TIME)
                        .SetEase(engine::Ease::InOutSine, EASE_AMPLITUDE, EASE_PERIOD));
        loop.AppendInterval(REST_TIME);
    }
    loop.SetLoops(-1).SetRealTime().SetTarget(this);
}

void SliderTutorialScript::RemapReferences(const engine::ObjectMap& map) {
    leftCar = map.Remap(leftCar);
    rightCar = map.Remap(rightCar);
    centerCar = map.Remap(centerCar);
    dot = map.Remap(dot);
}
