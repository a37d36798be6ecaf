/*
 * Evaluates keyframed curves and writes the results onto an object's subtree. Sampling takes the
 * curves in the order they were added: each one finds its element afresh, reads the property's
 * present value, replaces one component and writes the whole vector back. The static read and
 * write mirror each other, so a caller can save a value with one and restore it with the other.
 */
#include "platform/ui/AnimationClip.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace engine {
GameObject* AnimationClip::Target(GameObject& root, const std::string& path) {
    if (path.empty()) {
        return &root;
    }
    Transform* t = root.transform().Find(path);
    return t ? &t->gameObject() : nullptr;
}

void AnimationClip::SetCurve(std::string path, AnimatedProperty property, int axis, AnimationCurve curve) {
    // The clamp keeps the later value[c.axis] inside a vec3: an axis of 5 is stored as 2, and -1
    // as 0.
    curves_.push_back({std::move(path), property, std::clamp(axis, 0, 2), std::move(curve)});
}

float AnimationClip::length() const {
    float end = 0.0f;
    for (const Curve& c : curves_) {
        if (!c.curve.keys().empty()) {
            // Takes the last key as the curve's latest, so keys must be in time order. Without any
            // keys the length stays 0.
            end = std::max(end, c.curve.keys().back().time);
        }
    }
    return end;
}

glm::vec3 AnimationClip::Read(const GameObject& object, AnimatedProperty property) {
    const Transform& t = object.transform();
    switch (property) {
        case AnimatedProperty::LocalPosition:
            return t.localPosition();
        case AnimatedProperty::LocalScale:
            return t.localScale();
        case AnimatedProperty::LocalEulerAngles:
            return t.localEulerAngles();
        case AnimatedProperty::Alpha:
            // A group takes precedence over a graphic, and Write must choose in the same order, or
            // a saved alpha would go back to the wrong component.
            if (const auto* group = object.GetComponent<CanvasGroup>()) {
                return glm::vec3(group->alpha());
            }
            if (const auto* graphic = object.GetComponent<Graphic>()) {
                return glm::vec3(graphic->color.a);
            }
            return glm::vec3(1.0f);
    }
    return glm::vec3(0.0f);
}

void AnimationClip::Write(GameObject& object, AnimatedProperty property, const glm::vec3& value) {
    Transform& t = object.transform();
    switch (property) {
        case AnimatedProperty::LocalPosition:
            t.SetLocalPosition(value);
            break;
        case AnimatedProperty::LocalScale:
            t.SetLocalScale(value);
            break;
        case AnimatedProperty::LocalEulerAngles:
            t.SetLocalEulerAngles(value);
            break;
        case AnimatedProperty::Alpha:
            if (auto* group = object.GetComponent<CanvasGroup>()) {
                group->SetAlpha(value.x);
            } else if (auto* graphic = object.GetComponent<Graphic>()) {
                graphic->color.a = value.x;
            }
            break;
    }
}

void AnimationClip::Sample(GameObject& root, float time) const {
    for (const Curve& c : curves_) {
        GameObject* target = Target(root, c.path);
        if (!target) {
            continue;
        }
        // Starting from the present value keeps the undriven components: (3, 4, 5) with axis 1 and
        // v = 9 becomes (3, 9, 5).
        glm::vec3 value = Read(*target, c.property);
        const float v = c.curve.Evaluate(time);
        if (c.property == AnimatedProperty::Alpha) {
            value = glm::vec3(v);
        } else {
            value[c.axis] = v;
        }
        Write(*target, c.property, value);
    }
}

}  // namespace engine
