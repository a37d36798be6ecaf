/*
 * Paints a pill-shaped progress bar over the screen through a renderer overlay. OnEnable registers
 * a callback that holds `this`, so OnDisable must take it back. Each callback runs Draw, which
 * asks LayoutFor for the sizes, rebuilds the meshes with BuildPill and draws shadow, track and
 * fill in that order. The progress comes from the Image that Awake looks up; without one the bar
 * stays empty.
 */
#include "core/LoadingBarView.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/OverlayContext.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace {

constexpr int kOverlayOrder = 100;
constexpr int kCapSegments = 16;
constexpr float kFillInset = 0.18f;    // of the track's thickness, all round
constexpr float kShadowDrop = 0.12f;   // of the track's thickness, downwards

// A pill (a rectangle with round ends) as a fan around its centre, shaded from `top` to `bottom`.
void BuildPill(engine::Mesh& mesh, const glm::vec2& center, const glm::vec2& size, const glm::vec4& top,
               const glm::vec4& bottom) {
    const float radius = size.y * 0.5f;
    // Half the length of the straight part: a 100 by 10 pill has radius 5 and reach 45. A width
    // below the height gives 0, and so a full circle.
    const float reach = std::max(0.0f, size.x * 0.5f - radius);
    // The blend is 0 at the bottom edge, 0.5 at the centre and 1 at the top; the clamp absorbs
    // rounding at the edges.
    auto shade = [&](float y) { return glm::mix(bottom, top, std::clamp((y - center.y) / size.y + 0.5f, 0.0f, 1.0f)); };
    auto& vertices = mesh.EditVertices();
    auto& colors = mesh.EditColors();
    auto& indices = mesh.EditIndices();
    vertices.assign(1, glm::vec3(center, 0.0f));
    colors.assign(1, shade(center.y));
    // The right cap sweeps from -90 to 90 degrees and the left from 90 to 270, so the rim runs
    // round once and the straight sides come from joining the caps.
    for (int side = 0; side < 2; ++side) {
        const float cx = center.x + (side == 0 ? reach : -reach);
        for (int i = 0; i <= kCapSegments; ++i) {
            const float a = (static_cast<float>(i) / kCapSegments + static_cast<float>(side)) * glm::pi<float>() -
                            glm::half_pi<float>();
            const glm::vec2 p(cx + std::cos(a) * radius, center.y + std::sin(a) * radius);
            vertices.emplace_back(p, 0.0f);
            colors.push_back(shade(p.y));
        }
    }
    const auto rim = static_cast<std::uint32_t>(vertices.size() - 1);
    indices.clear();
    for (std::uint32_t i = 0; i < rim; ++i) {
        // Vertex 0 is the centre. The modulo closes the fan: with 34 rim points the last triangle
        // is 0, 34, 1.
        indices.insert(indices.end(), {0u, 1u + i, 1u + (i + 1) % rim});
    }
    mesh.EditNormals().assign(vertices.size(), glm::vec3(0.0f, 0.0f, -1.0f));
    mesh.EditUVs().assign(vertices.size(), glm::vec2(0.5f));
    mesh.Apply();
}

}  // namespace

LoadingBarView::Drawing::Drawing() {
    material.lit = false;
    material.doubleSided = true;
}

void LoadingBarView::Awake() { image_ = gameObject().GetComponent<engine::Image>(); }

void LoadingBarView::OnEnable() {
    if (engine::Renderer* renderer = engine::Renderer::Current()) {
        drawing_->overlay = renderer->AddOverlay(kOverlayOrder, [this](engine::OverlayContext& context) { Draw(context); });
    }
}

void LoadingBarView::OnDisable() {
    // The renderer may be gone by now, and an id of 0 means no overlay was added.
    if (engine::Renderer* renderer = engine::Renderer::Current(); renderer && drawing_->overlay != 0) {
        renderer->RemoveOverlay(drawing_->overlay);
    }
    drawing_->overlay = 0;
}

LoadingBarView::Layout LoadingBarView::LayoutFor(glm::ivec2 size, float fillAmount) const {
    Layout layout;
    const glm::vec2 screen(size);
    // The thickness follows the screen's width, not its height: 1000 by 500 pixels give a track of
    // 700 by 52.5 and an inset of 9.45.
    layout.track = {screen.x * widthFraction, screen.x * widthFraction * thicknessOfWidth};
    layout.center = {screen.x * 0.5f, screen.y * heightFraction};
    const float inset = layout.track.y * kFillInset;
    const glm::vec2 inner = layout.track - 2.0f * inset;
    const float fill = std::clamp(fillAmount, 0.0f, 1.0f);
    // Any progress shows at least a round dot.
    layout.fill = fill > 0.0f ? glm::vec2(std::max(inner.y, inner.x * fill), inner.y) : glm::vec2(0.0f, inner.y);
    return layout;
}

void LoadingBarView::Draw(engine::OverlayContext& context) {
    const Layout layout = LayoutFor(context.screenSize(), image_ ? image_->fillAmount() : 0.0f);
    Drawing& d = *drawing_;
    const glm::vec2 drop(0.0f, -layout.track.y * kShadowDrop);
    BuildPill(d.shadow, layout.center + drop, layout.track, shadowColor, shadowColor);
    BuildPill(d.track, layout.center, layout.track, trackColor, trackColor);
    context.DrawMesh(d.shadow, d.material, glm::mat4(1.0f));
    context.DrawMesh(d.track, d.material, glm::mat4(1.0f));
    if (layout.fill.x > 0.0f) {
        // The fill's left edge stays put while it grows to the right. On that 1000 pixel screen it
        // is 500 - 350 + 9.45 = 159.45.
        const float left = layout.center.x - layout.track.x * 0.5f + layout.track.y * kFillInset;
        BuildPill(d.fill, {left + layout.fill.x * 0.5f, layout.center.y}, layout.fill, fillTopColor, fillBottomColor);
        context.DrawMesh(d.fill, d.material, glm::mat4(1.0f));
    }
}
