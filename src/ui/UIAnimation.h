#pragma once
#include "platform/render/FreshOnCopy.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectMap.h"
#include "platform/tween/TweenHandle.h"

// What every animation component of a screen element holds: its length, the element it animates (its own
// when none is set) and the animation in play, which a copy of the component does not share.
template <typename Derived, typename Target>
class UIAnimation : public engine::Behaviour<Derived> {
public:
    float duration = 1.0f;
    Target* target = nullptr;

    void RemapReferences(const engine::ObjectMap& map) override { target = map.Remap(target); }

protected:
    engine::FreshOnCopy<engine::TweenHandle> animation_;
};
