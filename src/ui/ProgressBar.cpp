/*
 * Shows a level's stages as a row of cloned markers, and the cleared part of the current stage as
 * a fill. InitData makes the markers and has to come before SetStage, which tints them by index;
 * SetStageProgress then moves the fill and decides anew whether it shows. Tints and fill run as
 * tweens targeted at their image, so a new call replaces the one in flight instead of competing
 * with it.
 */
#include "ui/ProgressBar.h"

#include "persistence/VessaConfigAccess.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "ui/UIObjects.h"

namespace {

void TintTo(engine::Image& image, const glm::vec4& color, float t) {
    engine::Tweens().KillByTarget(&image);
    engine::Tweens()
        .To([&image] { return image.color; }, [&image](const glm::vec4& c) { image.color = c; }, color, t)
        .SetTarget(&image);
}

// Challenges always show how much of the stage is cleared; normal levels when the remote switch says so.
bool StageFillWanted(const UILevel& level) {
    return VessaConfigAccess::GetProgressBarState() != 0 || level.IsSpecial();
}

}  // namespace

void ProgressBar::Start() {
    // With no current level the fill starts shown, even when the switch is 0.
    const bool hidden = VessaConfigAccess::GetProgressBarState() == 0 && level.Current() && !level.IsSpecial();
    ShowStageFill(!hidden);
}

void ProgressBar::ShowStageFill(bool shown) {
    if (InStageProgress) {
        InStageProgress->SetActive(shown);
    }
    if (shown && InStageProgressBar) {
        InStageProgressBar->color = currentColor;
    }
}

void ProgressBar::DestroyMarkers() {
    for (engine::GameObject* marker : ElementList) {
        UIObjects::Destroy(marker);
    }
    ElementList.clear();
}

void ProgressBar::InitData(int stageCount) {
    // Only the count is compared: five markers stay as they are for a count of 5, while a count of
    // 3 destroys all five and clones three.
    if (static_cast<int>(ElementList.size()) == stageCount) {
        return;
    }
    DestroyMarkers();
    if (!Element || !InLevelProgress) {
        return;
    }
    const glm::quat rotation = Element->transform().localRotation();
    for (int i = 0; i < stageCount; ++i) {
        engine::GameObject& marker = UIObjects::InstantiateChild(*Element, *InLevelProgress);
        marker.transform().SetLocalRotation(rotation);
        ElementList.push_back(&marker);
    }
}

void ProgressBar::SetStage(int stg, bool canRefreshCurr, float t) {
    lastStageNumber = stg;
    for (int i = 0; i < static_cast<int>(ElementList.size()); ++i) {
        auto* image = ElementList[static_cast<std::size_t>(i)]->GetComponent<engine::Image>();
        if (!image) {
            continue;
        }
        // With four markers and `stg` 2, markers 0 and 1 turn done, 3 turns to come, and 2 turns
        // current or keeps its colour. A `stg` of 4 turns all four done.
        if (i < stg) {
            TintTo(*image, completedColor, t);
        } else if (i > stg) {
            TintTo(*image, nextColor, t);
        } else if (canRefreshCurr) {
            TintTo(*image, currentColor, t);
        }
    }
}

// 0.98 is drawn as 0.97, while 0.5 and 1.0 pass unchanged.
float ProgressBar::ShownFill(float prog) { return prog > NEARLY_FULL && prog < 1.0f ? NEARLY_FULL : prog; }

void ProgressBar::SetStageProgress(float prog) {
    const bool shown = StageFillWanted(level);
    ShowStageFill(shown);
    if (!shown || !InStageProgressBar) {
        return;
    }
    engine::Image& bar = *InStageProgressBar;
    engine::Tweens().KillByTarget(&bar);
    engine::Tweens()
        .To([&bar] { return bar.fillAmount(); }, [&bar](float f) { bar.SetFillAmount(f); }, ShownFill(prog),
            STAGE_FILL_TIME)
        .SetTarget(&bar);
}

void ProgressBar::RemapReferences(const engine::ObjectMap& map) {
    Element = map.Remap(Element);
    InLevelProgress = map.Remap(InLevelProgress);
    InStageProgress = map.Remap(InStageProgress);
    InStageProgressBar = map.Remap(InStageProgressBar);
    // Taken by reference, so the list's own pointers are replaced rather than copies of them.
    for (auto*& marker : ElementList) {
        marker = map.Remap(marker);
    }
}
