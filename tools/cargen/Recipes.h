#pragma once
#include <string>
#include <utility>
#include <vector>

#include "Kit.h"

// The cars of the collection, page by page, in catalogue order.
namespace cargen {

struct CatalogueEntry {
    CarDesign design;
    std::string visualName;
    int page = 0;
    int requirement = 0;  // a prize car's place in the daily reward's order
};

inline CatalogueEntry Entry(CarDesign design, int page, int requirement = 0) {
    CatalogueEntry entry{std::move(design), "", page, requirement};
    entry.visualName = entry.design.name;
    return entry;
}

// Page 0: everyday cars bought with coins.
std::vector<CatalogueEntry> CoinCars();
// Page 1: service vehicles bought with coins.
std::vector<CatalogueEntry> ServiceCars();
// Page 2: the daily reward's prize cars.
std::vector<CatalogueEntry> PrizeCars();

}  // namespace cargen
