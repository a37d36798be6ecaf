#pragma once
#include <cstdint>

#include <nlohmann/json.hpp>

namespace engine {

// What one rendered frame asked of the GPU, summed over every camera and overlay pass.
// Both backends count the same way, so headless runs can check what a window would draw.
struct FrameStats {
    int drawCalls = 0;           // every draw, instanced ones included
    int instancedDrawCalls = 0;  // draws of many copies of one mesh in one call
    std::int64_t instances = 0;  // mesh copies drawn (1 per plain draw)
    std::int64_t triangles = 0;
    int cameras = 0;             // camera passes rendered

    void CountDraw(std::int64_t meshTriangles, int copies, bool instanced) {
        ++drawCalls;
        instancedDrawCalls += instanced ? 1 : 0;
        instances += copies;
        triangles += meshTriangles * copies;
    }

    nlohmann::json ToJson() const {
        return {{"drawCalls", drawCalls}, {"instancedDrawCalls", instancedDrawCalls}, {"instances", instances},
                {"triangles", triangles}, {"cameras", cameras}};
    }
};

}  // namespace engine
