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

    void Error(const char* field, const std::string& reason) { build_.Error(Place(field), reason); }
    const nlohmann::json& entry() const { return entry_; }

private:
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

}  // namespace engine
