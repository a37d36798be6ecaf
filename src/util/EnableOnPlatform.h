#pragma once
#include "platform/device/Device.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

// Keeps its object active at start exactly when the game runs on `kPlatform`.
template <typename Derived, engine::PlatformKind kPlatform>
class EnableOnPlatform : public engine::Behaviour<Derived> {
protected:
    void Start() override { this->gameObject().SetActive(engine::Device::Platform() == kPlatform); }
};
