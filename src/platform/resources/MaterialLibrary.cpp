/*
 * Keeps one set of named materials for the whole program and hands out shared pointers to them.
 * The first Find loads the content file, unless Load or Read has already filled the library. Two
 * flags steer lookups: `loaded` stops further loading, even after a failure, and `damaged` makes
 * Find invent plain materials for missing names instead of returning null.
 */
#include "platform/resources/MaterialLibrary.h"

#include "platform/log/Log.h"
#include "platform/resources/JsonFile.h"
#include "platform/resources/Paths.h"
#include "platform/resources/PrefabFields.h"

namespace engine {
namespace {

std::shared_ptr<Material> ReadMaterial(const std::string& name, const nlohmann::json& entry, PrefabBuild& build) {
    PrefabFields fields(entry, "materials." + name, build);
    glm::vec4 color(1.0f);
    bool transparent = false;
    fields.Read("color", color);
    fields.Read("transparent", transparent);
    auto material = Material::Create(name, color, transparent ? RenderMode::Transparent : RenderMode::Opaque);
    fields.Read("lit", material->lit);
    fields.Read("flatShading", material->flatShading);
    fields.Read("doubleSided", material->doubleSided);
    fields.Read("instancing", material->enableInstancing);
    return material;
}

}  // namespace

MaterialLibrary::Library& MaterialLibrary::Instance() {
    static Library library;
    return library;
}

std::shared_ptr<Material> MaterialLibrary::Find(std::string_view name) {
    LoadContentOnce();
    Library& library = Instance();
    if (const auto it = library.materials.find(name); it != library.materials.end()) {
        return it->second;
    }
    if (!library.damaged) {
        return nullptr;
    }
    // Stages still load on a damaged library: what it lacks is plain, still one instance per name, and
    // drawable instanced so the snow field shows.
    auto plain = Material::Create(std::string(name));
    plain->enableInstancing = true;
    // Stored under its name, so the next Find returns this same instance from the lookup above.
    return library.materials.emplace(std::string(name), std::move(plain)).first->second;
}

bool MaterialLibrary::Read(const nlohmann::json& document, std::string& error) {
    Library& library = Instance();
    // Set before any check, so each early return leaves an empty library that counts as loaded and
    // damaged.
    library.loaded = true;
    library.damaged = true;
    library.materials.clear();
    if (!JsonFile::CheckHeader(document, kFormat, kVersion, error)) {
        return false;
    }
    if (!document.contains("materials") || !document["materials"].is_object()) {
        error = "\"materials\" must be an object of named materials";
        return false;
    }
    PrefabBuild build;
    for (const auto& [name, entry] : document["materials"].items()) {
        // Errors gather in one list, so comparing its length before and after shows whether this
        // entry added any. Of three materials with one faulty, two are stored and the library is
        // still damaged.
        const std::size_t problemsBefore = build.errors.size();
        if (!entry.is_object()) {
            build.Error("materials." + name, "expected an object of fields");
            continue;
        }
        auto material = ReadMaterial(name, entry, build);
        if (build.errors.size() == problemsBefore) {
            library.materials.emplace(name, std::move(material));
        }
    }
    error = JsonFile::JoinProblems(build.errors);
    library.damaged = !build.errors.empty();
    return !library.damaged;
}

bool MaterialLibrary::Load(const std::filesystem::path& file, std::string& error) {
    nlohmann::json document;
    if (!JsonFile::Read(file, document, error)) {
        // Read was never reached, so its starting state is set here; materials from an earlier
        // load go too.
        Instance().materials.clear();
        Instance().loaded = true;
        Instance().damaged = true;
        return false;
    }
    return Read(document, error);
}

// Resets `loaded` as well, so the next Find reads the content file again. Materials already handed
// out live on with their holders.
void MaterialLibrary::Clear() {
    Instance().materials.clear();
    Instance().loaded = false;
    Instance().damaged = false;
}

void MaterialLibrary::LoadContentOnce() {
    if (Instance().loaded) {
        return;
    }
    const std::filesystem::path file = Paths::ContentDir() / kFileName;
    std::string error;
    // Load marks the library loaded even when it fails, so this is logged once and not at every
    // lookup.
    if (!Load(file, error)) {
        Log::Error("material library " + file.string() + ": " + error + "; the materials it lacks are plain");
    }
}

}  // namespace engine
