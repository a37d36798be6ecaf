/*
 * Holds the data of one shop page and plays the unlock roulette over its tiles.
 * PlayUnlockAnimation works out the whole walk up front and hands each hop to the delayed calls at
 * the moment StepTime gives; each hop, like the final landing, selects a tile through the shop.
 */
#include "ui/CarMenuPage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/time/DelayedCalls.h"
#include "progression/CarUnlockSystem.h"
#include "snow/HapticFeedback.h"
#include "ui/CarMenuItem.h"
#include "ui/CustomizeMenu.h"
#include "ui/UISound.h"

void CarMenuPage::SetPageData(const CarUnlockPage& cup, std::int32_t pageid) {
    data = cup;
    pageId = pageid;
}

bool CarMenuPage::IsUnlockAvailable() const {
    const CarUnlockSystem* cars = CustomizeMenu::CarsOf(shop);
    return cars && cars->GetLockedCarCountInPage(pageId) > 0;
}

std::int32_t CarMenuPage::GetUnlockPrice() const { return data.GetPrice(pageId, CustomizeMenu::CarsOf(shop)); }

// Sums the waits up to and including this step. A wait is longest at both ends and shortest in the
// middle: for 5 steps they are about 0.2, 0.13, 0.1, 0.13 and 0.2 seconds, so step 2 lands at
// about 0.43. A walk of one step takes the 0 branch, which avoids dividing by zero.
float CarMenuPage::StepTime(int step, int steps) {
    float time = 0.0f;
    for (int m = 0; m <= step; ++m) {
        const float along = steps > 1 ? static_cast<float>(m) / static_cast<float>(steps - 1) : 0.0f;
        time += STEP_SLOWEST - STEP_SPEEDUP * std::sin(std::numbers::pi_v<float> * along);
    }
    return time;
}

// Three rounds over the locked tiles and then on to the won car; every hop is scheduled at once. The
// tiles keep the records they had when the walk began, so the won car still counts as locked.
void CarMenuPage::PlayUnlockAnimation(const std::string& carName, std::function<void()> onDone) {
    const auto won = std::find_if(items.begin(), items.end(), [&](CarMenuItem* t) { return t->GetName() == carName; });
    if (won == items.end()) {
        return;
    }
    std::vector<CarMenuItem*> locked;
    std::copy_if(items.begin(), items.end(), std::back_inserter(locked),
                 [](CarMenuItem* t) { return t->carUnlockData.IsLocked(); });
    const auto at = std::find(locked.begin(), locked.end(), *won);
    const CarUnlockSystem* cars = CustomizeMenu::CarsOf(shop);
    const int lockedCount = cars ? cars->GetLockedCarCountInPage(pageId) : 0;
    // A single locked car, or a won car the tiles do not show as locked, needs no walk.
    if (lockedCount <= 1 || at == locked.end()) {
        if (shop) {
            shop->OnCarSelect(*won);
        }
        if (onDone) {
            onDone();
        }
        return;
    }
    const int k = static_cast<int>(at - locked.begin());
    // With 4 locked cars by both counts and the won one at index 2, this gives 3 * 4 + 2 + 1 = 15
    // steps. The loop schedules steps 0 to 13, and step 14 would wrap to index 2, the won car,
    // which is scheduled separately below.
    const int steps = ROUNDS * lockedCount + k + 1;
    for (int i = 0; i < steps - 1; ++i) {
        CarMenuItem* tile = locked[static_cast<std::size_t>(i) % locked.size()];
        engine::Delayed().Schedule(StepTime(i, steps), [this, tile] { Hop(tile); }, true, this);
    }
    CarMenuItem* last = *won;
    // The landing is apart from the hops because it alone calls onDone, after the won car is
    // selected.
    engine::Delayed().Schedule(
        StepTime(steps - 1, steps),
        [this, last, onDone = std::move(onDone)] {
            if (shop) {
                shop->OnCarSelect(last);
            }
            if (onDone) {
                onDone();
            }
        },
        true, this);
}

void CarMenuPage::Hop(CarMenuItem* tile) {
    if (shop) {
        shop->OnCarSelect(tile);
    }
    UISound::Play(&Audio::shopTileRandomJump);
    HapticFeedback::Emit(0);
}

// Scheduled hops hold this page and its tiles by plain pointer, so none may fire after the page is
// gone.
void CarMenuPage::OnDestroy() { engine::Delayed().CancelByTarget(this); }

void CarMenuPage::RemapReferences(const engine::ObjectMap& map) {
    for (CarMenuItem*& item : items) {
        item = map.Remap(item);
    }
}
