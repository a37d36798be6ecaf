#pragma once
#include <string>

#include "MenuRig.h"
#include "core/StaticHelper.h"
#include "levels/GameController.h"
#include "levels/Level.h"
#include "levels/LevelController.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

// The game's canvas with a level in play as the screens see it: a level controller with its index and
// a level with a count of stages, none of them built. Moving between levels is not possible here.
class HudRig : public MenuRig {
protected:
    Level& PlayLevel(int index, int stages, bool special = false) {
        if (!levels) {
            levels = &scene().CreateObject("LevelController").AddComponent<LevelController>();
            StaticHelper::Wire(scene());
        }
        levels->level = index;
        Level& level =
            levels->gameObject().CreateChild(special ? Level::SPECIAL_NAME : Level::NORMAL_NAME).AddComponent<Level>();
        level.owner = levels;
        level.specialLevel = special;
        level.stages.assign(static_cast<std::size_t>(stages), nullptr);
        levels->currentLevel = &level;
        return level;
    }

    // A game controller for the coin balance; the level moves it offers need a real level.
    GameController& Game() {
        if (!StaticHelper::gameController) {
            scene().CreateObject("GameController").AddComponent<GameController>();
            StaticHelper::Wire(scene());
        }
        return *StaticHelper::gameController;
    }

    static float Alpha(const engine::CanvasGroup* group) { return group->alpha(); }
    static bool TakesInput(const engine::CanvasGroup* group) {
        return group->interactable() && group->blocksRaycasts();
    }
    static std::string TextOf(const engine::Text* label) { return label->text; }

    // Runs frames until `done` holds or `limit` seconds have passed; returns the seconds it took.
    template <typename Done>
    float SecondsUntil(Done done, float limit) {
        float t = 0.0f;
        while (!done() && t < limit) {
            Frames(1);
            t += kFrame;
        }
        return t;
    }

    LevelController* levels = nullptr;
};
