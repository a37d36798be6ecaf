#pragma once
#include <memory>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/ui/UiMeshBuilder.h"

namespace engine {

class OverlayContext;

// Draws the root canvases as one screen overlay: every visible graphic's shape goes into the batches of
// a UiMeshBuilder, and each batch is one draw with the UI material.
class UiRenderer {
public:
    UiRenderer();

    // Builds this frame's batches from the canvases (also used headless and by tests).
    std::span<const UiMeshBuilder::Batch> Build();
    void Draw(OverlayContext& context);

private:
    struct Slot {
        std::unique_ptr<Mesh> mesh;
        std::unique_ptr<Material> material;
    };
    Slot& SlotAt(std::size_t index);

    UiMeshBuilder builder_;
    std::vector<Slot> slots_;
};

}  // namespace engine
