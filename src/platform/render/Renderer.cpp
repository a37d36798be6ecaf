/*
 * Turns the cameras into backend passes. A frame sorts the cameras, fills the one draw list with
 * what a camera sees, issues it between BeginPass and EndPass, and goes on to the next camera; the
 * overlays follow in a pass of their own. The list, the camera order and the running counts are
 * members that the passes share, so one pass must end before another begins. Only RenderFrame
 * empties the DrawQueue and publishes the counts, so a capture that should show this frame's
 * queued draws has to run before it.
 */
#include "platform/render/Renderer.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/app/Engine.h"
#include "platform/app/StateRegistry.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/GlRenderBackend.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/GameObject.h"

namespace engine {
namespace {

// Does not own: it names the renderer constructed last, whether Install made it or not, while
// `installed` owns the one made by Install.
Renderer* current = nullptr;
std::unique_ptr<Renderer> installed;
int installs = 0;

// Depth along the view's z axis, not the straight distance to the camera; w = 1 lets the view's
// translation count.
float DepthOf(const glm::mat4& view, const glm::vec3& world) { return (view * glm::vec4(world, 1.0f)).z; }

glm::ivec2 ScreenSize() { return {Device::ScreenWidth(), Device::ScreenHeight()}; }

// A camera with a target goes before the screen's cameras whatever its depth, so its picture is
// ready when they show it: target depth 5 still precedes screen depth 0. Equal cameras give false
// both ways, which the stable sort relies on.
bool DrawsFirst(const Camera* a, const Camera* b) {
    const bool aTarget = a->targetTexture() != nullptr;
    const bool bTarget = b->targetTexture() != nullptr;
    return aTarget != bTarget ? aTarget : a->depth < b->depth;
}

ViewConstants ViewFor(const Camera& camera, const LightSettings& light) {
    ViewConstants v;
    v.view = camera.viewMatrix();
    v.projection = camera.projectionMatrix();
    v.cameraPosition = camera.transform().position();
    v.cameraForward = camera.transform().forward();
    v.orthographic = camera.orthographic;
    v.curve = WorldCurve::ForCamera(camera);
    // Zero strength turns the bend off for this camera alone, without touching the global curve
    // values.
    if (!camera.worldCurve) {
        v.curve.strength = 0.0f;
    }
    v.light = light;
    return v;
}

}  // namespace

Renderer::Renderer(std::unique_ptr<RenderBackend> backend) : backend_(std::move(backend)) { current = this; }

Renderer::~Renderer() {
    // A newer renderer may have taken over already; destroying the older one must not clear the
    // pointer to it.
    if (current == this) {
        current = nullptr;
    }
}

Renderer* Renderer::Current() { return current; }

Renderer& Renderer::Install(Engine& engine, std::unique_ptr<RenderBackend> backend) {
    // The old renderer goes before the new one is constructed, so the two never exist side by
    // side. Its render system stays with the engine and is silenced by the generation check below.
    installed.reset();
    installed = std::make_unique<Renderer>(std::move(backend));
    // Only the latest installation draws, so installing again never draws a frame twice.
    engine.AddRenderSystem([generation = ++installs] {
        // After a second Install the first callback holds 1 while `installs` is 2, so it does
        // nothing. After Uninstall the generation still matches, and the null check stops it
        // instead.
        if (Renderer* renderer = Current(); renderer && generation == installs) {
            renderer->RenderFrame();
        }
    });
    // Looks the renderer up at each dump instead of capturing it, so the entry outlives Uninstall
    // and then yields an empty object.
    StateRegistry::Add("render", [] { return Current() ? Current()->stats().ToJson() : nlohmann::json::object(); });
    return *installed;
}

void Renderer::Uninstall() { installed.reset(); }

std::unique_ptr<RenderBackend> Renderer::CreateBackend(bool headless) {
    if (!headless) {
        auto gl = std::make_unique<GlRenderBackend>();
        if (gl->ok()) {
            return gl;
        }
        // The failed backend is destroyed at the end of this block, before the null one is made.
        Log::Error("render: the OpenGL backend did not start; nothing will be drawn");
    }
    return std::make_unique<NullRenderBackend>();
}

void Renderer::RenderFrame() {
    SortCameras();
    for (Camera* camera : cameras_) {
        RenderPass(*camera);
    }
    RenderOverlays();
    // Cleared only after the last camera, because each camera collects from the same queue.
    DrawQueue::Instance().Clear();
    // RenderCamera calls made between two frames have added to `frame_` too, so they show in the
    // statistics of the next finished frame.
    lastFrame_ = frame_;
    frame_ = {};
}

// The screen's cameras draw into the target for this once; what the frame counts stays the screen's.
void Renderer::RenderFrameInto(const std::shared_ptr<RenderTarget>& target) {
    const FrameStats counted = frame_;
    SortCameras();
    for (Camera* camera : cameras_) {
        // Cameras with a target of their own keep it, since the screen's cameras may show its
        // texture.
        if (camera->targetTexture()) {
            RenderPass(*camera);
            continue;
        }
        // Lent for one pass, so that RenderPass takes its size and destination from the target. It
        // must be taken back, or the camera would stop drawing on the screen.
        camera->SetTargetTexture(target);
        RenderPass(*camera);
        camera->SetTargetTexture(nullptr);
    }
    RenderOverlays(target.get());
    frame_ = counted;
}

void Renderer::RenderCamera(Camera& camera) { RenderPass(camera); }

bool Renderer::ReadPixels(const RenderTarget& target, CapturedImage& image, std::string& error) {
    return backend_->ReadPixels(target, image, error);
}

int Renderer::AddOverlay(int order, Overlay overlay) {
    const int id = nextOverlayId_++;
    // Finds the first entry with a greater order, so equal orders keep the order they were added
    // in: with 0, 10, 10 present, a new 10 goes last and a new 5 goes second.
    const auto at = std::upper_bound(overlays_.begin(), overlays_.end(), order,
                                     [](int o, const OverlayEntry& e) { return o < e.order; });
    overlays_.insert(at, {id, order, std::move(overlay)});
    return id;
}

void Renderer::RemoveOverlay(int id) {
    // An unknown id removes nothing. Not to be called from inside an overlay's draw, because
    // RenderOverlays is then walking this list.
    std::erase_if(overlays_, [id](const OverlayEntry& e) { return e.id == id; });
}

void Renderer::SortCameras() {
    const auto& all = Camera::allCameras();
    // Sorts a copy of the pointers, so the cameras' own list keeps its enable order; `assign`
    // reuses the memory of earlier frames.
    cameras_.assign(all.begin(), all.end());
    // Insertion sort: stable (enable order breaks ties) and allocation-free; there are only a few cameras.
    for (std::size_t i = 1; i < cameras_.size(); ++i) {
        for (std::size_t j = i; j > 0 && DrawsFirst(cameras_[j], cameras_[j - 1]); --j) {
            std::swap(cameras_[j], cameras_[j - 1]);
        }
    }
}

void Renderer::RenderPass(Camera& camera) {
    RenderTarget* target = camera.targetTexture().get();
    const glm::ivec2 size = target ? target->size() : ScreenSize();
    // Only the screen can have no area here, as a RenderTarget is at least 1x1. Such a pass is
    // skipped whole and not counted.
    if (size.x <= 0 || size.y <= 0) {
        return;
    }
    const ViewConstants view = ViewFor(camera, light_);
    Collect(camera, view.view);
    // A target is filled from its corner; only the screen's picture is shifted by the fit's
    // origin.
    backend_->BeginPass({target, size, camera.clearFlags, camera.backgroundColor, true, target ? glm::ivec2(0) : Device::Fit().origin},
                        view);
    list_.Issue(*backend_, frame_);
    backend_->EndPass();
    ++frame_.cameras;
}

void Renderer::Collect(const Camera& camera, const glm::mat4& view) {
    list_.Clear();
    // Queued draws (the snow field's instances) go first: they stand on the large surfaces the renderers
    // draw, and the depth test then rejects those surfaces' pixels under them instead of shading them twice.
    CollectQueued(camera, view);
    CollectRenderers(camera, view);
    CollectTrails(camera, view);
    CollectParticles(camera, view);
    list_.Sort();
}

void Renderer::CollectRenderers(const Camera& camera, const glm::mat4& view) {
    for (MeshRenderer* renderer : MeshRenderer::All()) {
        const Mesh* mesh = renderer->mesh().get();
        const Material* material = renderer->sharedMaterial().get();
        if (!mesh || !material || !renderer->IsAlive() || !camera.DrawsLayer(renderer->layer())) {
            continue;
        }
        // Blending depends on the drawing order, so transparent draws carry their distance for the
        // sort; opaque ones all pass 0.
        const float depth = material->transparent() ? DepthOf(view, renderer->bounds().center) : 0.0f;
        list_.Add(*mesh, *material, renderer->transform().localToWorldMatrix(), depth);
    }
}

void Renderer::CollectQueued(const Camera& camera, const glm::mat4& view) {
    const DrawQueue& queue = DrawQueue::Instance();
    for (const DrawQueue::Entry& entry : queue.entries()) {
        if (!camera.DrawsLayer(entry.layer)) {
            continue;
        }
        // Has to be tested before the matrix lookup below, which a negative index would take out
        // of range.
        if (entry.firstMatrix < 0) {  // counted only: nothing draws this queue
            list_.AddInstanced(*entry.mesh, *entry.material, queue.matrices(), -1, entry.count, 0.0f);
            continue;
        }
        // The fourth column of a model matrix is its position. An instanced entry is sorted as a
        // whole by its first copy, wherever the other copies stand.
        const glm::mat4& firstModel = queue.matrices()[entry.firstMatrix];
        const float depth = entry.material->transparent() ? DepthOf(view, glm::vec3(firstModel[3])) : 0.0f;
        if (entry.instanced) {
            list_.AddInstanced(*entry.mesh, *entry.material, queue.matrices(), entry.firstMatrix, entry.count, depth);
        } else {
            list_.Add(*entry.mesh, *entry.material, firstModel, depth);
        }
    }
}

void Renderer::CollectTrails(const Camera& camera, const glm::mat4& view) {
    const glm::vec3 forward = camera.transform().forward();
    for (TrailRenderer* trail : TrailRenderer::All()) {
        if (!trail->IsAlive() || !camera.DrawsLayer(trail->gameObject().layer())) {
            continue;
        }
        // The ribbon is asked for per camera because it depends on the viewing direction. Its
        // vertices are already in world space, hence the identity matrix; null means there is
        // nothing to draw.
        if (const Mesh* ribbon = trail->BuildMesh(forward)) {
            list_.Add(*ribbon, trail->drawMaterial(), glm::mat4(1.0f), DepthOf(view, ribbon->bounds().center));
        }
    }
}

void Renderer::CollectParticles(const Camera& camera, const glm::mat4& view) {
    const glm::quat facing = camera.transform().rotation();
    for (ParticleSystem* system : ParticleSystem::All()) {
        if (system->particleCount() == 0 || !system->IsAlive() || !camera.DrawsLayer(system->gameObject().layer())) {
            continue;
        }
        // The whole system sorts by its own position, not by those of its particles.
        const float depth = DepthOf(view, system->transform().position());
        list_.AddColoredInstances(system->drawMesh(), system->drawMaterial(), depth,
                                  [&](std::vector<glm::mat4>& matrices, std::vector<glm::vec4>& colors) {
                                      system->WriteInstances(facing, matrices, colors);
                                  });
    }
}

void Renderer::RenderOverlays(RenderTarget* target) {
    if (overlays_.empty()) {
        return;
    }
    const glm::ivec2 size = ScreenSize();
    ViewConstants view;
    // Spans the screen's size even when drawing into a target, which scales the overlays with the
    // picture: on an 800 wide screen, x = 100 lands on pixel 200 of a 1600 wide target. y = 0 is
    // the bottom edge.
    view.projection = glm::orthoLH_NO(0.0f, static_cast<float>(size.x), 0.0f, static_cast<float>(size.y), -1.0f, 1.0f);
    view.light = light_;
    // Clears nothing, as the cameras' picture must stay underneath.
    backend_->BeginPass({target, target ? target->size() : size, CameraClear::Nothing, glm::vec4(0.0f), false,
                         target ? glm::ivec2(0) : Device::Fit().origin},
                        view);
    OverlayContext context(*backend_, frame_, size);
    for (const OverlayEntry& overlay : overlays_) {
        overlay.draw(context);
    }
    backend_->EndPass();
}

}  // namespace engine
