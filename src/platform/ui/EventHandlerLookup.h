#pragma once
#include <vector>

#include "platform/scene/GameObject.h"

namespace engine {

// Finds the UI event handlers of an element, as the event system delivers to them.
class EventHandlerLookup {
public:
    // The handlers of type T on `object` that are running now, in component order.
    template <typename T>
    static std::vector<T*> On(const GameObject& object) {
        std::vector<T*> handlers;
        for (const auto& component : object.components()) {
            auto* handler = dynamic_cast<T*>(component.get());
            if (handler && component->IsAlive() && component->isActiveAndEnabled()) {
                handlers.push_back(handler);
            }
        }
        return handlers;
    }

    // `hit` or its nearest parent with a handler of type T.
    template <typename T>
    static GameObject* For(GameObject* hit) {
        for (GameObject* o = hit; o; o = o->parent()) {
            if (!On<T>(*o).empty()) {
                return o;
            }
        }
        return nullptr;
    }
};

}  // namespace engine
