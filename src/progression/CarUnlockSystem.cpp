/*
 * Keeps the player's car records in step with the catalogue and finds the template to drive. Awake
 * loads the stored records, rebuilds them against the catalogue by car name, cuts tier lists at
 * their first gap and repairs impossible values. Template lookups go from the asked car through
 * one repair of the records to any template left. Changes to ownership edit the records in memory
 * and are then written through Store. Records and catalogue entries are matched by name, while
 * shop pages and the id overloads use indices.
 */
#include "progression/CarUnlockSystem.h"

#include <algorithm>
#include <tuple>

#include "persistence/PersistentData.h"
#include "persistence/VessaConfigAccess.h"
#include "platform/log/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/records/JsonRecord.h"
#include "progression/VessaTracker.h"

namespace {

// Sizes become signed so they can be compared and clamped with ids and tiers, which may be
// negative.
std::int32_t Count(std::size_t size) { return static_cast<std::int32_t>(size); }

// Templates from the start of the tier list up to the first missing one.
std::int32_t UsableTierCount(const CarUpgrade& car) {
    // Tiers {A, null, C} give 1: C does not count, because a car could not climb past the gap to
    // reach it.
    const auto gap = std::find(car.carTiers.begin(), car.carTiers.end(), nullptr);
    return Count(gap - car.carTiers.begin());
}

// One locked record per catalogue car, in catalogue order.
std::vector<CarUnlock> EmptyRecords(const std::vector<CarUpgrade>& cars) {
    std::vector<CarUnlock> records(cars.size());
    for (std::size_t i = 0; i < cars.size(); ++i) {
        records[i].name = cars[i].name;
    }
    return records;
}

}  // namespace

// Leaves out the subscription on purpose: a copy subscribes in its own Awake, and sharing the
// handle would let one object's OnDestroy cut off the other.
CarUnlockSystem::CarUnlockSystem(const CarUnlockSystem& other)
    : Behaviour(other),
      carUpgrades(other.carUpgrades),
      pages(other.pages),
      unlocks(other.unlocks),
      startingCar(other.startingCar),
      SystemVersion(other.SystemVersion) {}

void CarUnlockSystem::Awake() {
    // The callback captures this object, so OnDestroy has to unsubscribe it before the object goes
    // away.
    subscription_ = PersistentData::OnUnlocksChanged.Subscribe([this](const auto& stored) { UpdateUnlocks(stored); });
    unlocks = PersistentData::LoadUnlocks().value_or(std::vector<CarUnlock>{});
    // Read before the records are set up, because SetupInitialUnlocksState uses it to pick the
    // first owned car.
    startingCar = VessaConfigAccess::GetCarID();
    if (unlocks.empty()) {
        // An empty list is treated as a first start. A differing count means cars were added or
        // removed; a renamed car at the same count is picked up by the rebuild inside
        // FixUnlockSystem.
        SetupInitialUnlocksState();
    } else if (unlocks.size() != carUpgrades.size()) {
        UpgradeUnlockState();
    }
    if (engine::Prefs().GetInt(PersistentData::DATA_CUS_VERSION, 0) != SystemVersion) {
        UpgradeUnlockState();
    }
    FixUnlockSystem();
    // Written last, so a start that breaks off before the records are rebuilt still finds the old
    // version next time.
    engine::Prefs().SetInt(PersistentData::DATA_CUS_VERSION, SystemVersion);
}

void CarUnlockSystem::OnDestroy() {
    PersistentData::OnUnlocksChanged.Unsubscribe(subscription_);
    subscription_ = 0;
}

void CarUnlockSystem::Store() { PersistentData::SaveUnlocks(unlocks); }

// Replaces the whole list without storing it. Pointers and references to records must not be kept
// across a change.
void CarUnlockSystem::UpdateUnlocks(const std::vector<CarUnlock>& newUnlocks) { unlocks = newUnlocks; }

