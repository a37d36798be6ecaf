#pragma once
#include <string_view>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

class TransformExtensions {
public:
    // Every live descendant carrying the tag, inactive ones included: depth first in child
    // order, each child before its own descendants. The parent itself is not considered.
    static std::vector<engine::GameObject*> FindObjectsWithTag(const engine::Transform& parent, std::string_view tag);
    // Turns `t` about its own up axis, a full turn every `secondsPerTurn`, each turn carrying on from the
    // last, until its tweens are killed (the tween's target is `t`).
    static void SpinForever(engine::Transform& t, float secondsPerTurn);

private:
    static void CollectWithTag(const engine::GameObject& parent, std::string_view tag,
                               std::vector<engine::GameObject*>& found);
};
