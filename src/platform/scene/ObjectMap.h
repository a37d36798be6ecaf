#pragma once
#include <unordered_map>

namespace engine {

// Old-to-new pointers of one instantiation, so copied components can point into the copy.
class ObjectMap {
public:
    void Add(const void* original, void* copy) { map_[original] = copy; }

    // The copy of `original` when it was part of the instantiated tree, else `original` itself.
    template <typename T>
    T* Remap(T* original) const {
        auto it = map_.find(original);
        return it == map_.end() ? original : static_cast<T*>(it->second);
    }

private:
    std::unordered_map<const void*, void*> map_;
};

}  // namespace engine
