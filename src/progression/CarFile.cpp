/*
 * Builds one game object template per tier of a car from a JSON document. Read keeps a single
 * working copy of the car's object, applies each tier's changes to it in turn and has BuildTier
 * turn the result into a template, so later tiers start from everything earlier ones changed. The
 * change functions edit the JSON in place and collect what is wrong in a shared Problems list
 * instead of stopping at the first mistake. A single problem makes the whole car fail: the caller
 * gets no templates and a joined error text.
 */
#include "progression/CarFile.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>

#include "platform/resources/JsonFile.h"
#include "platform/resources/PrefabReader.h"
#include "platform/scene/GameObject.h"
#include "vehicle/Car.h"

namespace {

using nlohmann::json;

// Doubles as the success flag: an empty list means that everything so far was applied and built.
struct Problems {
    std::vector<std::string> list;
    void Add(const std::string& place, const std::string& reason) { list.push_back(place + ": " + reason); }
};

// Looks at direct children only, and the first match wins, so of two siblings with the same name
// the second cannot be reached by path.
json* FindChild(json& object, std::string_view name) {
    const auto children = object.find("children");
    if (children == object.end() || !children->is_array()) {
        return nullptr;
    }
    for (json& child : *children) {
        if (child.is_object() && child.value("name", "") == name) {
            return &child;
        }
    }
    return nullptr;
}

// Takes one name off the front of the path per round. "CarBase/Cabin" first finds CarBase under
// the root and then Cabin under CarBase; an empty path returns the root itself. A name that is not
// found ends the loop with null. The pointer leads into the JSON tree, so it must not be kept
// across an insertion into a list that holds the object.
json* FindObject(json& root, std::string_view path) {
    json* at = &root;
    while (at && !path.empty()) {
        const std::size_t slash = path.find('/');
        at = FindChild(*at, path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at;
}

// Returns the first component of that type, so a second one of the same type on an object cannot
// be changed from a tier.
json* FindComponent(json& object, std::string_view type) {
    const auto components = object.find("components");
    if (components == object.end() || !components->is_array()) {
        return nullptr;
    }
    for (json& component : *components) {
        if (component.is_object() && component.value("type", "") == type) {
            return &component;
        }
    }
    return nullptr;
}

// The object named by the text field `key` of `entry`; null with a problem when there is none.
json* ObjectNamedBy(json& root, const json& entry, const char* key, const std::string& place, Problems& problems) {
    const auto path = entry.find(key);
    if (path == entry.end() || !path->is_string()) {
        problems.Add(place + "." + key, "expected the path of an object");
        return nullptr;
    }
    json* object = FindObject(root, path->get<std::string>());
    if (!object) {
        problems.Add(place + "." + key, "no object \"" + path->get<std::string>() + "\" in this car");
    }
    return object;
}

// Copies the fields of `change` (but `skip`) over those of `target`, which must already set each one.
void ChangeFields(json& target, const json& change, std::initializer_list<std::string_view> skip,
                  const std::string& place, Problems& problems) {
    for (const auto& [key, value] : change.items()) {
        if (std::find(skip.begin(), skip.end(), key) != skip.end()) {
            continue;
        }
        // The new value replaces the old one whole, so a list or nested object has to be given in
        // full. A key the target lacks is reported and the rest are still tried, which brings
        // several misspelt fields out in one load.
        if (!target.contains(key)) {
            problems.Add(place + "." + key, "the car sets no such field to change here");
            continue;
        }
        target[key] = value;
    }
}

void ChangeTuning(json& root, const json& change, const std::string& place, Problems& problems) {
    json* car = FindComponent(root, "Car");
    if (!change.is_object() || !car) {
        // A missing Car component is the problem reported when both conditions fail.
        problems.Add(place, car ? "expected an object of Car fields" : "the car's root object has no Car component");
        return;
    }
    ChangeFields(*car, change, {}, place, problems);
}

// Unlike ChangeFields, this also writes a field the object has not set yet, since the three
// allowed names are fixed and a misspelling is caught by the list.
void ChangeTransform(json& object, const json& change, const std::string& place, Problems& problems) {
    constexpr std::array<std::string_view, 3> kTransform{"position", "rotation", "scale"};
    for (const auto& [key, value] : change.items()) {
        if (key == "path") {
            continue;
        }
        if (std::find(kTransform.begin(), kTransform.end(), key) == kTransform.end()) {
            problems.Add(place + "." + key,
                         "an object changes only its position, rotation and scale; name a "
                         "\"component\" to change its fields");
            continue;
        }
        object[key] = value;
    }
}

void ChangeSet(json& root, const json& change, const std::string& place, Problems& problems) {
    if (!change.is_object()) {
        problems.Add(place, "expected an object with a \"path\"");
        return;
    }
    json* object = ObjectNamedBy(root, change, "path", place, problems);
    if (!object) {
        return;
    }
    const auto type = change.find("component");
    // Without "component" the change is meant for the object itself, so only its transform can be
    // set.
    if (type == change.end()) {
        ChangeTransform(*object, change, place, problems);
        return;
    }
    json* component = type->is_string() ? FindComponent(*object, type->get<std::string>()) : nullptr;
    if (!component) {
        problems.Add(place + ".component", "the object has no component " + type->dump());
        return;
    }
    // "path" and "component" say where the change goes and must not be written into the component
    // as fields.
    ChangeFields(*component, change, {"path", "component"}, place, problems);
}

// "active" is written whether or not the object had it, so a part that never mentioned it can
// still be switched.
void ChangeActive(json& root, const json& path, bool active, const std::string& place, Problems& problems) {
    json* object = path.is_string() ? FindObject(root, path.get<std::string>()) : nullptr;
    if (!object) {
        problems.Add(place, "no object " + path.dump() + " in this car");
        return;
    }
    (*object)["active"] = active;
}

void ChangeShow(json& root, const json& path, const std::string& place, Problems& problems) {
    ChangeActive(root, path, true, place, problems);
}

void ChangeHide(json& root, const json& path, const std::string& place, Problems& problems) {
    ChangeActive(root, path, false, place, problems);
}

// The list belongs to the CarVisuals on the root object, wherever the part itself sits, and is
// created by the first entry if the component has none.
void AddBreakable(json& root, const std::string& path, const std::string& place, Problems& problems) {
    json* visuals = FindComponent(root, "CarVisuals");
    if (!visuals) {
        problems.Add(place + ".breakable", "the car's root object has no CarVisuals component");
        return;
    }
    (*visuals)["BreakableParts"].push_back(path);
}

void ChangeAdd(json& root, const json& change, const std::string& place, Problems& problems) {
    if (!change.is_object()) {
        problems.Add(place, "expected an object with a \"parent\" and an \"object\"");
        return;
    }
    // A missing parent is not returned on at once, so that a faulty "object" in the same entry is
    // reported as well.
    json* parent = ObjectNamedBy(root, change, "parent", place, problems);
    const auto part = change.find("object");
    if (part == change.end() || !part->is_object() || !part->contains("name") || !(*part)["name"].is_string()) {
        problems.Add(place + ".object", "expected an object with a \"name\"");
        return;
    }
    if (!parent) {
        return;
    }
    (*parent)["children"].push_back(*part);
    // The recorded path starts at the root: parent "CarBase" and name "Lamp" give "CarBase/Lamp",
    // while an empty parent gives just "Lamp". AddBreakable searches from the root again, so it
    // does not depend on pointers taken before the insertion above.
    if (change.value("breakable", false)) {
        const std::string parentPath = change["parent"].get<std::string>();
        const std::string name = (*part)["name"].get<std::string>();
        AddBreakable(root, parentPath.empty() ? name : parentPath + "/" + name, place, problems);
    }
}

using ListChange = void (*)(json& root, const json& item, const std::string& place, Problems& problems);

// A tier without this key simply has no such changes. Each item gets its own place, such as
// "tiers[1].set[0]", which the change functions extend with the field name.
void ForEachItem(json& root, const json& tier, const char* key, ListChange change, const std::string& place,
                 Problems& problems) {
    const auto list = tier.find(key);
    if (list == tier.end()) {
        return;
    }
    if (!list->is_array()) {
        problems.Add(place + "." + key, "expected a list");
        return;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string itemPlace = place + "." + key + "[" + std::to_string(i) + "]";
        change(root, (*list)[i], itemPlace, problems);
    }
}

// New parts first, so the other changes of the same tier can name them.
void ApplyTier(json& root, const json& tier, const std::string& place, Problems& problems) {
    if (!tier.is_object()) {
        problems.Add(place, "expected an object of changes");
        return;
    }
    // An unknown key is reported but the known ones are still applied, so that their problems show
    // up in the same run.
    for (const auto& [key, value] : tier.items()) {
        if (key != "car" && key != "set" && key != "show" && key != "hide" && key != "add") {
            problems.Add(place + "." + key, "unknown change (expected car, set, show, hide or add)");
        }
    }
    ForEachItem(root, tier, "add", ChangeAdd, place, problems);
    ForEachItem(root, tier, "set", ChangeSet, place, problems);
    ForEachItem(root, tier, "show", ChangeShow, place, problems);
    ForEachItem(root, tier, "hide", ChangeHide, place, problems);
    // The tuning goes last, so it overrides a Car field that "set" changed on the root in the same
    // tier.
    if (tier.contains("car")) {
        ChangeTuning(root, tier["car"], place + ".car", problems);
    }
}

// Wraps the object in a prefab header so that PrefabReader accepts it as a complete document. It
// returns null only after adding a problem, and Read depends on that.
std::unique_ptr<engine::GameObject> BuildTier(const json& object, int tier, Problems& problems) {
    std::string error;
    auto built = engine::PrefabReader::Read(
        json{
            {"format", engine::PrefabReader::kFormat}, {"version", engine::PrefabReader::kVersion}, {"object", object}},
        error);
    // Tiers count from 1 here, while places in the file count from 0: "tier 1" is built after the
    // changes of "tiers[0]".
    const std::string place = "tier " + std::to_string(tier);
    if (!built) {
        problems.Add(place, error);
        return nullptr;
    }
    const Car* car = built->GetComponent<Car>();
    if (!car || !car->HasCenterOfMass()) {
        problems.Add(place, "the root object needs a Car component with a \"centerOfMass\"");
        return nullptr;
    }
    return built;
}

}  // namespace

CarFile::Templates CarFile::ReadFile(const std::filesystem::path& file, std::string& error) {
    json document;
    if (!engine::JsonFile::Read(file, document, error)) {
        return {};
    }
    return Read(document, error);
}

// On failure the result is empty and `error` is set; on success there is one template per entry of
// "tiers". Since an empty tier list is refused, callers can take an empty result as failure.
CarFile::Templates CarFile::Read(const json& document, std::string& error) {
    if (!engine::JsonFile::CheckHeader(document, kFormat, kVersion, error)) {
        return {};
    }
    const auto object = document.find("object");
    const auto tiers = document.find("tiers");
    if (object == document.end() || !object->is_object()) {
        error = "\"object\" must be the prefab object of the car";
        return {};
    }
    if (tiers == document.end() || !tiers->is_array() || tiers->empty()) {
        error = "\"tiers\" must be a list with one entry per tier";
        return {};
    }
    Problems problems;
    Templates templates;
    // A copy, because the document is const and the changes have to carry over from tier to tier.
    // A part added by tiers[0] can be hidden by tiers[1], and the template built in between still
    // shows it.
    json current = *object;
    // Stops after the first tier with problems, since later tiers would build on a half-changed
    // object and report errors that merely follow from the first.
    for (std::size_t i = 0; i < tiers->size() && problems.list.empty(); ++i) {
        ApplyTier(current, (*tiers)[i], "tiers[" + std::to_string(i) + "]", problems);
        if (problems.list.empty()) {
            // This may append a null template, but then a problem was added too, so the loop ends
            // and the list is thrown away below.
            templates.push_back(BuildTier(current, static_cast<int>(i) + 1, problems));
        }
    }
    if (!problems.list.empty()) {
        error = engine::JsonFile::JoinProblems(problems.list);
        return {};
    }
    return templates;
}
