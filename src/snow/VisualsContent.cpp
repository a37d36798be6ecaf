/*
 * Reads the visuals document and the snow looks it names into a VisualsController.
 * VisualsContent::Load runs one reader per group of fields; for each look named, ReadLooks calls
 * LoadLook, which parses the file and passes it to ReadLook. The readers record problems in a
 * PrefabBuild and carry on, so one load can report many at once. The two levels end differently:
 * Load leaves what it could read in the controller and returns false, while ReadLook discards the
 * whole look. Swap sets are read before the lists that refer to them, and looks before the default
 * is picked.
 */
#include "snow/VisualsContent.h"

#include <map>
#include <vector>

#include "platform/log/Log.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/resources/JsonFile.h"
#include "platform/resources/MaterialLibrary.h"
#include "platform/resources/PrefabFields.h"
#include "platform/resources/PrefabReader.h"
#include "snow/GrassVisual.h"
#include "snow/MaterialSwapData.h"
#include "snow/TuftShape.h"
#include "snow/VisualsController.h"

namespace {

using engine::PrefabBuild;
using engine::PrefabFields;
using Json = nlohmann::json;
using SwapSets = std::map<std::string, std::shared_ptr<MaterialSwapData>, std::less<>>;

// Reports an unknown name against the given field and returns null, so callers filling a list can
// skip the entry while the problem still fails the load.
std::shared_ptr<engine::Material> NamedMaterial(PrefabFields& fields, const char* field, const std::string& name) {
    auto material = engine::MaterialLibrary::Find(name);
    if (!material) {
        fields.Error(field, "no material \"" + name + "\" in the material library");
    }
    return material;
}

// A required material by name.
std::shared_ptr<engine::Material> ReadMaterial(PrefabFields& fields, const char* field) {
    std::string name;
    fields.Read(field, name);
    if (name.empty()) {
        fields.Error(field, "expected the name of a material");
        return nullptr;
    }
    return NamedMaterial(fields, field, name);
}

// An absent field gives an empty list without a problem, so these lists are optional. An item that
// is not a string is reported and left out, and the names after it move up.
std::vector<std::string> ReadNames(PrefabFields& fields, const char* field) {
    std::vector<std::string> names;
    const auto found = fields.entry().find(field);
    if (found == fields.entry().end()) {
        return names;
    }
    if (!found->is_array()) {
        fields.Error(field, "expected a list of names");
        return names;
    }
    for (const Json& item : *found) {
        if (!item.is_string()) {
            fields.Error(field, "expected a list of names, found " + item.dump());
            continue;
        }
        names.push_back(item.get<std::string>());
    }
    return names;
}

// Optional in the same way as ReadNames. Each bad item is reported by its position in the
// document, which can differ from its position in the result once an earlier one was dropped.
std::vector<glm::vec4> ReadColors(PrefabFields& fields, const char* field) {
    std::vector<glm::vec4> colors;
    const auto found = fields.entry().find(field);
    if (found == fields.entry().end()) {
        return colors;
    }
    if (!found->is_array()) {
        fields.Error(field, "expected a list of [r, g, b, a] colours");
        return colors;
    }
    for (std::size_t i = 0; i < found->size(); ++i) {
        glm::vec4 color(1.0f);
        if (engine::JsonFile::ReadColor((*found)[i], color)) {
            colors.push_back(color);
        } else {
            fields.Error(field, "item " + std::to_string(i) + " is not an [r, g, b, a] colour");
        }
    }
    return colors;
}

// Builds the sets by name for SwapSet to look up. The map itself lives only as long as ReadSwaps,
// but the sets are shared pointers, so those the controller refers to outlive it.
SwapSets ReadSwapSets(PrefabFields& fields, PrefabBuild& build) {
    SwapSets sets;
    const auto found = fields.entry().find("materialSwapData");
    if (found == fields.entry().end()) {
        return sets;
    }
    if (!found->is_object()) {
        fields.Error("materialSwapData", "expected named lists of swaps");
        return sets;
    }
    // The object of sets is wrapped as fields of its own, so each set's name serves as the field
    // name that ReadRecords takes.
    PrefabFields all(*found, "visuals.materialSwapData", build);
    for (const auto& [name, list] : found->items()) {
        auto data = std::make_shared<MaterialSwapData>();
        data->name = name;
        all.ReadRecords(name.c_str(), data->swaps, [](PrefabFields& item, MaterialSwap& swap) {
            swap.original = ReadMaterial(item, "original");
            swap.swap = ReadMaterial(item, "swap");
        });
        sets.emplace(name, std::move(data));
    }
    return sets;
}

// Two entries naming the same set get the same MaterialSwapData object, not copies. An unknown
// name is reported and gives null.
std::shared_ptr<MaterialSwapData> SwapSet(PrefabFields& fields, const char* field, const SwapSets& sets,
                                          const std::string& name) {
    const auto it = sets.find(name);
    if (it == sets.end()) {
        fields.Error(field, "no swap set \"" + name + "\" in materialSwapData");
        return nullptr;
    }
    return it->second;
}

void ReadSwaps(PrefabFields& fields, PrefabBuild& build, VisualsController& controller) {
    const SwapSets sets = ReadSwapSets(fields, build);
    // The controller's lists are emptied or replaced rather than added to, so loading again does
    // not double them.
    controller.materialSwaps.clear();
    for (const std::string& name : ReadNames(fields, "materialSwaps")) {
        if (auto data = SwapSet(fields, "materialSwaps", sets, name)) {
            controller.materialSwaps.push_back(std::move(data));
        }
    }
    std::vector<WeightedMaterialSwap> weighted;
    fields.ReadRecords("weightedMaterialSwaps", weighted, [&sets](PrefabFields& item, WeightedMaterialSwap& entry) {
        std::string name;
        item.Read("data", name);
        entry.data = SwapSet(item, "data", sets, name);
        item.Read("weight", entry.weight);
        if (entry.weight < 0) {
            item.Error("weight", "expected a weight of 0 or more");
        }
    });
    // The controller keeps its lists even when Load returns false, so entries without a set or
    // with a negative weight must not reach it. Of the weights 3, 0 and -1, the entries with 3 and
    // 0 stay, given that their sets exist.
    std::erase_if(weighted, [](const WeightedMaterialSwap& entry) { return !entry.data || entry.weight < 0; });
    controller.weightedMaterialSwaps = std::move(weighted);
}

void ReadMaterials(PrefabFields& fields, VisualsController& controller) {
    controller.roadMarkingsMaterials.clear();
    for (const std::string& name : ReadNames(fields, "roadMarkingsMaterials")) {
        if (auto material = NamedMaterial(fields, "roadMarkingsMaterials", name)) {
            controller.roadMarkingsMaterials.push_back(std::move(material));
        }
    }
    // Unlike the road markings, this one is required: an absent or unknown name is a problem and
    // leaves the field null.
    controller.podiumSpecial = ReadMaterial(fields, "podiumSpecial");
}

void ReadLooks(PrefabFields& fields, const std::filesystem::path& contentDir, VisualsController& controller) {
    controller.grassVisuals.clear();
    for (const std::string& name : ReadNames(fields, "grassVisuals")) {
        const auto file = contentDir / VisualsContent::kLooksFolder / (name + ".json");
        // Declared inside the loop, so each look starts with an empty error and its message cannot
        // carry over to the next.
        std::string error;
        if (auto look = VisualsContent::LoadLook(file, name, error)) {
            controller.grassVisuals.push_back(std::move(look));
        } else {
            fields.Error("grassVisuals", "snow look " + file.string() + ": " + error);
        }
    }
    std::string defaultLook;
    fields.Read("defaultApplyVisual", defaultLook);
    // Reset first, so a default from an earlier load does not remain when this document names none
    // or an unknown one.
    controller.defaultApplyVisual = nullptr;
    for (const auto& look : controller.grassVisuals) {
        if (look->name == defaultLook) {
            // The default is the same object as the list's entry, so a name missing from
            // grassVisuals is not loaded separately. If a name is listed twice, the later entry is
            // taken, as the loop runs on.
            controller.defaultApplyVisual = look;
        }
    }
    if (!defaultLook.empty() && !controller.defaultApplyVisual) {
        fields.Error("defaultApplyVisual", "no snow look \"" + defaultLook + "\" in grassVisuals");
    }
}

// A burst effect: a prefab object carrying a ParticleSystem, kept as a template by the look.
engine::ParticleSystem* ReadEffect(PrefabFields& item, GrassVisual& look) {
    const auto found = item.entry().find("effect");
    if (found == item.entry().end()) {
        item.Error("effect", "expected a prefab object with a ParticleSystem");
        return nullptr;
    }
    std::string error;
    // PrefabReader reads a whole prefab document, while the look holds just the object, so the
    // object is wrapped with the header such a document carries.
    const Json prefab{
        {"format", engine::PrefabReader::kFormat}, {"version", engine::PrefabReader::kVersion}, {"object", *found}};
    std::shared_ptr<engine::GameObject> effect = engine::PrefabReader::Read(prefab, error);
    if (!effect) {
        item.Error("effect", error);
        return nullptr;
    }
    auto* system = effect->GetComponentInChildren<engine::ParticleSystem>(true);
    if (!system) {
        item.Error("effect", "the object \"" + effect->name() + "\" has no ParticleSystem");
        return nullptr;
    }
    // The returned pointer does not own the system; it belongs to the effect object. Storing that
    // object in the look keeps the pointer valid for as long as the look holds it, and without
    // this the effect would be destroyed on return.
    look.effects.push_back(std::move(effect));
    return system;
}

void ReadTuftLook(PrefabFields& fields, PrefabBuild& build, GrassVisual& look) {
    const auto tuft = fields.entry().find("tuft");
    if (tuft == fields.entry().end()) {
        fields.Error("tuft", "expected the parts of the tuft's mesh");
    } else {
        // The shape's problems go into the same build under a place such as "NAME.tuft[1]", so a
        // null mesh here also makes ReadLook fail.
        look.mesh = TuftShape::Build(*tuft, look.name + ".tuft", build, look.name);
    }
    look.material = ReadMaterial(fields, "material");
    // Checked only when the material was found, as ReadMaterial has already reported a missing
    // one.
    if (look.material && !look.material->enableInstancing) {
        fields.Error("material", "the snow is drawn instanced; give the material \"instancing\": true");
    }
    fields.Read("scale", look.scale);
    fields.Read("distance", look.distance);
    fields.Read("randomPositionOffset", look.randomPositionOffset);
    fields.Read("randomScale", look.randomScale);
    fields.Read("randomRotation", look.randomRotation);
    fields.Read("rotation", look.rotation);
    if (look.distance <= 0.0f) {
        fields.Error("distance", "expected a grid spacing above 0");
    }
}

void ReadHitEffect(PrefabFields& fields, GrassVisual& look) {
    const auto found = fields.entry().find("hitEffect");
    if (found == fields.entry().end()) {
        fields.Error("hitEffect", "expected the snow-cut sound effect");
        return;
    }
    std::vector<std::string> problems;
    std::vector<std::string> lost;
    // Problems and lost clips are kept apart because they weigh differently: a problem fails the
    // look through fields.Error, while a lost clip is only reported and the look stays usable.
    look.hitEffect = SoundEffect::Read(*found, look.name + ".hitEffect", problems, &lost);
    for (const std::string& problem : problems) {
        fields.Error("hitEffect", problem);
    }
    SoundEffect::ReportLostClips(look.hitEffect->name, lost);
}

}  // namespace