// Builds the collection of a new player: all cars locked except the starting one. It neither fills
// maxTier nor caps the legacy level, so its callers run UpgradeUnlockState afterwards, which does
// both.
void CarUnlockSystem::SetupInitialUnlocksState() {
    std::vector<CarUnlock> fresh = EmptyRecords(carUpgrades);
    if (!fresh.empty()) {
        // car_id may name a car past the end of a short catalogue.
        CarUnlock& first = fresh[std::clamp(startingCar, 0, Count(fresh.size()) - 1)];
        const std::int32_t legacy = PersistentData::LoadUpgradeLevel();
        // A legacy level of 3 starts LEGACY_CAR at tier 3; any other starting car begins at tier
        // 1.
        const std::int32_t tier = legacy > 0 && first.name == LEGACY_CAR ? legacy : 1;
        first.tier = tier;
        first.selected = true;
        first.selectedTier = tier;
    }
    unlocks = std::move(fresh);
    Store();
}

// Rebuilds the records in catalogue order and carries progress over by name. Cars no longer in the
// catalogue drop out and new ones stay locked. Running it again on a matching list changes
// nothing, so the repair paths call it freely.
void CarUnlockSystem::UpgradeUnlockState() {
    std::vector<CarUnlock> fresh = EmptyRecords(carUpgrades);
    const std::int32_t legacy = PersistentData::LoadUpgradeLevel();
    // Taken by value, so raising the legacy car edits a copy and not the live list.
    for (CarUnlock old : unlocks) {
        if (legacy > 0 && old.name == LEGACY_CAR) {
            // Raises an old save to its legacy level; never takes back tiers bought since.
            old.tier = std::max(old.tier, legacy);
            // With legacy level 4, a car driven at tier 2 moves to 4 and one at 6 stays there,
            // before the cap below.
            old.selectedTier = std::max(old.selectedTier, legacy);
        }
        for (CarUnlock& record : fresh) {
            if (record.name != old.name) {
                continue;
            }
            record.tier = old.tier;
            record.selected = old.selected;
            record.selectedTier = old.selectedTier;
            // Searches from the back, so if two catalogue entries share a name the later one sets
            // the tier count.
            const auto last = std::find_if(carUpgrades.rbegin(), carUpgrades.rend(),
                                           [&](const CarUpgrade& car) { return car.name == record.name; });
            record.maxTier = last != carUpgrades.rend() ? Count(last->carTiers.size()) : 1;
            // Progress is capped once maxTier is known: stored tier 5 on a car that now has 3
            // tiers becomes 3. A car with no tiers ends at 0.
            record.selectedTier = std::min(record.selectedTier, record.maxTier);
            record.tier = std::min(record.tier, record.maxTier);
        }
    }
    unlocks = std::move(fresh);
    Store();
}

// The order matters: the first rebuild gives each record its maxTier, trimming shortens the tier
// lists, a second rebuild lowers maxTier to match, and only then can RepairRecords judge the
// tiers.
void CarUnlockSystem::FixUnlockSystem() {
    if (unlocks.empty()) {
        SetupInitialUnlocksState();
    }
    UpgradeUnlockState();
    bool trimmed = false;
    for (CarUpgrade& car : carUpgrades) {
        const std::int32_t usable = UsableTierCount(car);
        if (usable == Count(car.carTiers.size())) {
            continue;
        }
        engine::Log::Error("CAR SYSTEM FOUND SOME UNADDED PREFABS. " + car.name + " Tier " + std::to_string(usable) +
                           " & UP");
        // Everything from the gap on is cut, so {A, null, C} keeps only A and later tier counts
        // agree with what can be driven.
        car.carTiers.resize(static_cast<std::size_t>(usable));
        trimmed = true;
    }
    if (trimmed) {
        UpgradeUnlockState();
    }
    RepairRecords();
}

// A stored collection is taken only in a shape the game can drive: every tier inside 0..maxTier, the
// selected tier among the car's owned ones, and exactly one owned car selected (the first one stored so).
void CarUnlockSystem::RepairRecords() {
    bool repaired = false;
    bool selectionKept = false;
    for (CarUnlock& record : unlocks) {
        // Remembers the stored values, so the warning and the extra write happen only if something
        // really changed.
        const std::tuple was{record.tier, record.selectedTier, record.selected};
        record.tier = std::clamp(record.tier, 0, std::max(record.maxTier, 0));
        // The tier must be settled first, as it is the upper bound here. Stored tier 7 and
        // selected tier 6 with maxTier 4 both become 4.
        record.selectedTier = record.IsLocked() ? 0 : std::clamp(record.selectedTier, 1, record.tier);
        // A locked car loses its selected flag without using up the one selection, so a later
        // owned car can still keep its own.
        record.selected = record.selected && !record.IsLocked() && !selectionKept;
        selectionKept = selectionKept || record.selected;
        repaired = repaired || std::tuple{record.tier, record.selectedTier, record.selected} != was;
    }
    if (repaired) {
        engine::Log::Warning("the stored car collection had tiers out of range or more than one car selected; repaired");
        Store();
    }
    // Covers a list where no owned car was selected; the call stores its own change.
    if (!selectionKept) {
        UnlockAndSelectNonNull();
    }
}

