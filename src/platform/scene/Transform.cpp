/*
 * Computes world placement on demand by walking up the parents, and turns world-space writes back
 * into the local values that are stored. Nothing is cached, so a change to a parent shows in its
 * children at the next read. Reparenting and reordering pass ownership of the GameObject between
 * its parent, or its scene when it is a root, and the new holder.
 */
#include "platform/scene/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/log/Log.h"
#include "platform/scene/Euler.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace engine {

glm::vec3 Transform::localEulerAngles() const { return Euler::FromQuat(localRotation_); }

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { localRotation_ = Euler::ToQuat(degrees); }

glm::vec3 Transform::position() const {
    Transform* p = parent();
    return p ? glm::vec3(p->localToWorldMatrix() * glm::vec4(localPosition_, 1.0f)) : localPosition_;
}

void Transform::SetPosition(const glm::vec3& world) {
    Transform* p = parent();
    localPosition_ = p ? p->InverseTransformPoint(world) : world;
}

glm::quat Transform::rotation() const {
    Transform* p = parent();
    return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const glm::quat& world) {
    Transform* p = parent();
    // The parent's rotation is undone on the left because rotation() multiplies it on that side;
    // normalizing stops rounding from building up over repeated turns.
    localRotation_ = glm::normalize(p ? glm::inverse(p->rotation()) * world : world);
}

glm::vec3 Transform::eulerAngles() const { return Euler::FromQuat(rotation()); }

void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(Euler::ToQuat(degrees)); }

glm::vec3 Transform::lossyScale() const {
    Transform* p = parent();
    // Multiplies per axis and ignores rotation: a parent scale of (2,1,1) and a local (3,1,1) give
    // (6,1,1).
    return p ? p->lossyScale() * localScale_ : localScale_;
}

// Scale applies to a point first, then rotation, then translation. With scale 2, no rotation and
// position (1,0,0), the point (1,0,0) becomes (3,0,0).
glm::mat4 Transform::localMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_);
    m *= glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
}

glm::mat4 Transform::localToWorldMatrix() const {
    Transform* p = parent();
    return p ? p->localToWorldMatrix() * localMatrix() : localMatrix();
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
}

void Transform::Translate(const glm::vec3& delta, Space space) {
    // A Self delta is rotated but not scaled, so its length is in world units even under a scaled
    // parent.
    SetPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, Space space) {
    const glm::quat delta = Euler::ToQuat(eulerDegrees);
    if (space == Space::Self) {
        // Multiplying on the right turns about the object's own axes; the World branch multiplies
        // on the left to turn about world axes.
        localRotation_ = glm::normalize(localRotation_ * delta);
    } else {
        SetRotation(delta * rotation());
    }
}

void Transform::RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
    const glm::quat delta = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    // Swings the offset from the pivot, then turns the object by the same amount. Around the
    // origin, 90 degrees about +Y takes (1,0,0) to (0,0,-1).
    SetPosition(point + delta * (position() - point));
    SetRotation(delta * rotation());
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    glm::vec3 direction = target - position();
    // A target at the object's own position gives no direction, so the rotation stays as it is.
    if (glm::length(direction) < 1e-6f) {
        return;
    }
    direction = glm::normalize(direction);
    glm::vec3 up = worldUp;
    if (glm::length(glm::cross(up, direction)) < 1e-6f) {
        up = glm::vec3(0, 0, 1);  // looking straight along the hint: any perpendicular will do
    }
    SetRotation(glm::quatLookAtLH(direction, up));
}

Transform* Transform::parent() const {
    GameObject* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject& self = *owner_;
    GameObject* target = newParent ? &newParent->gameObject() : nullptr;
    if (target == self.parent()) {
        return;
    }
    // IsChildOf walks up from the new parent; a hit would make the object own itself through its
    // own subtree.
    if (target && (target == &self || newParent->IsChildOf(*this))) {
        Log::Error("cannot parent " + self.name() + " under itself or its own child");
        return;
    }
    if (target && target->scene() != self.scene()) {
        Log::Error("cannot parent " + self.name() + " under " + target->name() + ": they live in different scenes");
        return;
    }
    // World values must be read before detaching, because they are computed through the old
    // parent.
    const glm::vec3 worldPos = position();
    const glm::quat worldRot = rotation();
    const glm::vec3 worldScale = lossyScale();

    // Sole owner of the object between Detach and Adopt; letting it go out of scope while filled
    // would destroy the object.
    std::unique_ptr<GameObject> owned;
    if (self.parent()) {
        owned = self.parent()->Detach(self);
    } else if (self.scene()) {
        owned = self.scene()->DetachRoot(self);
    } else {
        Log::Error("cannot reparent template root " + self.name() + ": its owner holds it");
        return;
    }
    if (target) {
        target->Adopt(std::move(owned));
    } else {
        self.scene()->Adopt(std::move(owned));
    }
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const glm::vec3 parentScale = newParent ? newParent->lossyScale() : glm::vec3(1.0f);
        // Divides by the size of the parent's scale and restores its sign: world 6 under parent -2
        // gives -3. The floor avoids division by zero.
        localScale_ = worldScale / glm::max(glm::abs(parentScale), glm::vec3(1e-6f)) * glm::sign(parentScale);
    }
    if (self.scene()) {
        // The new parent may change whether the object is active in the hierarchy, so lifecycle
        // states are brought up to date last.
        self.scene()->RefreshTree(self);
    }
}

int Transform::childCount() const { return static_cast<int>(owner_->children().size()); }

Transform* Transform::GetChild(int index) const {
    const auto& children = owner_->children();
    if (index < 0 || index >= static_cast<int>(children.size())) {
        return nullptr;
    }
    return &children[index]->transform();
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        // For "a/b" the first segment is "a" and "b" remains; without a slash the whole rest is
        // the segment and the loop ends.
        const std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (const auto& child : current->owner_->children()) {
            // The first living match is final: if it lacks the next segment, a later sibling of
            // the same name is not tried.
            if (child->IsAlive() && child->name() == segment) {
                next = &child->transform();
                break;
            }
        }
        if (!next) {
            return nullptr;
        }
        current = next;
    }
    // An empty path never moves off this object and yields null.
    return current == this ? nullptr : const_cast<Transform*>(current);
}

Transform& Transform::root() {
    Transform* t = this;
    while (Transform* p = t->parent()) {
        t = p;
    }
    return *t;
}

int Transform::GetSiblingIndex() const {
    if (GameObject* p = owner_->parent()) {
        const auto& siblings = p->children();
        for (std::size_t i = 0; i < siblings.size(); ++i) {
            if (siblings[i].get() == owner_) {
                return static_cast<int>(i);
            }
        }
    }
    // Roots are numbered by their scene; a root without a scene reports 0.
    return owner_->scene() ? owner_->scene()->RootIndex(*owner_) : 0;
}

void Transform::SetSiblingIndex(int index) {
    if (GameObject* p = owner_->parent()) {
        auto owned = p->Detach(*owner_);
        // The index applies to the list without this object: with A, B, C, moving A hands it over
        // while only B and C remain.
        p->Adopt(std::move(owned), index);
    } else if (owner_->scene()) {
        owner_->scene()->SetRootIndex(*owner_, index);
    }
}

bool Transform::IsChildOf(const Transform& other) const {
    // Starts at this object, so a transform counts as a child of itself.
    for (const Transform* t = this; t; t = t->parent()) {
        if (t == &other) {
            return true;
        }
    }
    return false;
}

}  // namespace engine
