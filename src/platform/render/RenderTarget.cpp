#include "platform/render/RenderTarget.h"

#include <algorithm>

namespace engine {

RenderTarget::RenderTarget(int width, int height, int samples)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      samples_(samples < 2 ? 1 : samples),
      texture_(new Texture(width_, height_, this)) {}

RenderTarget::~RenderTarget() {
    // Materials may keep the texture; it must not point at a target that is gone.
    texture_->renderTarget_ = nullptr;
}

}  // namespace engine