// The second step fills maxTier and applies the legacy level again, so while one is stored
// LEGACY_CAR comes back at that level, up to its tier count.
void CarUnlockSystem::ResetUnlocks() {
    SetupInitialUnlocksState();
    UpgradeUnlockState();
}

// ---- Templates

const engine::GameObject* CarUnlockSystem::GetCar(std::string_view name, std::int32_t tier) {
    return TemplateOf(name, tier, true);
}

const engine::GameObject* CarUnlockSystem::GetSelectedCar() { return SelectedTemplate(true); }

const engine::GameObject* CarUnlockSystem::SelectedTemplate(bool repair) {
    const CarUnlock* selected = FindSelected();
    if (!selected) {
        // The empty name matches no ordinary car, so the fallback is free to choose.
        return repair ? Repair("", 0) : GetCarNonNull("", 0);
    }
    const CarUnlock copy = *selected;  // a repair re-reads the records
    return TemplateOf(copy.name, copy.selectedTier, repair);
}

// With `repair` false a broken answer is not repaired again: the repair itself ends here, so a catalogue
// that cannot be repaired falls back to any usable template instead of repairing forever.
const engine::GameObject* CarUnlockSystem::TemplateOf(std::string_view name, std::int32_t tier, bool repair) {
    const CarUpgrade* car = FindUpgrade(name);
    if (!car || car->carTiers.empty()) {
        // An unknown car or one without tiers cannot be answered directly; only the first attempt
        // may change the records.
        return repair ? Repair(name, tier) : GetCarNonNull(name, tier);
    }
    // Tiers count from 1 and the list from 0: tier 3 reads index 2, and a locked car's tier 0
    // reads index 0 as well.
    const std::size_t index = static_cast<std::size_t>(std::max(tier - 1, 0));
    if (index >= car->carTiers.size()) {
        // A tier beyond the list gives the highest one there is.
        return car->carTiers.back() ? car->carTiers.back() : GetCarNonNull(name, tier);
    }
    if (const engine::GameObject* found = car->carTiers[index]) {
        return found;
    }
    UpgradeUnlockState();  // changes the records only, so `car` stays valid
    // Passes the catalogue's own name, because the name argument may point into records that were
    // just replaced.
    return GetCarNonNull(car->name, tier);
}

// Rebuilds the records, selects a car that has a template and answers with that car, which may not
// be the one asked for. A lookup can therefore change the stored selection.
const engine::GameObject* CarUnlockSystem::Repair(std::string_view asked, std::int32_t tier) {
    const std::string name(asked);  // the records it may point into are replaced below
    UpgradeUnlockState();
    UnlockAndSelectNonNull();
    if (!FindSelected()) {
        return GetCarNonNull(name, tier);
    }
    // Passing false is what ends the chain from TemplateOf to Repair and back.
    return SelectedTemplate(false);
}

const engine::GameObject* CarUnlockSystem::GetCarNonNull(std::string_view name, std::int32_t) const {
    const CarUpgrade* car = FindUpgrade(name);
    if (!car && !carUpgrades.empty()) {
        car = &carUpgrades.front();
    }
    if (car) {
        const engine::GameObject* last = nullptr;
        for (const engine::GameObject* candidate : car->carTiers) {
            if (candidate) {
                last = candidate;
            } else if (last) {
                return last;
            }
        }
    }
    // Takes the first template in catalogue order, whichever car it belongs to, so null comes back
    // only if the catalogue holds none at all.
    for (const CarUpgrade& any : carUpgrades) {
        for (const engine::GameObject* candidate : any.carTiers) {
            if (candidate) {
                return candidate;
            }
        }
    }
    engine::Log::Error("NO NON-NULL CAR FOUND!");
    return nullptr;
}

// ---- Lookups

