#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "ui/UILevel.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// The row of stage markers of a level, coloured as done, current and to come, with an optional fill of
// the current stage's cleared snow. The HUD and the end-of-attempt screens each have one.
class ProgressBar : public engine::Behaviour<ProgressBar> {
public:
    static constexpr float STAGE_FILL_TIME = 0.15f;
    // Nearly done is drawn a little short, so the bar is full only when the stage is.
    static constexpr float NEARLY_FULL = 0.97f;

    engine::GameObject* Element = nullptr;
    std::vector<engine::GameObject*> ElementList;
    glm::vec4 completedColor{1.0f};
    glm::vec4 currentColor{1.0f};
    glm::vec4 nextColor{1.0f};
    engine::GameObject* InLevelProgress = nullptr;
    engine::GameObject* InStageProgress = nullptr;
    engine::Image* InStageProgressBar = nullptr;
    int lastStageNumber = 0;
    // The level in play, handed over by the screen the bar sits on.
    UILevel level;

    // Keeps the markers when there are already `stageCount` of them.
    void InitData(int stageCount);
    // Markers before `stg` turn done and after it to come over `t` seconds; the one at `stg` turns
    // current only with `canRefreshCurr`.
    void SetStage(int stg, bool canRefreshCurr, float t);
    void SetStageProgress(float prog);

    // The fill shown for a cleared fraction.
    static float ShownFill(float prog);

    void RemapReferences(const engine::ObjectMap& map) override;

protected:
    void Start() override;

private:
    void ShowStageFill(bool shown);
    void DestroyMarkers();
};
