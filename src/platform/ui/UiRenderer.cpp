/*
 * Draws the whole UI as an overlay, rebuilt from the scene on every Draw. Build walks the root
 * canvases in order and lets each graphic add its shapes to the builder, which groups them into
 * batches. Draw then copies each batch into a mesh and submits them in batch order, which keeps
 * later shapes on top.
 */
#include "platform/ui/UiRenderer.h"

#include "platform/render/OverlayContext.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiTreeWalker.h"

namespace engine {

UiRenderer::UiRenderer() = default;

std::span<const UiMeshBuilder::Batch> UiRenderer::Build() {
    builder_.Clear();
    for (Canvas* canvas : Canvas::RootCanvasesInOrder()) {
        const float scale = canvas->scaleFactor();
        UiTreeWalker::Walk(*canvas, [this, scale](const UiNode& node) {
            if (node.graphic && node.alpha > 0.0f) {
                // Placement must be set before Populate, since the builder applies it to the
                // shapes that follow.
                builder_.SetPlacement(node.toScreen, node.alpha, node.clip, scale);
                node.graphic->Populate(builder_, node.rect);
            }
        });
    }
    return builder_.batches();
}

// Slots are made on demand and kept, so a frame with fewer batches leaves the extra ones idle for
// later.
UiRenderer::Slot& UiRenderer::SlotAt(std::size_t index) {
    while (slots_.size() <= index) {
        Slot slot;
        slot.mesh = std::make_unique<Mesh>("UiBatch");
        slot.material = std::make_unique<Material>("UI", glm::vec4(1.0f), RenderMode::Transparent);
        slot.material->lit = false;
        slot.material->doubleSided = true;
        slots_.push_back(std::move(slot));
    }
    return slots_[index];
}

void UiRenderer::Draw(OverlayContext& context) {
    const auto batches = Build();
    for (std::size_t i = 0; i < batches.size(); ++i) {
        const UiMeshBuilder::Batch& batch = batches[i];
        Slot& slot = SlotAt(i);
        Mesh& mesh = *slot.mesh;
        auto& vertices = mesh.EditVertices();
        auto& uvs = mesh.EditUVs();
        auto& colors = mesh.EditColors();
        // The slot still holds the vertices of an earlier frame.
        vertices.clear();
        uvs.clear();
        colors.clear();
        for (const UiVertex& v : batch.vertices) {
            vertices.emplace_back(v.position, 0.0f);
            uvs.push_back(v.uv);
            colors.push_back(v.color);
        }
        mesh.EditNormals().assign(vertices.size(), glm::vec3(0.0f, 0.0f, -1.0f));
        mesh.EditIndices() = batch.indices;
        mesh.Apply();
        slot.material->SetMainTexture(batch.texture);
        // The identity matrix suffices because the builder has already moved the vertices to
        // screen pixels.
        context.DrawMesh(mesh, *slot.material, glm::mat4(1.0f));
    }
}

}  // namespace engine
