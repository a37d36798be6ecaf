/*
 * Maps layer names to numbers and bit masks through one fixed table of 32 slots, most of them
 * unnamed.
 */
#include "platform/scene/Layers.h"

#include <array>

namespace engine {
namespace {

// The views point into string literals, which last for the whole run, so the table needs no
// copies.
const std::array<std::string_view, Layers::kCount>& Names() {
    static const std::array<std::string_view, Layers::kCount> names = [] {
        std::array<std::string_view, Layers::kCount> n{};
        n[Layers::kDefault] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[Layers::kUI] = "UI";
        n[Layers::kGrass] = "Grass";
        n[Layers::kNoGrass] = "NoGrass";
        n[Layers::kPreview] = "Preview";
        return n;
    }();
    return names;
}

}  // namespace

int Layers::NameToLayer(std::string_view name) {
    const auto& names = Names();
    for (int i = 0; i < kCount; ++i) {
        // Unnamed slots hold an empty view; without this test an empty name would match slot 3.
        if (!names[i].empty() && names[i] == name) {
            return i;
        }
    }
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= kCount) {
        return {};
    }
    return std::string(Names()[layer]);
}

unsigned Layers::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (auto name : names) {
        // An unknown name adds no bit, as Mask(-1) is 0; Grass and NoGrass give 256 + 512 = 768.
        mask |= Mask(NameToLayer(name));
    }
    return mask;
}

}  // namespace engine
