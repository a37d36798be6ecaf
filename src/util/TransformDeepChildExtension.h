#pragma once
#include <string_view>

#include "platform/scene/Transform.h"

class TransformDeepChildExtension {
public:
    // A direct child (or relative path) named aName; failing that, the first hit of the same
    // search in each child's subtree, in child order. Null when nothing matches.
    static engine::Transform* FindDeepChild(const engine::Transform& aParent, std::string_view aName);
};
