/*
 * Turns a prefab's JSON into a template object tree, or into one text listing what is wrong with
 * it. Reading takes two passes: ReadObject walks the JSON recursively, building objects and
 * letting registered readers fill in the components, while errors and unresolved links gather in
 * one PrefabBuild; Read then runs the links against the finished root. Component readers have to
 * be registered before a prefab that uses them is read, since an unregistered type is an error.
 */
#include "platform/resources/PrefabReader.h"

#include "platform/resources/JsonFile.h"
#include "platform/scene/Euler.h"
#include "platform/scene/Layers.h"

namespace engine {

std::map<std::string, PrefabReader::ComponentReader>& PrefabReader::Readers() {
    // A static inside the function is built on first use, so a type can be registered during
    // static initialization whatever the order of the source files.
    static std::map<std::string, ComponentReader> readers;
    return readers;
}

void PrefabReader::RegisterComponent(const std::string& type, ComponentReader reader) {
    // A second registration of the same type replaces the first reader.
    Readers()[type] = std::move(reader);
}

std::unique_ptr<GameObject> PrefabReader::ReadFile(const std::filesystem::path& file, std::string& error) {
    nlohmann::json document;
    return JsonFile::Read(file, document, error) ? Read(document, error) : nullptr;
}

std::unique_ptr<GameObject> PrefabReader::Read(const nlohmann::json& document, std::string& error) {
    if (!JsonFile::CheckHeader(document, kFormat, kVersion, error)) {
        return nullptr;
    }
    if (!document.contains("object") || !document["object"].is_object()) {
        error = "\"object\" must be an object";
        return nullptr;
    }
    PrefabBuild build;
    auto root = ReadObject(document["object"], "object", build);
    if (root) {
        // Links wait until here because a path may name an object that comes later in the file.
        // They add their own errors to build, so the error check has to follow them.
        for (auto& link : build.links) {
            link(*root);
        }
    }
    // One wrong field is enough to give up the whole tree.
    if (!build.errors.empty()) {
        error = JsonFile::JoinProblems(build.errors);
        return nullptr;
    }
    return root;
}

std::unique_ptr<GameObject> PrefabReader::ReadObject(const nlohmann::json& entry, const std::string& place,
                                                     PrefabBuild& build) {
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
        // Without a name the object is dropped and its children are not read, but the caller goes
        // on with its siblings, so their problems are reported too.
        build.Error(place, "an object needs a \"name\" text");
        return nullptr;
    }
    auto object = GameObject::CreateTemplate(entry["name"].get<std::string>());
    if (entry.contains("tag")) {
        entry["tag"].is_string() ? object->SetTag(entry["tag"].get<std::string>()) : build.Error(place + ".tag", "expected a text");
    }
    if (entry.contains("layer")) {
        // A value that is not text and a name that Layers does not know both end as -1: "Grass"
        // gives 8, while the number 8 is an error.
        const int layer = entry["layer"].is_string() ? Layers::NameToLayer(entry["layer"].get<std::string>()) : -1;
        layer >= 0 ? object->SetLayer(layer) : build.Error(place + ".layer", "expected the name of a layer");
    }
    if (entry.contains("active")) {
        entry["active"].is_boolean() ? object->SetActive(entry["active"].get<bool>())
                                     : build.Error(place + ".active", "expected true or false");
    }
    ReadTransform(*object, entry, place, build);
    ReadComponents(*object, entry, place, build);
    if (entry.contains("children")) {
        if (!entry["children"].is_array()) {
            build.Error(place + ".children", "expected a list of objects");
        } else {
            for (std::size_t i = 0; i < entry["children"].size(); ++i) {
                // Places nest as the tree does, for example object.children[2].components[0].
                const std::string childPlace = place + ".children[" + std::to_string(i) + "]";
                if (auto child = ReadObject(entry["children"][i], childPlace, build)) {
                    object->AdoptTemplateChild(std::move(child));
                }
            }
        }
    }
    return object;
}

void PrefabReader::ReadTransform(GameObject& object, const nlohmann::json& entry, const std::string& place,
                                 PrefabBuild& build) {
    PrefabFields fields(entry, place, build);
    // An absent field keeps its value from here: no offset, no turn and a scale of 1.
    glm::vec3 position(0.0f), rotation(0.0f), scale(1.0f);
    fields.Read("position", position);
    fields.Read("rotation", rotation);
    fields.Read("scale", scale);
    object.transform().SetLocalPosition(position);
    object.transform().SetLocalRotation(Euler::ToQuat(rotation));
    object.transform().SetLocalScale(scale);
}

void PrefabReader::ReadComponents(GameObject& object, const nlohmann::json& entry, const std::string& place,
                                  PrefabBuild& build) {
    if (!entry.contains("components")) {
        return;
    }
    if (!entry["components"].is_array()) {
        build.Error(place + ".components", "expected a list of components");
        return;
    }
    for (std::size_t i = 0; i < entry["components"].size(); ++i) {
        const nlohmann::json& component = entry["components"][i];
        const std::string componentPlace = place + ".components[" + std::to_string(i) + "]";
        if (!component.is_object() || !component.contains("type") || !component["type"].is_string()) {
            build.Error(componentPlace, "a component needs a \"type\" text");
            continue;
        }
        const std::string type = component["type"].get<std::string>();
        auto reader = Readers().find(type);
        if (reader == Readers().end()) {
            build.Error(componentPlace, "unknown component type \"" + type + "\"");
            continue;
        }
        // fields lives just for this round of the loop, so a reader must not keep it; the links
        // made by ReadComponent hold on to build instead.
        PrefabFields fields(component, componentPlace, build);
        reader->second(object, fields);
    }
}

}  // namespace engine
