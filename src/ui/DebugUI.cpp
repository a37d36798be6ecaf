/*
 * Fills the in-game debug menu and carries out its actions. The items are made once, on the first
 * enable, by copying three templates into the list: a slider, a button and a left/right pair.
 * Opening and closing just switch the object on or off; OnEnable and OnDisable then build the
 * items and pause or resume the game. Connect supplies the game systems the actions work on and
 * has to run before an action is used. A left/right item first moves an index or a stored number,
 * then a shared handler applies the result and rewrites the label.
 */
#include "ui/DebugUI.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include <glm/glm.hpp>

#include "levels/GameController.h"
#include "levels/Level.h"
#include "levels/LevelController.h"
#include "levels/Stage.h"
#include "persistence/PersistentData.h"
#include "persistence/VessaConfigAccess.h"
#include "pickups/CoinSpawner.h"
#include "pickups/PickupChances.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/CarUnlockSystem.h"
#include "progression/DailyReward.h"
#include "snow/GrassController.h"
#include "snow/GrassVisual.h"
#include "snow/VisualsController.h"
#include "ui/DebugUISlider.h"
#include "ui/TimeScaleController.h"
#include "ui/UIButton.h"
#include "ui/UIDirector.h"
#include "ui/UIDirector.h"
#include "util/TransformDeepChildExtension.h"
#include "vehicle/Player.h"

