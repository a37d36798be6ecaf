/*
 * A recursive walk gathers tagged objects into one vector passed down by reference, and an endless
 * tween turns a transform.
 */
#include "util/TransformExtensions.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/tween/TweenManager.h"

std::vector<engine::GameObject*> TransformExtensions::FindObjectsWithTag(const engine::Transform& parent,
                                                                         std::string_view tag) {
    std::vector<engine::GameObject*> found;
    CollectWithTag(parent.gameObject(), tag, found);
    return found;
}

void TransformExtensions::CollectWithTag(const engine::GameObject& parent, std::string_view tag,
                                         std::vector<engine::GameObject*>& found) {
    for (const auto& child : parent.children()) {
        // A dead child is skipped together with its whole subtree.
        if (!child->IsAlive()) {
            continue;
        }
        if (child->CompareTag(tag)) {
            found.push_back(child.get());
        }
        CollectWithTag(*child, tag, found);
    }
}

void TransformExtensions::SpinForever(engine::Transform& t, float secondsPerTurn) {
    // Each step turns from this fixed rotation, not from the current one, so rounding does not
    // build up and 360 degrees meets 0 without a jump. The callback keeps a reference to t, which
    // must outlive the tween.
    const glm::quat start = t.localRotation();
    engine::Tweens()
        .FromTo<float>([&t, start](const float& degrees) {
            t.SetLocalRotation(start * glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f)));
        }, 0.0f, 360.0f, secondsPerTurn)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1)
        .SetTarget(&t);
}
