/*
 * Tests each renderer's current material against the records in turn, so records A to B and then B
 * to C leave a renderer that had A with C.
 */
#include "snow/MaterialSwapData.h"

#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"

void MaterialSwapData::Apply(engine::GameObject& root) const {
    for (engine::MeshRenderer* renderer : root.GetComponentsInChildren<engine::MeshRenderer>()) {
        for (const MaterialSwap& record : swaps) {
            if (renderer->sharedMaterial() == record.original) {
                renderer->SetSharedMaterial(record.swap);
            }
        }
    }
}
