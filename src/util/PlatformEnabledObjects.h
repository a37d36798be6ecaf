#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

// Shows the objects meant for the platform the game runs on and hides the other one.
class PlatformEnabledObjects : public engine::Behaviour<PlatformEnabledObjects> {
public:
    engine::GameObject* android = nullptr;
    engine::GameObject* ios = nullptr;

    // Either object may be unset; it is skipped.
    void Check();

    void RemapReferences(const engine::ObjectMap& map) override {
        android = map.Remap(android);
        ios = map.Remap(ios);
    }

protected:
    void Start() override { Check(); }
};
