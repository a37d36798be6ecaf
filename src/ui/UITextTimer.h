#pragma once
#include <string>

#include "platform/events/Event.h"
#include "platform/scene/Component.h"

namespace engine {
class Text;
}  // namespace engine

// Counts down on its label as "mm:ss" and says when the time is up.
class UITextTimer : public engine::Behaviour<UITextTimer> {
public:
    engine::Event<> OnTimerUp;
    engine::Text* label = nullptr;
    float time = 0.0f;
    bool updating = false;

    void InitTimer(float seconds);

    // Whole seconds as "mm:ss"; less than nothing shows as "00:00".
    static std::string Format(float seconds);

protected:
    void Start() override;
    void Update() override;
};
