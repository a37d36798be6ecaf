#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

class GrassVisual;
class VisualsController;

// The authored looks of the levels, read from the content folder. Materials are named from the
// material library (materials.json).
//
// "visuals.json":
//   {"format": "snowsweep.visuals", "version": 1,
//    "groundTintColors": [COLOR, ...],
//    "materialSwapData": {NAME: [{"original": MATERIAL, "swap": MATERIAL}, ...], ...},
//    "materialSwaps": [NAME, ...], "weightedMaterialSwaps": [{"data": NAME, "weight": N}, ...],
//    "roadMarkingsMaterials": [MATERIAL, ...], "podiumSpecial": MATERIAL,
//    "grassVisuals": [LOOK, ...] (the normal look first), "defaultApplyVisual": LOOK}
// "SnowLooks/LOOK.json", one snow look:
//   {"format": "snowsweep.snowlook", "version": 1,
//    "tuft": [PART, ...] (see TuftShape), "material": MATERIAL,
//    "scale": [x, y, z], "distance": D, "randomPositionOffset": F, "randomScale": F,
//    "randomRotation": bool, "rotation": degrees,
//    "particles": [{"effect": OBJECT (a prefab object with a ParticleSystem), "emitAmount": N}, ...],
//    "groundColors": [COLOR, ...], "hitEffect": SOUND EFFECT (as in the sound catalogue)}
class VisualsContent {
public:
    static constexpr const char* kFileName = "visuals.json";
    static constexpr const char* kLooksFolder = "SnowLooks";
    static constexpr const char* kFormat = "snowsweep.visuals";
    static constexpr const char* kLookFormat = "snowsweep.snowlook";
    static constexpr int kVersion = 1;

    // Fills the controller's authored fields from `contentDir`. False, with one error naming each file
    // and its problems, when anything is unusable; whatever could be read is kept.
    static bool Load(const std::filesystem::path& contentDir, VisualsController& controller);
    // One snow look; null, with every problem and its place in `error`, when it is unusable.
    static std::shared_ptr<GrassVisual> ReadLook(const nlohmann::json& document, std::string name, std::string& error);
    static std::shared_ptr<GrassVisual> LoadLook(const std::filesystem::path& file, std::string name,
                                                 std::string& error);
};
