#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/FrameStats.h"
#include "platform/render/LightSettings.h"
#include "platform/render/OverlayContext.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/ScreenCapture.h"

namespace engine {

class Engine;
class RenderTarget;

// Draws the frame: every enabled camera (those with a target first, then the screen cameras, each group
// by depth) sees the enabled mesh renderers, trails and particle systems on the layers of its culling mask
// plus this frame's Graphics draws; then the overlay passes draw on the screen in their order.
// The same code runs over the GL backend (window) and the null backend (headless), so the frame
// statistics agree.
class Renderer {
public:
    using Overlay = std::function<void(OverlayContext&)>;

    explicit Renderer(std::unique_ptr<RenderBackend> backend);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    // The renderer installed last (or constructed last), if any.
    static Renderer* Current();
    // Makes the program's renderer and adds it to the engine's render systems and the state dump ("render").
    static Renderer& Install(Engine& engine, std::unique_ptr<RenderBackend> backend);
    static void Uninstall();
    // The GL backend in a window (needs the window's context current), the null one headless. A GL backend
    // that cannot start is reported and replaced by the null one.
    static std::unique_ptr<RenderBackend> CreateBackend(bool headless);

    void RenderFrame();
    // The frame as the screen shows it, every camera and then the overlays, drawn into `target` instead of
    // the screen: a target larger than the screen holds the same picture at a higher resolution.
    void RenderFrameInto(const std::shared_ptr<RenderTarget>& target);
    // One camera into its target (or the screen) now, e.g. for a capture.
    void RenderCamera(Camera& camera);
    bool ReadPixels(const RenderTarget& target, CapturedImage& image, std::string& error);

    // What the last finished frame drew.
    const FrameStats& stats() const { return lastFrame_; }
    LightSettings& light() { return light_; }

    // Overlays run in ascending `order` (equal orders: in the order added). Returns an id for RemoveOverlay.
    int AddOverlay(int order, Overlay overlay);
    void RemoveOverlay(int id);

private:
    struct OverlayEntry {
        int id;
        int order;
        Overlay draw;
    };

    void SortCameras();
    void RenderPass(Camera& camera);
    void Collect(const Camera& camera, const glm::mat4& view);
    void CollectRenderers(const Camera& camera, const glm::mat4& view);
    void CollectQueued(const Camera& camera, const glm::mat4& view);
    void CollectTrails(const Camera& camera, const glm::mat4& view);
    void CollectParticles(const Camera& camera, const glm::mat4& view);
    // Onto the screen, or into `target` scaled from the screen's size to the target's.
    void RenderOverlays(RenderTarget* target = nullptr);

    std::unique_ptr<RenderBackend> backend_;
    LightSettings light_;
    DrawList list_;
    std::vector<Camera*> cameras_;
    std::vector<OverlayEntry> overlays_;
    int nextOverlayId_ = 1;
    FrameStats frame_;
    FrameStats lastFrame_;
};

}  // namespace engine
