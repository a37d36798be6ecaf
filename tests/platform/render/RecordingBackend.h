/*
 * Stands in for a real backend and writes down what a renderer asks of it, so that tests can check
 * order and content without drawing anything. BeginPass stores the pass and notes whether it has a
 * target; the draws that follow copy that note into their records. Both lists grow for as long as
 * the object lives, so a test that renders twice finds both frames in them.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/render/RenderBackend.h"

namespace rendertest {

// What a backend was asked to draw, in order.
struct RecordedDraw {
    std::string material;
    std::string mesh;
    int count = 0;
    bool instanced = false;
    bool toTarget = false;
    glm::mat4 firstModel{1.0f};
    std::vector<glm::vec4> colors;  // per copy, when given
};

class RecordingBackend : public engine::RenderBackend {
public:
    void BeginPass(const engine::PassSetup& setup, const engine::ViewConstants& view) override {
        toTarget_ = setup.target != nullptr;
        passes.push_back(setup);
    }
    void Draw(const engine::Mesh& mesh, const engine::Material& material, const glm::mat4& model) override {
        draws.push_back({material.name(), mesh.name(), 1, false, toTarget_, model, {}});
    }
    void DrawInstanced(const engine::Mesh& mesh, const engine::Material& material, const glm::mat4* models,
                       const glm::vec4* colors, int count) override {
        // Just the first matrix is kept, and it is read without a check, so count must be at least
        // 1. Null colors leave the record's list empty.
        draws.push_back({material.name(), mesh.name(), count, true, toTarget_, models[0],
                         colors ? std::vector<glm::vec4>(colors, colors + count) : std::vector<glm::vec4>{}});
    }
    void EndPass() override {}
    bool ReadPixels(const engine::RenderTarget&, engine::CapturedImage&, std::string& error) override {
        error = "recording only";
        return false;
    }

    std::vector<std::string> MaterialOrder() const {
        std::vector<std::string> names;
        for (const auto& d : draws) {
            names.push_back(d.material);
        }
        return names;
    }

    std::vector<RecordedDraw> draws;
    std::vector<engine::PassSetup> passes;

private:
    bool toTarget_ = false;
};

}  // namespace rendertest
