#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/resources/PrefabFields.h"
#include "platform/scene/GameObject.h"

namespace engine {

// Builds a template object tree from a prefab file:
//   {"format": "snowsweep.prefab", "version": 1, "object": OBJECT}
//   OBJECT = {"name", "tag", "layer", "active", "position", "rotation" (Euler degrees), "scale",
//             "components": [{"type": "...", fields...}], "children": [OBJECT...]}
// Component types are registered by the systems that own them.
class PrefabReader {
public:
    static constexpr const char* kFormat = "snowsweep.prefab";
    static constexpr int kVersion = 1;

    using ComponentReader = std::function<void(GameObject& object, PrefabFields& fields)>;
    static void RegisterComponent(const std::string& type, ComponentReader reader);
    static bool HasComponent(const std::string& type) { return Readers().count(type) != 0; }

    // Null with `error` naming every problem and its place when the file is not a usable prefab.
    static std::unique_ptr<GameObject> ReadFile(const std::filesystem::path& file, std::string& error);
    static std::unique_ptr<GameObject> Read(const nlohmann::json& document, std::string& error);

private:
    static std::map<std::string, ComponentReader>& Readers();
    static std::unique_ptr<GameObject> ReadObject(const nlohmann::json& entry, const std::string& place,
                                                  PrefabBuild& build);
    static void ReadTransform(GameObject& object, const nlohmann::json& entry, const std::string& place,
                              PrefabBuild& build);
    static void ReadComponents(GameObject& object, const nlohmann::json& entry, const std::string& place,
                               PrefabBuild& build);
};

}  // namespace engine
