#pragma once
#include <string>
#include <type_traits>
#include <vector>

#include "UIRig.h"
#include "core/StaticHelper.h"
#include "persistence/PersistentData.h"
#include "ui/GameCanvas.h"
#include "ui/MainMenu.h"
#include "ui/PauseMenu.h"
#include "ui/SettingsMenu.h"
#include "ui/UIDirector.h"

// The game's canvas with its real screens; screens not built yet are plain panels. Every show and hide
// of the screen set and the pause is logged as "<name>+" and "<name>-".
class MenuRig : public UIRig {
protected:
    void SetUp() override {
        UIRig::SetUp();
        canvasObject->SetActive(false);  // the game's own canvas takes the screen
    }
    void TearDown() override {
        StaticHelper::Clear();
        UIRig::TearDown();
    }

    // Builds the screens and wires the scene as it stands; the director starts (and enters the main menu)
    // in the first frame.
    void Build(int levelNumber, bool start = true) {
        PersistentData::SaveLevelNumber(levelNumber);
        director = &GameCanvas::Build(scene());
        canvas = director->mainMenu->gameObject().parent();
        Plain(director->gameWinMenu);
        Plain(director->customizeMenu);
        Plain(director->androidRatePopup);
        Plain(director->challengeGoalPopup);
        Plain(director->challengeStartPopup);
        Plain(director->challengeBeginPopup);
        Plain(director->dailyRewardPopup);
        for (UIPanel* panel : director->ScreenSet()) {
            Logged(*panel);
        }
        Logged(*director->pause);
        StaticHelper::Wire(scene());
        if (start) {
            Frames(1);
        }
    }

    // Takes the screens away again, the registry emptied first as a scene going away does; a frame runs.
    void Unbuild() {
        StaticHelper::Clear();
        scene().Destroy(director->gameObject());
        scene().Destroy(*canvas);
        director = nullptr;
        Frames(1);
    }

    // A plain panel for a screen that is still one, named after its place in the set.
    template <typename T>
    void Plain(T*& field) {
        if constexpr (std::is_same_v<T, UIPanel>) {
            if (!field) {
                engine::GameObject& o = canvas->CreateChild("Screen" + std::to_string(++plainCount_));
                engine::RectTransform::Ensure(o).Stretch();
                field = &o.AddComponent<UIPanel>();
            }
        }
    }

    void Logged(UIPanel& panel) {
        const std::string name = panel.gameObject().name();
        panel.AddOnShown([this, name] { log.push_back(name + "+"); });
        panel.AddOnHidden([this, name] { log.push_back(name + "-"); });
    }

    static std::string NameOf(const UIPanel* panel) { return panel->gameObject().name(); }
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (UIPanel* p : director->ScreenSet()) {
            if (p && p->IsVisible()) {
                shown.push_back(NameOf(p));
            }
        }
        return shown;
    }

    std::string ScreenShown() const { return director->StateJson()["screen"]; }
    MainMenu& menu() const { return *director->mainMenu; }

    UIDirector* director = nullptr;
    engine::GameObject* canvas = nullptr;
    std::vector<std::string> log;

private:
    int plainCount_ = 0;
};
