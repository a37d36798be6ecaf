/*
 * Stores only local position, rotation and scale plus a pointer to the owning object; world values
 * are derived from these through the parent chain. World setters convert into local space before
 * storing, so both views stay consistent. Reads cost more the deeper the object sits.
 */
#pragma once
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class GameObject;

// Chooses whether Translate and Rotate use the object's own axes or the world's.
enum class Space { Self, World };

// Position, rotation and scale of one scene object, relative to its parent.
// The hierarchy itself is owned by GameObject; Transform offers the usual navigation over it.
class Transform {
public:
    // Keeps a plain pointer, so the owner must outlive this transform and stay at the same
    // address.
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    GameObject& gameObject() const { return *owner_; }

    const glm::vec3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const glm::vec3& p) { localPosition_ = p; }
    const glm::quat& localRotation() const { return localRotation_; }
    // Normalized because the matrix conversion and the direction vectors expect a unit quaternion.
    void SetLocalRotation(const glm::quat& q) { localRotation_ = glm::normalize(q); }
    const glm::vec3& localScale() const { return localScale_; }
    void SetLocalScale(const glm::vec3& s) { localScale_ = s; }
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 position() const;
    void SetPosition(const glm::vec3& world);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& world);
    glm::vec3 eulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    // Per-axis product up the chain; it cannot express the skew that a rotated child gets under an
    // unevenly scaled parent.
    glm::vec3 lossyScale() const;

    // Uses rotation alone, so scale never changes the length of these three axes.
    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    glm::mat4 localMatrix() const;
    glm::mat4 localToWorldMatrix() const;
    // Rebuilds and inverts the whole chain on each call; keep the result when converting many
    // points.
    glm::mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    // Directions ignore position and scale, unlike TransformPoint, which applies both.
    glm::vec3 TransformDirection(const glm::vec3& local) const { return rotation() * local; }
    glm::vec3 InverseTransformDirection(const glm::vec3& world) const { return glm::inverse(rotation()) * world; }

    void Translate(const glm::vec3& delta, Space space = Space::Self);
    void Rotate(const glm::vec3& eulerDegrees, Space space = Space::Self);
    void RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees);
    // Turns +Z towards the target, +Y towards the up hint.
    void LookAt(const glm::vec3& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

    Transform* parent() const;
    // A null parent makes the object a root. With worldPositionStays false the local values are
    // kept, so the object may jump in the world.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    // A direct child by name, or a relative path "a/b/c".
    Transform* Find(std::string_view path) const;
    Transform& root();
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    bool IsChildOf(const Transform& other) const;

private:
    GameObject* owner_;
    glm::vec3 localPosition_{0.0f};
    // The first component is w, so this is the identity rotation.
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
};

}  // namespace engine
