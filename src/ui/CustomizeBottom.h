#pragma once
#include <vector>

#include "platform/render/FreshOnCopy.h"
#include "platform/scene/Component.h"
#include "platform/tween/TweenHandle.h"
#include "progression/UNLOCK_TYPE.h"

struct CarUnlock;
struct UIContext;

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

// The shop's bottom bar: one element per way of getting the cars of a page. Coins: buy a random car of
// the page, or watch a video for coins. Weekly: how many more daily rewards the highlighted car needs.
class CustomizeBottom : public engine::Behaviour<CustomizeBottom> {
public:
    static constexpr float FADE_TIME = 0.2f;
    static constexpr float WEEKLY_FADE_TIME = 0.3f;
    static constexpr float UNAVAILABLE_ALPHA = 0.3f;
    static constexpr float PULSE_REST = 0.2f;

    struct Element {
        UNLOCK_TYPE type = UNLOCK_TYPE::None;
        engine::CanvasGroup* group = nullptr;
        bool enabled = true;
    };

    std::vector<Element> elements;

    void SetType(UNLOCK_TYPE type);
    // The bar for `data` in the collection of `context`, with the daily rewards claimed there.
    void SetCarData(const CarUnlock& data, const UIContext& context);
    void SetFreeCoinsButtonAvailable(bool available);
    void SetUnlockButtonAvailable(bool available);
    // `claimed` daily rewards of the `goal` prize cars' worth; a goal below 0 hides the progress.
    void SetWeeklyUnlock(int claimed, int goal);
    void PlayUnlockButtonAnimation();
    void StopUnlockButtonAnimation();

    void RemapReferences(const engine::ObjectMap& map) override;

protected:
    void OnDestroy() override;

private:
    Element* Find(UNLOCK_TYPE type);
    engine::GameObject* Child(UNLOCK_TYPE type, const char* path);
    void SetButtonAvailable(const char* button, bool available);
    engine::TweenHandle CreatePulse(engine::GameObject& button);

    engine::FreshOnCopy<engine::TweenHandle> pulse_;
};
