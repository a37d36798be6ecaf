#pragma once

namespace engine {
class GameObject;
}  // namespace engine

// Scene-object chores the widgets share.
class UIObjects {
public:
    // A copy of `original` (a template or a scene object) as the last child of `parent`, placed on the
    // parent's pivot with no rotation and scale 1, and active.
    static engine::GameObject& InstantiateChild(const engine::GameObject& original, engine::GameObject& parent);
    // Destroys the object when it is still alive.
    static void Destroy(engine::GameObject* object);
    // Activates or deactivates the object when there is one.
    static void SetActive(engine::GameObject* object, bool active);
};
