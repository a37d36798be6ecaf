/*
 * Checks draw requests from game code and passes the good ones to the shared DrawQueue; nothing is
 * drawn here. Each call first makes sure that mesh and material exist, and the instanced ones then
 * require the material's instancing switch. A refused request is dropped whole.
 */
#include "platform/render/Graphics.h"

#include <string>

#include "platform/log/Log.h"
#include "platform/render/DrawQueue.h"

namespace engine {
namespace {

bool CanDraw(const char* call, const Mesh* mesh, const Material* material) {
    if (!mesh || !material) {
        Log::Error(std::string("Graphics.") + call + ": no " + (mesh ? "material" : "mesh") + " given; nothing drawn");
        return false;
    }
    return true;
}

}  // namespace

void Graphics::DrawMesh(std::shared_ptr<const Mesh> mesh, const glm::mat4& matrix,
                        std::shared_ptr<const Material> material, int layer) {
    if (CanDraw("DrawMesh", mesh.get(), material.get())) {
        // A single draw is queued as an array of one matrix.
        DrawQueue::Instance().Add(std::move(mesh), std::move(material), &matrix, 1, layer, false);
    }
}

namespace {

bool AllowsInstancing(const Mesh& mesh, const Material& material) {
    if (material.enableInstancing) {
        return true;
    }
    Log::Error("Graphics.DrawMeshInstanced: material \"" + material.name() + "\" of mesh \"" + mesh.name() +
               "\" does not allow instancing (enableInstancing is off); nothing drawn");
    return false;
}

}  // namespace

void Graphics::DrawMeshInstanced(std::shared_ptr<const Mesh> mesh, std::shared_ptr<const Material> material,
                                 const glm::mat4* matrices, int count, int layer) {
    // The null check runs first, so a missing mesh or material is logged even when count is 0.
    if (!CanDraw("DrawMeshInstanced", mesh.get(), material.get()) || count == 0) {
        return;
    }
    // Too many is refused, not cut short: 1023 matrices pass, 1024 draw nothing.
    if (count < 0 || count > kMaxInstancesPerCall || !matrices) {
        Log::Error("Graphics.DrawMeshInstanced: " + std::to_string(count) + " instances of mesh \"" + mesh->name() +
                   "\" asked for; one call draws 1 to " + std::to_string(kMaxInstancesPerCall) +
                   " matrices; nothing drawn");
        return;
    }
    // Mesh and material are read here, before the moves below empty the pointers.
    if (AllowsInstancing(*mesh, *material)) {
        DrawQueue::Instance().Add(std::move(mesh), std::move(material), matrices, count, layer, true);
    }
}

void Graphics::DrawMeshInstanced(const std::shared_ptr<const Mesh>& mesh,
                                 const std::shared_ptr<const Material>& material, const glm::mat4* matrices,
                                 std::span<const std::span<const std::uint32_t>> picks, int layer) {
    // Null matrices end the call without a log entry. The total picked may exceed the limit, which
    // goes along to the queue as the size of one call.
    if (CanDraw("DrawMeshInstanced", mesh.get(), material.get()) && matrices && AllowsInstancing(*mesh, *material)) {
        DrawQueue::Instance().AddPicked(mesh, material, matrices, picks, layer, kMaxInstancesPerCall);
    }
}

}  // namespace engine
