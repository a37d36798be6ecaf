#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class GameObject;
}

// A car of the collection as a content file: the prefab object of its first tier and, per tier, what
// changes from the tier before (tier k is the object with the changes of tiers 1..k applied):
//   {"format": "snowsweep.car", "version": 1, "object": OBJECT, "tiers": [TIER, ...]}
//   TIER = {"car": {FIELD: value},                      the root's Car tuning
//           "set": [{"path": P, "component": TYPE, FIELD: value}],   a component's fields, or without
//                                                        "component" the object's position/rotation/scale
//           "show": [P], "hide": [P],                    switch parts on or off
//           "add": [{"parent": P, "object": OBJECT, "breakable": bool}]}   new parts; breakable ones
//                                                        join the car's BreakableParts
// P is a path of object names from the root ("CarBase/Cabin"; "" is the root). A tier may change only
// fields the file already sets, so a misspelt field is an error rather than silently ignored.
class CarFile {
public:
    static constexpr const char* kFormat = "snowsweep.car";
    static constexpr int kVersion = 1;

    using Templates = std::vector<std::unique_ptr<engine::GameObject>>;

    // One template per tier, tier 1 first; none, with every problem and its place in `error`, when the
    // file is not a usable car. Each template carries a Car with a centre of mass.
    static Templates ReadFile(const std::filesystem::path& file, std::string& error);
    static Templates Read(const nlohmann::json& document, std::string& error);
};
