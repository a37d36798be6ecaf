/*
 * Loads the list of shop pages and cars from JSON, builds every car's tier templates through
 * CarFile and can copy the result into a CarUnlockSystem. Pages are read before cars because a car
 * entry is checked against them. Problems in single entries are logged with their place in the
 * file and cost only that entry, while an unreadable document gives an empty catalogue. The
 * catalogue owns the templates and its cars merely point at them, so it has to outlive whatever
 * uses those cars.
 */
#include "progression/CarCatalogue.h"

#include <algorithm>
#include <map>

#include "platform/log/Log.h"
#include "platform/resources/JsonFile.h"
#include "platform/resources/Paths.h"
#include "platform/scene/GameObject.h"
#include "progression/CarFile.h"
#include "progression/CarUnlockSystem.h"

namespace {

using nlohmann::json;

// `problem` starts with the place in the catalogue file: "cars[2].unlockPageID: no page 7".
void Report(const std::string& problem) {
    engine::Log::Error(std::string(CarCatalogue::FOLDER) + "/" + CarCatalogue::FILE_NAME + " " + problem);
}

std::string FieldPlace(const std::string& place, const char* key) { return place.empty() ? key : place + "." + key; }

// A car file is named inside the cars folder; a path could reach anywhere.
bool IsPlainFileName(const std::string& name) {
    return !name.empty() && name.front() != '.' && name.find_first_of("/\\") == std::string::npos;
}

// Optional fields: "" when absent or read, else what is wrong with them.
std::string ReadText(const json& entry, const std::string& place, const char* key, std::string& out) {
    // A text that is present but empty counts as a mistake, so after a successful read an empty
    // `out` can only mean that the field was absent. ReadEntry relies on this when it fills in
    // defaults.
    const auto value = entry.find(key);
    if (value == entry.end()) {
        return "";
    }
    if (!value->is_string() || value->get<std::string>().empty()) {
        return FieldPlace(place, key) + ": expected a text";
    }
    out = value->get<std::string>();
    return "";
}

std::string ReadWhole(const json& entry, const std::string& place, const char* key, std::int32_t& out) {
    const auto value = entry.find(key);
    if (value == entry.end()) {
        return "";
    }
    if (!value->is_number_integer()) {
        return FieldPlace(place, key) + ": expected a whole number";
    }
    out = value->get<std::int32_t>();
    return "";
}

}  // namespace

CarCatalogue CarCatalogue::Read(const std::filesystem::path& folder) {
    CarCatalogue catalogue;
    json document;
    std::string error;
    if (!engine::JsonFile::Read(folder / FILE_NAME, document, error) ||
        !engine::JsonFile::CheckHeader(document, kFormat, kVersion, error)) {
        engine::Log::Error("cannot load the car catalogue " + (folder / FILE_NAME).string() + ": " + error +
                           "; there are no cars");
        return catalogue;
    }
    // A bad version number is reported but does not stop the load; the default of 1 stays in
    // place.
    if (const std::string problem = ReadWhole(document, "", "SystemVersion", catalogue.systemVersion);
        !problem.empty()) {
        Report(problem);
    }
    catalogue.ReadPages(document.value("pages", json()));
    const json cars = document.value("cars", json());
    if (!cars.is_array()) {
        Report("cars: expected a list of cars");
        return catalogue;
    }
    for (std::size_t i = 0; i < cars.size(); ++i) {
        catalogue.ReadCar(cars[i], "cars[" + std::to_string(i) + "]", folder);
    }
    return catalogue;
}

// Reads at most once per content path, and a failed read is kept too, as an empty catalogue.
// References handed out earlier stay valid when another folder is added, since map entries do not
// move.
const CarCatalogue& CarCatalogue::Content() {
    // Kept per content folder, so a run that points the game elsewhere gets that folder's cars.
    static std::map<std::filesystem::path, CarCatalogue> read;
    const std::filesystem::path& content = engine::Paths::ContentDir();
    auto found = read.find(content);
    if (found == read.end()) {
        found = read.emplace(content, Read(content / FOLDER)).first;
    }
    return found->second;
}

