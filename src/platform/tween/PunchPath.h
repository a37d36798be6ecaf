#pragma once
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// The offsets of a punch: out to `punch`, then swinging back and forth with a shrinking reach until it
// settles at the start. `elasticity` (0..1) is how far each back swing passes the start, as a share of
// the current reach (0: never past the start). `vibrato` is swings per second (at least two in all).
class PunchPath {
public:
    static std::vector<glm::vec3> Build(const glm::vec3& punch, float duration, int vibrato, float elasticity);
};

}  // namespace engine