namespace {

constexpr const char* ITEM_LIST = "ItemList";
// Every item keeps its template's look.
const glm::vec4 ITEM_COLOR{1.0f};

// Stepping past either end of 0..count-1 comes round at the other end.
std::int32_t Wrapped(std::int32_t index, std::int32_t count) {
    // Meant for single steps: with 5 entries -1 gives 4 and 5 gives 0. A larger overshoot also
    // lands on the nearest end and is not carried on round.
    if (index < 0) {
        return count - 1;
    }
    return index >= count ? 0 : index;
}

std::string TwoDecimals(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// Searches at any depth below the item. A missing child is logged and gives null, which the
// helpers below pass over, so an incomplete template costs a part of the item and not the menu.
engine::GameObject* Child(engine::GameObject& item, const char* name) {
    engine::Transform* found = TransformDeepChildExtension::FindDeepChild(item.transform(), name);
    if (!found) {
        engine::Log::Error("DebugUI: the item \"" + item.name() + "\" has no child \"" + name +
                           "\"; its template is incomplete");
        return nullptr;
    }
    return &found->gameObject();
}

template <typename T>
T* ChildComponent(engine::GameObject& item, const char* name) {
    engine::GameObject* child = Child(item, name);
    // A child that exists without the wanted component gives null with no log entry; Child reports
    // a missing object, not a missing component.
    return child ? child->GetComponent<T>() : nullptr;
}

void SetText(engine::Text* label, const std::string& text) {
    if (label) {
        label->text = text;
    }
}

void Tint(engine::GameObject& item, const char* name, const glm::vec4& color) {
    if (auto* image = ChildComponent<engine::Image>(item, name)) {
        image->color = color;
    }
}

void OnClick(engine::GameObject& item, const char* name, std::function<void()> action) {
    if (auto* button = ChildComponent<UIButton>(item, name)) {
        button->OnClick.Subscribe(std::move(action));
    }
}

}  // namespace

// Keeps its own copy of the context, so systems put into the caller's context later need another
// Connect.
void DebugUI::Connect(const UIContext& context, UIDirector* director) {
    context_ = context;
    director_ = director;
}

// Gives null between levels or before a stage exists, and GroundColorChanged passes that on as it
// is.
engine::GameObject* DebugUI::CurrentGround() const {
    const Level* level = context_.Level().Current();
    return level && level->currentStage ? level->currentStage->ground : nullptr;
}

bool DebugUI::IsOpen() const { return gameObject().activeSelf(); }

void DebugUI::Open() { gameObject().SetActive(true); }

void DebugUI::Close() { gameObject().SetActive(false); }

void DebugUI::Toggle() { IsOpen() ? Close() : Open(); }

void DebugUI::Awake() {
    // A list assigned beforehand is kept; the search by name is for a menu built without one.
    if (!itemList) {
        engine::Transform* found = TransformDeepChildExtension::FindDeepChild(transform(), ITEM_LIST);
        itemList = found ? &found->gameObject() : nullptr;
    }
}

void DebugUI::OnEnable() {
    InitializeItems();
    if (pauseWhileOpen) {
        // A scale of 0 stops scaled time while the menu is up.
        TimeScaleController::SetTimeScale(0.0f);
    }
}

// Sets the scale to 1 and not to the value from before opening. pauseWhileOpen should keep its
// value while the menu is open, since both ends of the pause test it.
void DebugUI::OnDisable() {
    if (pauseWhileOpen) {
        TimeScaleController::SetTimeScale(1.0f);
    }
}

// The multipliers are shared state outside the menu and would otherwise keep the slider values
// after it has gone.
void DebugUI::OnDestroy() { PickupChances::Reset(); }

void DebugUI::RemapReferences(const engine::ObjectMap& map) {
    sliderTemplate = map.Remap(sliderTemplate);
    buttonTemplate = map.Remap(buttonTemplate);
    leftRightButtonTemplate = map.Remap(leftRightButtonTemplate);
    itemList = map.Remap(itemList);
}

void DebugUI::InitializeItems() {
    if (initialized) {
        return;
    }
    // Set before the list is checked, so a missing list is logged once and not again at each
    // opening. It means that the build was tried, not that there are items.
    initialized = true;
    if (!itemList) {
        engine::Log::Error("DebugUI: no \"ItemList\" below \"" + gameObject().name() + "\"; the menu has no items");
        return;
    }
    AddItems();
}

// The items in menu order.
void DebugUI::AddItems() {
    // The sliders start from the multipliers in force, so building the menu shows them without
    // changing them.
    AddSlider("CoinChanceMultiplier", "Coin Chance Multiplier", PickupChances::coinMultiplier,
              [](float v) { PickupChances::coinMultiplier = v; });
    AddSlider("SnowmanChanceMultiplier", "Snowman Chance Multiplier", PickupChances::snowmanMultiplier,
              [](float v) { PickupChances::snowmanMultiplier = v; });
    // The two steps may push the index one past either end. CarChanged runs straight after and
    // wraps it before use; the grass item below works the same way.
    AddLeftRight(
        "Car", "Car", [this] { --carToLoadIndex; }, [this] { ++carToLoadIndex; },
        [this](engine::Text& label) { CarChanged(label); });
    AddButton("UpgradeCurrentCar", "Upgrade current car", [this] { UpgradeCurrentCar(); });
    AddLeftRight(
        "GrassVisual", "Grass Visual", [this] { --grassVisualIndex; }, [this] { ++grassVisualIndex; },
        [this](engine::Text& label) { GrassVisualChanged(label); });
    AddButton("AddCoins", "Add coins x250", [this] { AddCoins(); });
    AddButton("SpawnUICoinsForAd", "Spawn UI Coins for Ad", [this] { SpawnUICoinsForAd(); });
    AddButton("ResetUnlocks", "Reset unlocks", [this] { ResetUnlocks(); });
    // Unlike the car and the grass, this offset does not wrap: left stops at 0 and right has no
    // upper end.
    AddLeftRight(
        "GroundColor", "Ground Color", [this] { groundColorOffset = std::max(0, groundColorOffset - 1); },
        [this] { ++groundColorOffset; }, [this](engine::Text& label) { GroundColorChanged(label); });
    AddLeftRight(
        "SpecialLevel", "Special Level " + std::to_string(PersistentData::LoadSpecialLevelNumber()),
        [] { StepSpecialLevel(-1); }, [] { StepSpecialLevel(1); },
        [this](engine::Text& label) { SpecialLevelChanged(label); });
    AddButton("SkipStage", "Skip Stage", [this] { SkipStage(false); });
    AddButton("SkipStageFast", "Skip Stage (fast)", [this] { SkipStage(true); });
    AddButton("ResetDailyTimer", "Reset Daily Timer", [this] { ResetDailyTimer(); });
    AddButton("UnlockChallenge", "Unlock Challenge", [] { UnlockChallenge(); });
}

// Uses the template and the list unchecked: the Add methods test the template first, and
// InitializeItems stops when there is no list. The copy is switched on here, so a template may be
// kept inactive.
engine::GameObject& DebugUI::AddItem(const engine::GameObject* itemTemplate, const std::string& name,
                                     const std::string& label) {
    engine::GameObject& item = gameObject().scene()->Instantiate(*itemTemplate, itemList);
    item.SetName(name);
    item.SetActive(true);
    SetText(ChildComponent<engine::Text>(item, "Label"), label);
    return item;
}

void DebugUI::AddSlider(const std::string& name, const std::string& label, float start,
                        std::function<void(float)> action) {
    if (!sliderTemplate) {
        engine::Log::Error("DebugUI: no slider template for \"" + label + "\"");
        return;
    }
    engine::GameObject& item = AddItem(sliderTemplate, name, label);
    engine::Text* value = ChildComponent<engine::Text>(item, "Value");
    auto* slider = item.GetComponentInChildren<DebugUISlider>(true);
    if (!slider) {
        engine::Log::Error("DebugUI: the item \"" + name + "\" has no slider; its template is incomplete");
        return;
    }
    // Setup comes before Subscribe, so setting the starting value cannot run the action. The text
    // is read back from the slider, so it shows what the slider holds.
    slider->Setup(0.0f, MULTIPLIER_MAX, start);
    SetText(value, TwoDecimals(slider->value()));
    // The handler keeps the label's pointer and its own copy of the action, because it runs long
    // after this method has returned.
    slider->onValueChanged->Subscribe([value, action = std::move(action)](float v) {
        SetText(value, TwoDecimals(v));
        action(v);
    });
}

void DebugUI::AddButton(const std::string& name, const std::string& label, Action action) {
    if (!buttonTemplate) {
        engine::Log::Error("DebugUI: no button template for \"" + label + "\"");
        return;
    }
    engine::GameObject& item = AddItem(buttonTemplate, name, label);
    Tint(item, "Background", ITEM_COLOR);
    // The search includes inactive children and takes the first button found, so the template does
    // not need a set name for it.
    if (auto* button = item.GetComponentInChildren<UIButton>(true)) {
        button->OnClick.Subscribe(std::move(action));
    }
}

void DebugUI::AddLeftRight(const std::string& name, const std::string& label, Action left, Action right,
                           LabelAction common) {
    if (!leftRightButtonTemplate) {
        engine::Log::Error("DebugUI: no left/right template for \"" + label + "\"");
        return;
    }
    engine::GameObject& item = AddItem(leftRightButtonTemplate, name, label);
    engine::Text* text = ChildComponent<engine::Text>(item, "Label");
    Tint(item, "Left", ITEM_COLOR);
    Tint(item, "Right", ITEM_COLOR);
    // Runs the side's step first and the common part second, because the common part wraps and
    // applies what the step changed. It needs the label, so without one the index moves but
    // nothing is applied.
    auto then = [text, common](const Action& side) {
        side();
        if (text) {
            common(*text);
        }
    };
    OnClick(item, "Left", [then, left = std::move(left)] { then(left); });
    OnClick(item, "Right", [then, right = std::move(right)] { then(right); });
}

void DebugUI::CarChanged(engine::Text& label) {
    CarUnlockSystem* cars = context_.carUnlockSystem;
    const auto count = cars ? static_cast<std::int32_t>(cars->carUpgrades.size()) : 0;
    if (count == 0) {
        engine::Log::Warning("DebugUI: there are no cars to choose from");
        // Put back to 0 so that steps taken with no cars do not add up. The label keeps its old
        // text.
        carToLoadIndex = 0;
        return;
    }
    carToLoadIndex = Wrapped(carToLoadIndex, count);
    // The car is selected before the player reloads, so the reload finds the new choice. The label
    // counts from 0 and names the last index: the first of five cars reads "Car [0/4]".
    cars->UnlockAndSelectCar(carToLoadIndex, true);
    ReloadPlayerCar();
    label.text = "Car [" + std::to_string(carToLoadIndex) + "/" + std::to_string(count - 1) + "]";
}

void DebugUI::UpgradeCurrentCar() {
    CarUnlockSystem* cars = context_.carUnlockSystem;
    // Reloads the player's car only when an upgrade took place, so a press on a car that cannot be
    // upgraded changes nothing.
    if (cars && cars->CanUpgradeSelectedCar()) {
        cars->UpgradeSelectedCar();
        ReloadPlayerCar();
    }
}

void DebugUI::GrassVisualChanged(engine::Text& label) {
    VisualsController* visuals = context_.visualsController;
    const auto count = visuals ? static_cast<std::int32_t>(visuals->grassVisuals.size()) : 0;
    if (count == 0) {
        engine::Log::Warning("DebugUI: there are no snow looks to choose from");
        grassVisualIndex = 0;
        return;
    }
    grassVisualIndex = Wrapped(grassVisualIndex, count);
    // An empty entry is passed over without a new look, but the grass is still spawned again and
    // the label still moves on. Apply comes first, so the spawning happens with the look already
    // set.
    if (const auto& look = visuals->grassVisuals[grassVisualIndex]) {
        look->Apply();
    }
    if (context_.grassController) {
        context_.grassController->SpawnGrassOnAreas();
    }
    label.text = "Grass Visual " + std::to_string(grassVisualIndex) + "/" + std::to_string(count - 1);
}

void DebugUI::AddCoins() {
    if (context_.gameController) {
        context_.gameController->AddCoins(ADD_COINS);
    }
}

void DebugUI::SpawnUICoinsForAd() {
    if (context_.coinSpawner) {
        context_.coinSpawner->SpawnUICoins(VessaConfigAccess::GetVideoExtraCoins(), MAX_VISUAL_COINS);
    }
    // Closing clears the view for the flying coins and, if the menu paused the game, lets time run
    // again.
    Close();
}

void DebugUI::ResetUnlocks() {
    if (context_.carUnlockSystem) {
        context_.carUnlockSystem->ResetUnlocks();
    }
}

void DebugUI::GroundColorChanged(engine::Text& label) {
    if (VisualsController* visuals = context_.visualsController) {
        // The offset is stored before the tint is applied, because ApplyGroundTint is given only
        // the ground and not the offset.
        visuals->groundColorOffset = groundColorOffset;
        visuals->ApplyGroundTint(CurrentGround());
    }
    label.text = "Ground Color Offset " + std::to_string(groundColorOffset);
}

void DebugUI::StepSpecialLevel(std::int32_t step) {
    const std::int32_t number = PersistentData::LoadSpecialLevelNumber();
    // Stops at 0 going down: from 1 a step of -1 saves 0, and from 0 it saves nothing. Going up
    // has no limit here.
    if (step > 0 || number > 0) {
        PersistentData::SaveSpecialLevelNumber(number + step);  // stores nothing while challenges are off
    }
}

// Runs after StepSpecialLevel has saved the number: the controller sets up the special level, then
// the director enters gameplay. The label reads the stored number back instead of counting along,
// so it stays true when nothing was saved.
void DebugUI::SpecialLevelChanged(engine::Text& label) {
    if (context_.gameController) {
        context_.gameController->SpecialLevel();
    }
    if (director_) {
        director_->EnterGameplay(false);
    }
    label.text = "Special Level " + std::to_string(PersistentData::LoadSpecialLevelNumber());
}

void DebugUI::SkipStage(bool fast) {
    if (context_.gameController) {
        context_.gameController->SkipStage(fast);
    }
    // Closes even without a controller, and ends the menu's pause so that the game runs on after
    // the skip.
    Close();
}

void DebugUI::ResetDailyTimer() {
    if (context_.dailyReward) {
        context_.dailyReward->DebugResetDailyTimer();
    }
}

// Sets the counter straight to the configured goal, as if the progress towards a challenge were
// complete.
void DebugUI::UnlockChallenge() { PersistentData::SaveSpecialLevelCounter(VessaConfigAccess::GetSpecialLevelGoal()); }

void DebugUI::ReloadPlayerCar() {
    if (context_.player) {
        context_.player->ReloadCar();
    }
}

nlohmann::json DebugUI::StateJson() const {
    nlohmann::json items = nlohmann::json::array();
    if (itemList) {
        for (const auto& item : itemList->children()) {
            // A child no longer alive, or one without a label, still adds an empty string, so
            // positions in the array match the list's children. The label is looked up through
            // Child, so one that is missing is also logged at each call.
            const auto* label = item->IsAlive() ? ChildComponent<engine::Text>(*item, "Label") : nullptr;
            items.push_back(label ? label->text : "");
        }
    }
    return {{"open", IsOpen()},
            {"initialized", initialized},
            {"items", items},
            {"carToLoadIndex", carToLoadIndex},
            {"groundColorOffset", groundColorOffset},
            {"coinMultiplier", PickupChances::coinMultiplier},
            {"snowmanMultiplier", PickupChances::snowmanMultiplier},
            {"grassVisualIndex", grassVisualIndex},
            {"pauseWhileOpen", pauseWhileOpen}};
}
