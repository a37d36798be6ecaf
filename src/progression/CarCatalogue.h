#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "progression/CarUnlockPage.h"
#include "progression/CarUpgrade.h"

class CarUnlockSystem;
namespace engine {
class GameObject;
}

// The cars of the collection as content: the folder "Cars" holds the catalogue file and one car file per
// car (CarFile). The catalogue lists the shop pages and the cars in catalogue order:
//   {"format": "snowsweep.cars", "version": 1, "SystemVersion": 1,
//    "pages": [{"unlockType": "Coins"|"Video"|"Weekly"|"None"}, ...],
//    "cars": [{"name": N, "visualName": V, "file": "N.json", "unlockPageID": P, "unlockRequirement": R}, ...]}
// ("visualName" defaults to the name, "file" to the name plus ".json", "unlockRequirement" to 0). A car
// whose entry or file is unusable is reported (file, field, reason) and left out; the rest play on.
class CarCatalogue {
public:
    static constexpr const char* FOLDER = "Cars";
    static constexpr const char* FILE_NAME = "catalogue.json";
    static constexpr const char* kFormat = "snowsweep.cars";
    static constexpr int kVersion = 1;

    std::vector<CarUnlockPage> pages;
    std::vector<CarUpgrade> cars;
    std::int32_t systemVersion = 1;

    // Reads the catalogue of a cars folder; an unreadable catalogue gives no pages and no cars.
    static CarCatalogue Read(const std::filesystem::path& folder);
    // The content folder's catalogue, read once and kept: its templates live as long as the program.
    static const CarCatalogue& Content();

    // Sets the system's catalogue, pages and version (before it wakes).
    void ApplyTo(CarUnlockSystem& system) const;

private:
    void ReadPages(const nlohmann::json& list);
    void ReadCar(const nlohmann::json& entry, const std::string& place, const std::filesystem::path& folder);
    // Fills `car` and `file` from a catalogue entry; what is wrong with it ("cars[2].name: ..."), or "".
    std::string ReadEntry(const nlohmann::json& entry, const std::string& place, CarUpgrade& car,
                          std::string& file) const;

    std::vector<std::unique_ptr<engine::GameObject>> owned_;
};
