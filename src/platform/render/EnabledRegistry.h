#pragma once
#include <algorithm>
#include <vector>

namespace engine {

// The enabled components of one kind, in the order they were enabled. Components join in OnEnable and
// leave in OnDisable, so the renderer walks a ready list every frame instead of searching the scenes.
template <typename T>
class EnabledRegistry {
public:
    static void Add(T* component) {
        auto& list = List();
        if (std::find(list.begin(), list.end(), component) == list.end()) {
            list.push_back(component);
        }
    }
    static void Remove(T* component) { std::erase(List(), component); }
    static const std::vector<T*>& All() { return List(); }

private:
    static std::vector<T*>& List() {
        static std::vector<T*> list;
        return list;
    }
};

}  // namespace engine
