#pragma once
#include <memory>

#include "platform/render/GpuResource.h"

namespace engine {

// Holds an asset's GPU copy. Copying an asset never copies its GPU copy: the copy uploads its own.
class GpuSlot {
public:
    GpuSlot() = default;
    GpuSlot(const GpuSlot&) {}
    GpuSlot& operator=(const GpuSlot&) {
        resource_.reset();
        return *this;
    }

    GpuResource* get() const { return resource_.get(); }
    void Set(std::unique_ptr<GpuResource> resource) const { resource_ = std::move(resource); }

private:
    mutable std::unique_ptr<GpuResource> resource_;
};

}  // namespace engine
