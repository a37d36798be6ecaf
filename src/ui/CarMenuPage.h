#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "progression/CarUnlockPage.h"

class CarMenuItem;
class CustomizeMenu;

// One page of the car grid: the tiles of one shop page, its unlock type and price, and the unlock
// roulette, a highlight that hops over the page's locked cars, slower at the ends, and stops on the car
// that was bought.
class CarMenuPage : public engine::Behaviour<CarMenuPage> {
public:
    static constexpr int ROUNDS = 3;
    static constexpr float STEP_SLOWEST = 0.2f;
    static constexpr float STEP_SPEEDUP = 0.1f;

    CustomizeMenu* shop = nullptr;
    std::vector<CarMenuItem*> items;
    CarUnlockPage data;
    std::int32_t pageId = 0;

    void SetPageData(const CarUnlockPage& cup, std::int32_t pageid);
    bool IsUnlockAvailable() const;
    std::int32_t GetUnlockPrice() const;
    UNLOCK_TYPE GetUnlockType() const { return data.unlockType; }
    void PlayUnlockAnimation(const std::string& carName, std::function<void()> onDone);

    // When step `step` of a walk of `steps` lands, in seconds from the start.
    static float StepTime(int step, int steps);

    void RemapReferences(const engine::ObjectMap& map) override;

protected:
    void OnDestroy() override;

private:
    void Hop(CarMenuItem* tile);
};
