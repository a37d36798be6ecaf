/*
 * Shows which coin multiplier is running and counts its time down. Setup loads the multiplier and
 * the time left, and Update then lowers a local copy of that time without writing it back. It uses
 * unscaled time, so slowing or pausing the game does not hold the clock.
 */
#include "ui/CoinMultiplierButton.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "persistence/PersistentData.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Text.h"
#include "ui/UIObjects.h"

// A stored multiplier outside the looks shows the nearest one.
void CoinMultiplierButton::Setup() {
    const int multiplier = PersistentData::LoadCoinMultiplier();
    multiplierTimeLeft = static_cast<float>(PersistentData::LoadCoinsMultiplierTimeLeft());
    const int views = static_cast<int>(multiplierViews.size());
    // With three looks, multiplier 1 gives index 0 and multiplier 5 is held at index 2. With no
    // looks the inner max keeps the upper bound at 0, since clamp needs a range that is not
    // reversed.
    const int shown = std::clamp(multiplier - 1, 0, std::max(views - 1, 0));
    for (int i = 0; i < views; ++i) {
        UIObjects::SetActive(multiplierViews[static_cast<std::size_t>(i)], i == shown);
    }
    if (multiplier > 1) {
        // Set before UpdateTimer, which prints it. It keeps its value when the multiplier drops
        // back to 1, which tells the next Setup that the box has to fold.
        lastMultiplier = multiplier;
        UpdateTimer();
    } else if (lastMultiplier >= 2) {
        CollapseTimer();
    }
}

void CoinMultiplierButton::Update() {
    // Once the time has run out nothing more happens here, so the fold starts on the one frame
    // that crosses zero.
    if (multiplierTimeLeft <= 0.0f) {
        return;
    }
    multiplierTimeLeft -= engine::Time::unscaledDeltaTime();
    UpdateTimer();
}

void CoinMultiplierButton::UpdateTimer() {
    if (timerLabel) {
        // Rounds up, so 61 seconds reads 2 min and the last second still reads 1 min.
        const int minutes = static_cast<int>(std::ceil(std::max(multiplierTimeLeft, 0.0f) / 60.0f));
        timerLabel->text = "x" + std::to_string(lastMultiplier) + ": " + std::to_string(minutes) + " min";
    }
    if (multiplierTimeLeft <= 0.0f && lastMultiplier >= 2) {
        CollapseTimer();
    }
}

void CoinMultiplierButton::CollapseTimer() {
    if (!timerField) {
        return;
    }
    engine::Transform& t = timerField->transform();
    // Stops an earlier fold, so two tweens never write the same scale.
    engine::Tweens().KillByTarget(&t);
    engine::Tweens()
        .To([&t] { return t.localScale(); }, [&t](const glm::vec3& s) { t.SetLocalScale(s); }, glm::vec3(1.0f, 0.0f, 1.0f),
            COLLAPSE_TIME)
        .SetTarget(&t);
}

void CoinMultiplierButton::RemapReferences(const engine::ObjectMap& map) {
    timerLabel = map.Remap(timerLabel);
    timerField = map.Remap(timerField);
    for (engine::GameObject*& view : multiplierViews) {
        view = map.Remap(view);
    }
}
