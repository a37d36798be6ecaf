#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/scene/Component.h"
#include "ui/UIContext.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class UIDirector;

// The testers' panel: pickup chances, cars, snow looks and ground colours, coins, stage skips,
// challenge levels, timers and unlocks. Its items are copies of three templates, built the first time
// it is shown; while it is shown the game stands still.
class DebugUI : public engine::Behaviour<DebugUI> {
public:
    static constexpr std::int32_t ADD_COINS = 250;
    static constexpr std::int32_t MAX_VISUAL_COINS = 100;
    static constexpr float MULTIPLIER_MAX = 10.0f;

    // Item templates (switched-off objects of the scene): children "Label" and "Value" and a slider;
    // "Label", "Background" and a button; "Label", "Left" and "Right".
    engine::GameObject* sliderTemplate = nullptr;
    engine::GameObject* buttonTemplate = nullptr;
    engine::GameObject* leftRightButtonTemplate = nullptr;

    std::int32_t carToLoadIndex = 0;
    std::int32_t groundColorOffset = 0;
    std::int32_t grassVisualIndex = 0;
    bool pauseWhileOpen = true;
    // The container of the items; found by name ("ItemList") when the scene leaves it unset.
    engine::GameObject* itemList = nullptr;
    bool initialized = false;

    // Takes the scene's controllers and the screen director the items act on.
    void Connect(const UIContext& context, UIDirector* director);

    bool IsOpen() const;
    void Open();
    // Switches the panel off; the game runs on.
    void Close();
    void Toggle();

    // Builds the items once; later calls return at once.
    void InitializeItems();

    // The panel's values and the labels of its items in order, for the automation driver.
    nlohmann::json StateJson() const;

    void RemapReferences(const engine::ObjectMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // The pickup chances it turned go back to 1.
    void OnDestroy() override;

private:
    using Action = std::function<void()>;
    using LabelAction = std::function<void(engine::Text&)>;

    engine::GameObject& AddItem(const engine::GameObject* itemTemplate, const std::string& name,
                                const std::string& label);
    void AddItems();
    void AddSlider(const std::string& name, const std::string& label, float start, std::function<void(float)> action);
    void AddButton(const std::string& name, const std::string& label, Action action);
    // `common` runs after either side, with the item's label to rewrite.
    void AddLeftRight(const std::string& name, const std::string& label, Action left, Action right, LabelAction common);

    void CarChanged(engine::Text& label);
    void GrassVisualChanged(engine::Text& label);
    void GroundColorChanged(engine::Text& label);
    void SpawnUICoinsForAd();
    void SkipStage(bool fast);
    engine::GameObject* CurrentGround() const;

    void UpgradeCurrentCar();
    void AddCoins();
    void ResetUnlocks();
    static void StepSpecialLevel(std::int32_t step);
    void SpecialLevelChanged(engine::Text& label);
    void ResetDailyTimer();
    static void UnlockChallenge();
    void ReloadPlayerCar();

    UIContext context_;
    UIDirector* director_ = nullptr;
};
