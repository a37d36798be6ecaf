#pragma once
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// The offsets of a shake: random directions, each turned away from the reverse of the previous one by at
// most `randomness` degrees (0..180), scaled per axis by `strength` and, with fadeOut, shrinking towards
// the end. An axis of strength 0 never moves. `vibrato` is shakes per second (at least two in all).
// Values never snap to whole units. Draws from engine::Random, so seeded runs repeat.
class ShakePath {
public:
    static std::vector<glm::vec3> Build(float duration, const glm::vec3& strength, int vibrato, float randomness,
                                        bool fadeOut);

private:
    static glm::vec3 RandomDirection(const glm::bvec3& axes);
    static glm::vec3 NextDirection(const glm::vec3& previous, const glm::bvec3& axes, float randomness);
};

}  // namespace engine
