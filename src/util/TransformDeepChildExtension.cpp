/*
 * A recursive search by name: the parent's own Find goes first, then each live child is searched
 * the same way, so a direct match beats a deeper one under an earlier child.
 */
#include "util/TransformDeepChildExtension.h"

#include "platform/scene/GameObject.h"

engine::Transform* TransformDeepChildExtension::FindDeepChild(const engine::Transform& aParent,
                                                              std::string_view aName) {
    if (engine::Transform* direct = aParent.Find(aName)) {
        return direct;
    }
    for (const auto& child : aParent.gameObject().children()) {
        if (!child->IsAlive()) {
            continue;
        }
        if (engine::Transform* deep = FindDeepChild(child->transform(), aName)) {
            return deep;
        }
    }
    return nullptr;
}
