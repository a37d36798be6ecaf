#include "progression/CarUnlockPage.h"

#include "persistence/VessaConfigAccess.h"
#include "progression/CarUnlockSystem.h"

namespace {

struct PriceRule {
    std::int32_t base;
    std::int32_t cap;  // no cap when 0 or less
    std::int32_t count;
};

// Page 0 charges for each car already owned on it; page 1 for each owned one plus the one bought.
PriceRule RuleFor(std::int32_t pageId, std::int32_t owned) {
    if (pageId == 0) {
        const bool increases = VessaConfigAccess::GetCarPriceIncreases() == 1;
        return {VessaConfigAccess::GetCarPriceBase(), VessaConfigAccess::GetCarPriceMax(), increases ? owned : 1};
    }
    const bool increases = VessaConfigAccess::GetCarServicePriceIncrease() == 1;
    return {VessaConfigAccess::GetCarServicePriceBase(), VessaConfigAccess::GetCarServicePriceMax(),
            increases ? owned + 1 : 1};
}

}  // namespace

std::int32_t CarUnlockPage::GetPrice(std::int32_t pageId, const CarUnlockSystem* collection) const {
    if (pageId != 0 && pageId != 1) {
        return 0;
    }
    const PriceRule rule = RuleFor(pageId, collection ? collection->GetUnlockedCarCountInPage(pageId) : 0);
    const std::int32_t price = rule.count * rule.base;
    return rule.cap > 0 && price > rule.cap ? rule.cap : price;
}
