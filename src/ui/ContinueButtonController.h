#pragma once
#include "platform/scene/Component.h"

namespace engine {
class GameObject;
}  // namespace engine

// Picks the continue button's icon. Continuing costs no advert, so the plain icon shows.
class ContinueButtonController : public engine::Behaviour<ContinueButtonController> {
public:
    engine::GameObject* ios_visual = nullptr;
    engine::GameObject* android_visual = nullptr;
    engine::GameObject* no_ad_visual = nullptr;

    void Check();

    void RemapReferences(const engine::ObjectMap& map) override;

protected:
    void Start() override { Check(); }
};