const CarUpgrade* CarUnlockSystem::FindUpgrade(std::string_view name) const {
    // The pointer leads into carUpgrades and is good only until that list is edited.
    const auto found =
        std::find_if(carUpgrades.begin(), carUpgrades.end(), [&](const auto& c) { return c.name == name; });
    return found != carUpgrades.end() ? &*found : nullptr;
}

const CarUnlock* CarUnlockSystem::FindUnlock(std::string_view name) const {
    const auto found = std::find_if(unlocks.begin(), unlocks.end(), [&](const auto& u) { return u.name == name; });
    return found != unlocks.end() ? &*found : nullptr;
}

const CarUnlock* CarUnlockSystem::FindSelected() const {
    const auto found = std::find_if(unlocks.begin(), unlocks.end(), [](const auto& u) { return u.selected; });
    return found != unlocks.end() ? &*found : nullptr;
}

// Gives -1 for an unknown name. The by-name unlock methods test for it, because the id versions
// would clamp it to the first car.
std::int32_t CarUnlockSystem::IndexOf(std::string_view name) const {
    const CarUpgrade* car = FindUpgrade(name);
    return car ? Count(car - carUpgrades.data()) : -1;
}

CarUnlock CarUnlockSystem::GetSelectedCarUnlockData() const {
    const CarUnlock* selected = FindSelected();
    return selected ? *selected : (unlocks.empty() ? CarUnlock{} : unlocks.front());
}

// An unknown name yields the first car's record, or a default one if there are none; check the
// returned name, or use IsCarUnlocked, when that matters.
CarUnlock CarUnlockSystem::GetCarUnlockData(std::string_view n) const {
    const CarUnlock* found = FindUnlock(n);
    return found ? *found : (unlocks.empty() ? CarUnlock{} : unlocks.front());
}

CarUpgrade CarUnlockSystem::GetCarUpgradeData(std::string_view n) const {
    const CarUpgrade* found = FindUpgrade(n);
    return found ? *found : (carUpgrades.empty() ? CarUpgrade{} : carUpgrades.front());
}

// Returns a copy, empty when nothing is selected.
std::string CarUnlockSystem::GetSelectedCarName() const {
    const CarUnlock* selected = FindSelected();
    return selected ? selected->name : "";
}

std::string CarUnlockSystem::GetVisualNameForName(std::string_view oname) const {
    const CarUpgrade* found = FindUpgrade(oname);
    return found ? found->visualName : "";
}

std::int32_t CarUnlockSystem::GetCarUpgradesCount(std::string_view name) const {
    const CarUpgrade* found = FindUpgrade(name);
    return found ? Count(found->carTiers.size()) : 0;
}

std::vector<CarUnlock> CarUnlockSystem::GetUnlockedCarList() const {
    std::vector<CarUnlock> owned;
    std::copy_if(unlocks.begin(), unlocks.end(), std::back_inserter(owned),
                 [](const auto& u) { return !u.IsLocked(); });
    return owned;
}

std::vector<CarUnlock> CarUnlockSystem::GetLockedCarList() const {
    std::vector<CarUnlock> locked;
    std::copy_if(unlocks.begin(), unlocks.end(), std::back_inserter(locked),
                 [](const auto& u) { return u.IsLocked(); });
    return locked;
}

std::int32_t CarUnlockSystem::GetUnlockedCarCount() const { return Count(GetUnlockedCarList().size()); }

std::int32_t CarUnlockSystem::GetLockedCarCount() const { return Count(GetLockedCarList().size()); }

UNLOCK_TYPE CarUnlockSystem::GetPageData(std::int32_t id) const {
    if (pages.empty()) {
        return UNLOCK_TYPE::None;
    }
    // An id out of range reads as the first page, whereas GetCarsInPage gives an empty list for
    // it.
    return id >= 0 && id < GetPageCount() ? pages[static_cast<std::size_t>(id)].unlockType : pages.front().unlockType;
}

std::vector<CarUpgrade> CarUnlockSystem::GetCarsInPage(std::int32_t pageid) const {
    std::vector<CarUpgrade> cars;
    if (pageid < 0 || pageid >= GetPageCount()) {
        return cars;
    }
    std::copy_if(carUpgrades.begin(), carUpgrades.end(), std::back_inserter(cars),
                 [&](const CarUpgrade& car) { return car.unlockPageID == pageid; });
    return cars;
}

