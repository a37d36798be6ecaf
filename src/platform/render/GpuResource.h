#pragma once
#include <memory>

namespace engine {

// What a drawing backend keeps on the graphics card for a mesh, texture or render target.
// `owner` identifies the backend that made it, so another backend never reuses it and a resource
// outliving its backend (and so its GL context) is dropped without touching the GPU.
class GpuResource {
public:
    explicit GpuResource(std::weak_ptr<const void> owner) : owner_(std::move(owner)) {}
    GpuResource(const GpuResource&) = delete;
    GpuResource& operator=(const GpuResource&) = delete;
    virtual ~GpuResource() = default;

    bool OwnedBy(const std::shared_ptr<const void>& backend) const {
        return !owner_.expired() && owner_.lock() == backend;
    }
    bool ownerAlive() const { return !owner_.expired(); }

private:
    std::weak_ptr<const void> owner_;
};

}  // namespace engine
