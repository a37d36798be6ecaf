// Writes the car collection into content/Cars: one car file per car (its first tier and what each further
// tier changes) and the catalogue of pages and cars. The cars themselves are laid out in CoinCars.cpp,
// ServiceCars.cpp and PrizeCars.cpp.
//
//   cargen [--out DIR]
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "JsonLayout.h"
#include "Recipes.h"
#include "ToolOptions.h"

namespace {

bool WriteFile(const std::filesystem::path& path, const cargen::Json& document) {
    // Binary mode keeps line ends the same on each platform. A failed open also makes the write
    // below fail, so one check covers both.
    std::ofstream out(path, std::ios::binary);
    out << cargen::LayOut(document);
    if (!out) {
        std::cerr << "cannot write " << path << "\n";
        return false;
    }
    return true;
}

cargen::Json Catalogue(const std::vector<cargen::CatalogueEntry>& cars) {
    cargen::Json list = cargen::Json::array();
    for (const auto& car : cars) {
        cargen::Json entry{{"name", car.design.name},
                           {"visualName", car.visualName},
                           {"file", car.design.name + ".json"},
                           {"unlockPageID", car.page}};
        // 0 means no requirement, and the key is then left out.
        if (car.requirement > 0) {
            entry["unlockRequirement"] = car.requirement;
        }
        list.push_back(std::move(entry));
    }
    // The pages are matched by position: the third one, Weekly, is page 2 in a car's unlockPageID.
    return {{"format", "snowsweep.cars"},
            {"version", 1},
            {"SystemVersion", 1},
            {"pages", {{{"unlockType", "Coins"}}, {{"unlockType", "Coins"}}, {{"unlockType", "Weekly"}}}},
            {"cars", list}};
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path out = std::filesystem::path(SNOWSWEEP_SOURCE_CONTENT) / "Cars";
    if (!ToolOptions("cargen [--out DIR]").Add("--out", out).Parse(argc, argv)) {
        return 2;
    }
    std::filesystem::create_directories(out);
    std::vector<cargen::CatalogueEntry> cars;
    for (auto page : {cargen::CoinCars(), cargen::ServiceCars(), cargen::PrizeCars()}) {
        for (auto& car : page) {
            cars.push_back(std::move(car));
        }
    }
    for (const auto& car : cars) {
        if (!WriteFile(out / (car.design.name + ".json"), cargen::CarFile(car.design))) {
            return 1;
        }
        std::cout << car.design.name << ": " << car.design.tiers.size() + 1 << " tiers\n";
    }
    return WriteFile(out / "catalogue.json", Catalogue(cars)) ? 0 : 1;
}
