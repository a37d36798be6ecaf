#pragma once
#include <vector>

#include "platform/scene/Component.h"

namespace engine {
class GameObject;
}  // namespace engine

// An authoring aid: lays a row of copies of a template object along local X, as children of this object.
class ObjectLine : public engine::Behaviour<ObjectLine> {
public:
    const engine::GameObject* objectTemplate = nullptr;
    int length = 0;                            // copies wanted; negative values become 0
    bool center = true;                        // centre the row on this object
    bool centerVertical = true;                // lower the copies by half the height of the template's mesh
    float distance = 0.5f;                     // spacing between copies
    std::vector<engine::GameObject*> objects;  // the copies made so far

    // Makes copies until there are `length` of them (surplus copies stay) and places every copy.
    void UpdateObjects();
    // Destroys the object at the end of this frame.
    void Destroy(engine::GameObject& go);

private:
    void ForgetRemovedCopies();
    float TemplateHalfHeight() const;
};