std::vector<CarUnlock> CarUnlockSystem::PageRecords(std::int32_t pageid, bool unlocked) const {
    std::vector<CarUnlock> records;
    for (const CarUpgrade& car : GetCarsInPage(pageid)) {
        CarUnlock record = GetCarUnlockData(car.name);
        // Comparing unequal selects both ways: asked for unlocked cars, a record passes when
        // IsLocked is false; asked for locked ones, when it is true.
        if (record.IsLocked() != unlocked) {
            records.push_back(std::move(record));
        }
    }
    return records;
}

std::vector<CarUnlock> CarUnlockSystem::GetUnlockedCarsInPage(std::int32_t pageid) const {
    return PageRecords(pageid, true);
}

std::vector<CarUnlock> CarUnlockSystem::GetLockedCarsInPage(std::int32_t pageid) const {
    return PageRecords(pageid, false);
}

// CarUnlockPage::GetPrice counts owned cars through this method, so a new car can raise the page's
// next price.
std::int32_t CarUnlockSystem::GetUnlockedCarCountInPage(std::int32_t pageid) const {
    return Count(GetUnlockedCarsInPage(pageid).size());
}

std::int32_t CarUnlockSystem::GetLockedCarCountInPage(std::int32_t pageid) const {
    return Count(GetLockedCarsInPage(pageid).size());
}

std::vector<CarUpgrade> CarUnlockSystem::GetCarsForUnlockType(UNLOCK_TYPE type) const {
    std::vector<CarUpgrade> cars;
    std::copy_if(carUpgrades.begin(), carUpgrades.end(), std::back_inserter(cars), [&](const CarUpgrade& car) {
        // The range check comes first because a car's page id may name no page; such a car belongs
        // to no unlock type. Several pages may share a type.
        return car.unlockPageID >= 0 && car.unlockPageID < GetPageCount() &&
               pages[static_cast<std::size_t>(car.unlockPageID)].unlockType == type;
    });
    return cars;
}

// An unknown name counts as not unlocked.
bool CarUnlockSystem::IsCarUnlocked(std::string_view carName) const {
    const CarUnlock* found = FindUnlock(carName);
    return found && found->tier > 0;
}

bool CarUnlockSystem::CanUpgradeCar(std::string_view carName) const {
    if (unlocks.empty()) {
        return true;
    }
    const std::int32_t tiers = GetCarUpgradesCount(carName);
    // With 3 tiers, a car at tier 2 can go up and one at 3 cannot. A locked car at tier 0 passes
    // too, and an unknown name has 0 tiers and fails.
    return std::any_of(unlocks.begin(), unlocks.end(),
                       [&](const CarUnlock& u) { return u.name == carName && u.tier < tiers; });
}

bool CarUnlockSystem::CanUpgradeSelectedCar() const { return CanUpgradeCar(GetSelectedCarName()); }

// ---- Changes

void CarUnlockSystem::Unlock(std::int32_t id, bool select, bool reset) {
    // Works in memory only; the callers decide whether to store.
    if (carUpgrades.empty()) {
        return;
    }
    // An id out of range is clamped: with 4 cars, -1 means the first and 9 the last.
    const CarUpgrade& car = carUpgrades[static_cast<std::size_t>(std::clamp(id, 0, Count(carUpgrades.size()) - 1))];
    for (CarUnlock& record : unlocks) {
        if (record.name != car.name) {
            // Other cars lose their selection, which keeps two different cars from being selected
            // at once.
            record.selected = false;
            continue;
        }
        record.selected = select;
        // Reset puts an owned car back to tier 1, and the tracker hears of it just as for a new
        // car.
        if (record.IsLocked() || reset) {
            record.tier = 1;
            record.selectedTier = 1;
            VessaTracker::CarUpgrade(car.visualName, 1);
        } else {
            record.selectedTier = record.tier;  // an owned car is driven at its highest tier
        }
    }
}

void CarUnlockSystem::UnlockAndSelectCar(std::int32_t id, bool reset) {
    Unlock(id, true, reset);
    Store();
}

void CarUnlockSystem::UnlockAndSelectCar(std::string_view name, bool reset) {
    if (const std::int32_t id = IndexOf(name); id >= 0) {
        UnlockAndSelectCar(id, reset);
    }
}

