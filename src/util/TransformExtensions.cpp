#include "util/TransformExtensions.h"

std::vector<engine::GameObject*> TransformExtensions::FindObjectsWithTag(const engine::Transform& parent,
                                                                         std::string_view tag) {
    std::vector<engine::GameObject*> found;
    CollectWithTag(parent.gameObject(), tag, found);
    return found;
}

void TransformExtensions::CollectWithTag(const engine::GameObject& parent, std::string_view tag,
                                         std::vector<engine::GameObject*>& found) {
    for (const auto& child : parent.children()) {
        if (!child->IsAlive()) {
            continue;
        }
        if (child->CompareTag(tag)) {
            found.push_back(child.get());
        }
        CollectWithTag(*child, tag, found);
    }
}
