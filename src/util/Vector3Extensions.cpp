#include "util/Vector3Extensions.h"

#include <cstdint>
#include <stdexcept>
#include <string>

int Vector3Extensions::Area(const glm::ivec3& vector) {
    // x × y is exact in 64 bits; the check is on the full product, so (big, big, 0) is fine.
    const std::int64_t xy = static_cast<std::int64_t>(vector.x) * vector.y;
    int xyz = 0;
    if (__builtin_mul_overflow(xy, vector.z, &xyz)) {
        throw std::overflow_error("Vector3Extensions::Area: product of (" + std::to_string(vector.x) + ", " +
                                  std::to_string(vector.y) + ", " + std::to_string(vector.z) +
                                  ") does not fit an int");
    }
    return xyz;
}
