#pragma once
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "platform/scene/GameObject.h"

namespace engine {

// What a prefab read collects: problems with their place in the file, and links between
// objects that can only be resolved once the whole tree exists.
struct PrefabBuild {
    std::vector<std::string> errors;
    std::vector<std::function<void(GameObject& root)>> links;

    void Error(const std::string& place, const std::string& reason) { errors.push_back(place + ": " + reason); }
    // The object at `path` from the root ("" is the root), or null with an error.
    GameObject* Resolve(GameObject& root, const std::string& path, const std::string& place);
};

// Reads the fields of one component entry of a prefab file. A field that is absent keeps the
// component's own default; a field of the wrong kind is an error naming its place.
class PrefabFields {
public:
    PrefabFields(const nlohmann::json& entry, std::string place, PrefabBuild& build)
        : entry_(entry), place_(std::move(place)), build_(build) {}

    void Read(const char* name, float& out);
    void Read(const char* name, int& out);
    void Read(const char* name, bool& out);
    void Read(const char* name, std::string& out);
    void Read(const char* name, glm::vec2& out);
    void Read(const char* name, glm::vec3& out);
    void Read(const char* name, glm::vec4& out);
    void Read(const char* name, std::vector<glm::vec3>& out);
    // A path from the prefab's root; `out` is set once the tree is built.
    void ReadObject(const char* name, GameObject*& out);
    template <typename T>
    void ReadComponent(const char* name, T*& out);
    // A list of paths; `out` gets one entry per path, each set once the tree is built.
    void ReadObjects(const char* name, std::vector<GameObject*>& out);
    template <typename T>
    void ReadComponents(const char* name, std::vector<T*>& out);
    // A list of records: `out` gets one per item and `read(fields, record)` reads each item's own fields,
    // links included. `out` must not be resized afterwards, since the links point into it.
    template <typename Record, typename ReadRecord>
    void ReadRecords(const char* name, std::vector<Record>& out, ReadRecord read);

    void Error(const char* field, const std::string& reason) { build_.Error(Place(field), reason); }
    const nlohmann::json& entry() const { return entry_; }

private:
    // Resolves item i of the path list `name` with `resolve(root, i, target)` once the tree is built;
    // returns the number of paths.
    std::size_t LinkEach(const char* name, std::function<void(std::size_t, GameObject&)> resolve);
    const nlohmann::json* Find(const char* name, nlohmann::json::value_t kind, const char* expected);
    std::string Place(const char* field) const { return place_ + "." + field; }

    const nlohmann::json& entry_;
    std::string place_;
    PrefabBuild& build_;
};

template <typename T>
void PrefabFields::ReadComponent(const char* name, T*& out) {
    const nlohmann::json* value = Find(name, nlohmann::json::value_t::string, "a path");
    if (!value) {
        return;
    }
    build_.links.push_back([&build = build_, &out, path = value->get<std::string>(), place = Place(name)](GameObject& root) {
        if (GameObject* target = build.Resolve(root, path, place)) {
            out = target->GetComponent<T>();
            if (!out) {
                build.Error(place, "the object \"" + path + "\" has no such component");
            }
        }
    });
}

template <typename T>
void PrefabFields::ReadComponents(const char* name, std::vector<T*>& out) {
    const std::size_t count = LinkEach(name, [&build = build_, &out, place = Place(name)](std::size_t i, GameObject& target) {
        out[i] = target.GetComponent<T>();
        if (!out[i]) {
            build.Error(place + "[" + std::to_string(i) + "]", "the object \"" + target.name() + "\" has no such component");
        }
    });
    out.assign(count, nullptr);
}

template <typename Record, typename ReadRecord>
void PrefabFields::ReadRecords(const char* name, std::vector<Record>& out, ReadRecord read) {
    const nlohmann::json* list = Find(name, nlohmann::json::value_t::array, "a list");
    if (!list) {
        return;
    }
    out.assign(list->size(), Record{});
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string place = Place(name) + "[" + std::to_string(i) + "]";
        if (!(*list)[i].is_object()) {
            build_.Error(place, "expected an object of fields");
            continue;
        }
        PrefabFields fields((*list)[i], place, build_);
        read(fields, out[i]);
    }
}

}  // namespace engine
