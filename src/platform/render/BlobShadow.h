#pragma once
#include <memory>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

namespace engine {

class GameObject;

// A soft dark disc under an object: a transparent quad lying on the ground, drawn by a MeshRenderer on
// the same object (added when missing). The quad is 1 x 1; the object's scale sizes it. Each shadow has
// its own material instance, so fading one leaves the others alone.
class BlobShadow : public Behaviour<BlobShadow> {
public:
    static constexpr const char* kObjectName = "Shadow";

    bool stickToGround = true;   // every frame: flat at groundHeight under the parent, turned with its yaw
    float groundHeight = 0.02f;  // just above the ground so it does not fight with it

    // A child named "Shadow" under `parent`, `size` wide, with the given opacity.
    static BlobShadow& Create(GameObject& parent, float size, float alpha);
    static const std::shared_ptr<Mesh>& SharedMesh();
    static const std::shared_ptr<Material>& SharedMaterial();

    void SetAlpha(float alpha);
    float alpha() const;

protected:
    void Awake() override;
    void LateUpdate() override;
};

}  // namespace engine
