#pragma once
#include <string>
#include <string_view>

namespace engine {

// Named physics/render layers (0..31). The game's snow relies on "Grass" and "NoGrass".
class Layers {
public:
    static constexpr int kDefault = 0;
    static constexpr int kUI = 5;
    static constexpr int kGrass = 8;
    static constexpr int kNoGrass = 9;
    // Objects of the UI's 3D previews; only the preview camera draws them (see PreviewAtlas).
    static constexpr int kPreview = 31;
    static constexpr int kCount = 32;

    // -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    static unsigned Mask(int layer) { return layer >= 0 && layer < kCount ? 1u << layer : 0u; }
    static unsigned GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
