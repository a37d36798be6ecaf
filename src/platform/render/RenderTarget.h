#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "platform/render/GpuSlot.h"
#include "platform/render/Texture.h"

namespace engine {

// An off-screen picture: colour plus a 24-bit depth buffer, optionally multisampled.
// A camera draws into it (Camera::SetTargetTexture); Renderer::ReadPixels reads it back;
// materials can show it through texture().
class RenderTarget {
public:
    // Sizes below 1 become 1; `samples` below 2 means no multisampling.
    RenderTarget(int width, int height, int samples = 1);
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    ~RenderTarget();

    int width() const { return width_; }
    int height() const { return height_; }
    glm::ivec2 size() const { return {width_, height_}; }
    int samples() const { return samples_; }

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    const GpuSlot& gpu() const { return gpu_; }

private:
    int width_;
    int height_;
    int samples_;
    std::shared_ptr<Texture> texture_;
    GpuSlot gpu_;
};

}  // namespace engine