void CarUnlockSystem::UnlockCar(std::int32_t id, bool sendUpdate, bool reset) {
    Unlock(id, false, reset);
    // Without sendUpdate the change stays in memory until a later Store.
    if (sendUpdate) {
        Store();
    }
}

void CarUnlockSystem::UnlockCar(std::string_view name, bool reset) {
    if (const std::int32_t id = IndexOf(name); id >= 0) {
        UnlockCar(id, reset, false);
    }
}

void CarUnlockSystem::UnlockAndSelectNonNull() {
    for (const CarUnlock& record : unlocks) {
        const CarUpgrade* car = FindUpgrade(record.name);
        // A locked car's tier 0 gives index -1 and is passed over, so this loop only considers
        // cars already owned.
        const std::int32_t index = record.tier - 1;
        if (car && index >= 0 && index < Count(car->carTiers.size()) &&
            car->carTiers[static_cast<std::size_t>(index)]) {
            UnlockAndSelectCar(record.name, false);
            // Leaves at once, since the call has just changed the records this loop runs over.
            return;
        }
    }
    for (const CarUpgrade& car : carUpgrades) {
        if (car.carTiers.empty()) {
            return;
        }
        if (car.carTiers.front()) {
            // No owned car can be driven, so one is handed out; if it was locked it starts at tier
            // 1.
            UnlockAndSelectCar(car.name, false);
            return;
        }
    }
}

void CarUnlockSystem::UpgradeSelectedCar() {
    const std::string name = GetSelectedCarName();
    if (CanUpgradeCar(name)) {
        UpgradeCar(name);
    }
}

void CarUnlockSystem::UpgradeCar(std::string_view carName) {
    // CanUpgradeCar says yes when there are no records, so the empty list is tested separately.
    // Past this line a record of that name is certain to exist, and the search result can be used
    // unchecked.
    if (unlocks.empty() || !CanUpgradeCar(carName)) {
        return;
    }
    auto record = std::find_if(unlocks.begin(), unlocks.end(), [&](const CarUnlock& u) { return u.name == carName; });
    record->tier += 1;
    // The car is driven at its new tier at once.
    record->selectedTier = record->tier;
    VessaTracker::CarUpgrade(GetVisualNameForName(carName), record->tier);
    Store();
}

// This and the two methods below edit the catalogue alone; the records follow at the next
// UpgradeUnlockState.
void CarUnlockSystem::AddEmpty() { carUpgrades.emplace_back(); }

void CarUnlockSystem::RemoveAt(std::int32_t i) {
    // An index out of range is ignored.
    if (i >= 0 && i < Count(carUpgrades.size())) {
        carUpgrades.erase(carUpgrades.begin() + i);
    }
}

void CarUnlockSystem::UpdateAt(std::int32_t i, const CarUpgrade& u) {
    if (i >= 0 && i < Count(carUpgrades.size())) {
        carUpgrades[static_cast<std::size_t>(i)] = u;
    }
}

nlohmann::ordered_json CarUnlockSystem::StateJson() const {
    nlohmann::ordered_json records = nlohmann::ordered_json::array();
    for (const CarUnlock& record : unlocks) {
        records.push_back(engine::JsonRecord::ToJson(record));
    }
    nlohmann::ordered_json shop = nlohmann::ordered_json::array();
    for (std::int32_t id = 0; id < GetPageCount(); ++id) {
        nlohmann::ordered_json names = nlohmann::ordered_json::array();
        for (const CarUpgrade& car : GetCarsInPage(id)) {
            names.push_back(car.name);
        }
        const CarUnlockPage& page = pages[static_cast<std::size_t>(id)];
        // The price is worked out from this collection, so the dump shows what the next car on the
        // page costs now.
        shop.push_back(nlohmann::ordered_json{{"unlockType", UnlockTypeName(page.unlockType)},
                                              {"price", page.GetPrice(id, this)},
                                              {"locked", GetLockedCarCountInPage(id)},
                                              {"cars", names}});
    }
    const CarUnlock* selected = FindSelected();
    return nlohmann::ordered_json{{"selected", GetSelectedCarName()},
                                  {"selectedTier", selected ? selected->selectedTier : 0},
                                  {"unlocks", records},
                                  {"pages", shop}};
}
