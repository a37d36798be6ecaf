/*
 * Assembles a ProgressBar and hands it its colours and parts: a hidden marker template, the row
 * that will hold the copies, and the stage fill. No marker is made here; the row stays empty until
 * ProgressBar::InitData copies the template into it.
 */
#include "ui/ProgressBarLayout.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "ui/HudPieces.h"
#include "ui/ProgressBar.h"

namespace {

// Five markers with their gaps take 5 * 120 + 4 * 16 = 664 of the 760 width; a sixth would bring
// the row to 800.
constexpr glm::vec2 MARKER{120.0f, 44.0f};
constexpr float MARKER_SPACING = 16.0f;
constexpr glm::vec2 FILL_TRACK{520.0f, 34.0f};
// To come: a darker shade of the track, so the row reads on snow and on the sky alike.
constexpr glm::vec4 NEXT{0.290f, 0.400f, 0.560f, 1.0f};

engine::GameObject& BuildMarkers(engine::GameObject& root) {
    // The row covers the top 60 of the 110 height. The fill track, centred 22 above the bottom and
    // 34 high, reaches up to 39, which leaves 11 between them.
    engine::GameObject& markers =
        UIFactory::Element(root, "Markers", {{0.5f, 1.0f}, {0.0f, -30.0f}, {ProgressBarLayout::WIDTH, 60.0f}});
    auto& row = markers.AddComponent<engine::HorizontalLayoutGroup>();
    row.spacing = MARKER_SPACING;
    row.childAlignment = engine::TextAnchor::MiddleCenter;
    return markers;
}

// The template the markers are copied from; it stays hidden.
engine::GameObject& BuildMarkerTemplate(engine::GameObject& root) {
    engine::Image& marker = HudPieces::Picture(root, "Marker", "pill", {glm::vec2(0.5f), glm::vec2(0.0f), MARKER});
    marker.gameObject().SetActive(false);
    return marker.gameObject();
}

engine::Image& BuildStageFill(engine::GameObject& root) {
    engine::Image& fill = HudPieces::Bar(root, "StageFill", {{0.5f, 0.0f}, {0.0f, 22.0f}, FILL_TRACK}, UIStyle::Sky);
    // Starts empty, so the first SetStageProgress slides up from zero.
    fill.SetFillAmount(0.0f);
    return fill;
}

}  // namespace

ProgressBar& ProgressBarLayout::Build(engine::GameObject& parent, const std::string& name, const glm::vec2& anchor,
                                      const glm::vec2& position) {
    engine::GameObject& root = UIFactory::Element(parent, name, {anchor, position, {WIDTH, HEIGHT}});
    auto& bar = root.AddComponent<ProgressBar>();
    bar.completedColor = UIStyle::Sun;
    bar.currentColor = UIStyle::Sky;
    bar.nextColor = NEXT;
    bar.Element = &BuildMarkerTemplate(root);
    bar.InLevelProgress = &BuildMarkers(root);
    bar.InStageProgressBar = &BuildStageFill(root);
    // The fill's parent is what gets switched on and off, so the whole bar goes and not just its
    // coloured part.
    bar.InStageProgress = bar.InStageProgressBar->gameObject().parent();
    return bar;
}
