#pragma once
#include "platform/scene/Component.h"

// Sets the two global shader values that bend the world away towards the horizon: the horizontal
// distance from the view's centre where bending begins, and how fast the ground falls away past it.
class ShaderConfig : public engine::Behaviour<ShaderConfig> {
public:
    float WorldCurveStart = 60.0f;
    float WorldCurveStrength = 1.0f;

protected:
    void Start() override;
};
