#pragma once
#include <btBulletCollisionCommon.h>

namespace engine {

class BodyEntry;
class ColliderEntry;

// What one Bullet collision object stands for: a collider of its own (static, or a trigger,
// maybe moving with a body) or a body whose solid colliders are its compound's children.
struct ObjectRef {
    ColliderEntry* collider = nullptr;
    BodyEntry* body = nullptr;  // the body itself, or the body a standalone trigger moves with

    static void Tag(btCollisionObject& object, ColliderEntry& collider);
    static void Tag(btCollisionObject& object, BodyEntry& body);
    static ObjectRef Of(const btCollisionObject& object);

    unsigned layers() const;
    bool isTrigger() const;
    bool isDynamic() const;
};

}  // namespace engine
