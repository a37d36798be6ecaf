#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/render/Material.h"

namespace engine {

// The content's named materials, one shared instance per name: everything that names a material gets
// the same object, so renderers can be told apart by the material they share (material swaps rely on
// it). Read from the content file "materials.json" on first use:
//   {"format": "snowsweep.materials", "version": 1, "materials": {NAME: MATERIAL, ...}}
//   MATERIAL = {"color": [r, g, b, a], "transparent": bool, "lit": bool, "flatShading": bool,
//               "doubleSided": bool, "instancing": bool}   (absent fields keep the Material defaults)
class MaterialLibrary {
public:
    static constexpr const char* kFileName = "materials.json";
    static constexpr const char* kFormat = "snowsweep.materials";
    static constexpr int kVersion = 1;

    // The shared material of that name; null when the library has none. When the library could not be
    // read whole, a name it lacks gets a plain material (white, opaque, drawable
    // instanced) of that name instead.
    static std::shared_ptr<Material> Find(std::string_view name);

    // Replaces the library with the document's materials. False, with every problem and its place in
    // `error`, when the document or any entry is unusable; the usable entries are kept all the same.
    static bool Read(const nlohmann::json& document, std::string& error);
    // Read from a file; an unreadable file leaves the library empty.
    static bool Load(const std::filesystem::path& file, std::string& error);
    // Forgets every material; the next Find reads the content file again.
    static void Clear();

private:
    struct Library {
        bool loaded = false;
        bool damaged = false;  // unreadable, or an entry was unusable
        std::map<std::string, std::shared_ptr<Material>, std::less<>> materials;
    };
    static Library& Instance();
    static void LoadContentOnce();
};

}  // namespace engine
