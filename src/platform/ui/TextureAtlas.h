#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Texture.h"
#include "platform/ui/Rect.h"

namespace engine {

// Packs small pictures (sprites, glyphs) into shared pages so the UI draws them in one texture. Each
// picture gets a one-pixel edge copied around it, so linear filtering never bleeds in a neighbour.
// Pages are textures that change in place as pictures arrive (their pixels are kept once, in the texture).
class TextureAtlas {
public:
    struct Slot {
        std::shared_ptr<Texture> page;
        Rect pixels;  // in page pixels, bottom-left origin
    };

    explicit TextureAtlas(int pageSize = 1024);

    // The UI's shared atlas.
    static TextureAtlas& Shared();

    // `rgba` is `size` pixels, bottom row first. Pictures larger than a quarter page are refused (null page).
    Slot Add(glm::ivec2 size, const std::uint8_t* rgba);

    int pageSize() const { return pageSize_; }

private:
    struct Page {
        std::shared_ptr<Texture> texture;
        int shelfY = 0;
        int shelfHeight = 0;
        int cursorX = 0;
    };

    bool FitsShelf(const Page& page, glm::ivec2 box) const;
    bool Fits(const Page& page, glm::ivec2 box) const;
    Page& PageFor(glm::ivec2 box);
    static void Blit(Page& page, glm::ivec2 at, glm::ivec2 size, const std::uint8_t* rgba, int pageSize);

    int pageSize_;
    std::vector<Page> pages_;
};

}  // namespace engine
