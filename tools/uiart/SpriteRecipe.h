#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "Raster.h"

namespace uiart {

// One sprite of content/ui: its size, its nine-slice border and how to paint it.
struct SpriteRecipe {
    std::string name;
    int width = 0;
    int height = 0;
    // Left, bottom, right, top in pixels; all zero for a sprite that is never sliced.
    glm::ivec4 border{0};
    std::function<void(Raster&)> draw;
};

// The families of the game's look.
std::vector<SpriteRecipe> ButtonSprites();
std::vector<SpriteRecipe> PanelSprites();
std::vector<SpriteRecipe> IconSprites();
std::vector<SpriteRecipe> BadgeSprites();
// Empty, with `error`, when the font cannot be read.
std::vector<SpriteRecipe> LogoSprites(const std::filesystem::path& font, std::string& error);

}  // namespace uiart