// A page that cannot be read still takes its place, so the page ids of the cars stay right.
void CarCatalogue::ReadPages(const json& list) {
    if (!list.is_array()) {
        Report("pages: expected a list of pages");
        return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string place = "pages[" + std::to_string(i) + "].unlockType";
        const json type = list[i].is_object() ? list[i].value("unlockType", json()) : json();
        const auto parsed = type.is_string() ? ParseUnlockType(type.get<std::string>()) : std::nullopt;
        if (!parsed) {
            Report(place + ": expected None, Coins, Video or Weekly; the page sells nothing");
        }
        // A page of type None is added for an unreadable entry. If pages[1] were dropped instead,
        // a car with unlockPageID 2 would land on the wrong page or on none.
        pages.push_back({parsed.value_or(UNLOCK_TYPE::None)});
    }
}

std::string CarCatalogue::ReadEntry(const json& entry, const std::string& place, CarUpgrade& car,
                                    std::string& file) const {
    if (!entry.is_object()) {
        return place + ": expected an object";
    }
    // All five fields are read before the loop starts, and the first problem in this order is the
    // one returned. `car` and `file` may be partly filled by then, so the caller must discard them
    // when a problem comes back.
    for (const std::string& problem :
         {ReadText(entry, place, "name", car.name), ReadText(entry, place, "visualName", car.visualName),
          ReadText(entry, place, "file", file), ReadWhole(entry, place, "unlockPageID", car.unlockPageID),
          ReadWhole(entry, place, "unlockRequirement", car.unlockRequirement)}) {
        if (!problem.empty()) {
            return problem;
        }
    }
    if (car.name.empty()) {
        return place + ".name: every car needs a name";
    }
    // Compares only with cars already accepted, so a car that was left out does not block a later
    // one with the same name.
    if (std::any_of(cars.begin(), cars.end(), [&](const CarUpgrade& c) { return c.name == car.name; })) {
        return place + ".name: \"" + car.name + "\" is already in the catalogue";
    }
    // With three pages the valid ids are 0 to 2. This check has to come before the lookup below,
    // which indexes `pages` with the id.
    if (car.unlockPageID < 0 || car.unlockPageID >= static_cast<std::int32_t>(pages.size())) {
        return place + ".unlockPageID: no page " + std::to_string(car.unlockPageID);
    }
    if (pages[static_cast<std::size_t>(car.unlockPageID)].unlockType == UNLOCK_TYPE::Weekly &&
        car.unlockRequirement < 1) {
        return place + ".unlockRequirement: a prize car needs its place in the prize order, 1 or more";
    }
    // The default is put in before the check, so a name that is no plain file name, such as one
    // with a slash, is refused unless the entry gives its own "file".
    file = file.empty() ? car.name + ".json" : file;
    if (!IsPlainFileName(file)) {
        return place + ".file: expected the name of a file in the cars folder";
    }
    car.visualName = car.visualName.empty() ? car.name : car.visualName;
    return "";
}

void CarCatalogue::ReadCar(const json& entry, const std::string& place, const std::filesystem::path& folder) {
    CarUpgrade car;
    std::string file;
    if (const std::string problem = ReadEntry(entry, place, car, file); !problem.empty()) {
        Report(problem + "; the car is left out");
        return;
    }
    std::string error;
    CarFile::Templates tiers = CarFile::ReadFile(folder / file, error);
    if (tiers.empty()) {
        engine::Log::Error("cannot load car \"" + car.name + "\" from " + (folder / file).string() + ": " + error +
                           "; the car is left out of the catalogue");
        return;
    }
    // Ownership goes to the catalogue while the car keeps plain pointers in tier order. Moving the
    // catalogue leaves the templates where they are, so those pointers stay good when Read returns
    // it.
    for (auto& tier : tiers) {
        car.carTiers.push_back(tier.get());
        owned_.push_back(std::move(tier));
    }
    cars.push_back(std::move(car));
}

// The cars are copied together with their template pointers, not the templates, so this catalogue
// must live at least as long as the system uses them.
void CarCatalogue::ApplyTo(CarUnlockSystem& system) const {
    system.carUpgrades = cars;
    system.pages = pages;
    system.SystemVersion = systemVersion;
}
