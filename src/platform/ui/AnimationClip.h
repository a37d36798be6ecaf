#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/tween/AnimationCurve.h"

namespace engine {

class GameObject;

// What a clip curve drives on its element.
enum class AnimatedProperty {
    LocalPosition,     // the Transform's local position (for UI: the offset on top of the anchored position)
    LocalScale,
    LocalEulerAngles,  // degrees
    Alpha,             // the element's UI group alpha, or its graphic's colour alpha without a group
};

// Keyframed curves over the elements of a subtree. Each curve drives one component (x, y or z; alpha
// ignores it) of a property of the element at `path` below the animated object ("" for the object).
class AnimationClip {
public:
    struct Curve {
        std::string path;
        AnimatedProperty property = AnimatedProperty::LocalPosition;
        int axis = 0;
        AnimationCurve curve;
    };

    explicit AnimationClip(std::string name, bool loop = false) : name_(std::move(name)), loop_(loop) {}

    void SetCurve(std::string path, AnimatedProperty property, int axis, AnimationCurve curve);

    const std::string& name() const { return name_; }
    bool loop() const { return loop_; }
    // The time of the last key of any curve.
    float length() const;
    const std::vector<Curve>& curves() const { return curves_; }

    // Sets every driven value to the curves' values at `time` (seconds), below `root`.
    void Sample(GameObject& root, float time) const;

    // The element at `path` below `root` ("" is `root`), or null.
    static GameObject* Target(GameObject& root, const std::string& path);
    // A property's present value on `object` (alpha in every component).
    static glm::vec3 Read(const GameObject& object, AnimatedProperty property);
    static void Write(GameObject& object, AnimatedProperty property, const glm::vec3& value);

private:
    std::string name_;
    bool loop_;
    std::vector<Curve> curves_;
};

}  // namespace engine
