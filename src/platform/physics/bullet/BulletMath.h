#pragma once
#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// Bullet multiplies the frictions of two surfaces: this gives the usual 0.6 between two of ours.
constexpr btScalar kSurfaceFriction = 0.7746f;

inline btVector3 ToBullet(const glm::vec3& v) { return {v.x, v.y, v.z}; }
inline glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBullet(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat ToGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
inline btTransform ToBullet(const glm::quat& rotation, const glm::vec3& position) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

}  // namespace engine