bool VisualsContent::Load(const std::filesystem::path& contentDir, VisualsController& controller) {
    const std::filesystem::path file = contentDir / kFileName;
    Json document;
    std::string error;
    // The header is checked only once the file has been read, and whichever step fails fills the
    // error. Returning here leaves the controller untouched, whereas the return after the readers
    // leaves it with its fields already replaced.
    if (!engine::JsonFile::Read(file, document, error) ||
        !engine::JsonFile::CheckHeader(document, kFormat, kVersion, error)) {
        engine::Log::Error("visuals " + file.string() + ": " + error + "; levels keep one look");
        return false;
    }
    PrefabBuild build;
    PrefabFields fields(document, "visuals", build);
    controller.groundTintColors = ReadColors(fields, "groundTintColors");
    ReadSwaps(fields, build, controller);
    ReadMaterials(fields, controller);
    ReadLooks(fields, contentDir, controller);
    if (!build.errors.empty()) {
        engine::Log::Error("visuals " + file.string() + ": " + engine::JsonFile::JoinProblems(build.errors));
        return false;
    }
    return true;
}

// The name comes from the caller, not from the document, and is what defaultApplyVisual is matched
// against. The error does not include the path; ReadLooks adds it.
std::shared_ptr<GrassVisual> VisualsContent::LoadLook(const std::filesystem::path& file, std::string name,
                                                      std::string& error) {
    Json document;
    if (!engine::JsonFile::Read(file, document, error)) {
        return nullptr;
    }
    return ReadLook(document, std::move(name), error);
}

std::shared_ptr<GrassVisual> VisualsContent::ReadLook(const Json& document, std::string name, std::string& error) {
    if (!engine::JsonFile::CheckHeader(document, kLookFormat, kVersion, error)) {
        return nullptr;
    }
    auto look = std::make_shared<GrassVisual>();
    // Set before any reader runs, because the places in problem messages are built from it. The
    // parameter has been moved from, so the code below uses look->name.
    look->name = std::move(name);
    PrefabBuild build;
    PrefabFields fields(document, look->name, build);
    ReadTuftLook(fields, build, *look);
    // ReadEffect needs the look as well as the record: the instance gets the particle system, and
    // the look gets the object that owns it.
    fields.ReadRecords("particles", look->particles, [&look](PrefabFields& item, ParticleInstance& instance) {
        item.Read("emitAmount", instance.emitAmount);
        instance.ps = ReadEffect(item, *look);
    });
    look->groundColors = ReadColors(fields, "groundColors");
    ReadHitEffect(fields, *look);
    // Checked once, after all the readers, so the error joins the problems of the whole look; the
    // partly filled look is then released.
    if (!build.errors.empty()) {
        error = engine::JsonFile::JoinProblems(build.errors);
        return nullptr;
    }
    return look;
}
