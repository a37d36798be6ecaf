#pragma once
#include <memory>
#include <string_view>

namespace engine {
class Sprite;
}  // namespace engine

// The game's UI sprites from content/ui: the pictures listed in content/ui/sprites.json, with their
// nine-slice borders, loaded on first use and kept.
class UISprites {
public:
    // Null, with the reason logged once per name, when the sprite is not listed or cannot be read.
    static std::shared_ptr<engine::Sprite> Get(std::string_view name);
    // Forgets every loaded sprite and the list (tests that switch content folders).
    static void Clear();
};
