/*
 * Packs pictures into square RGBA pages by shelves: pictures stand side by side from the left, and
 * a new shelf opens above when the current one has no room. Add picks a page, opens a shelf if
 * needed, advances the cursor and copies the pixels in. Only the top shelf of a page takes
 * pictures, so space left on lower shelves stays unused and no slot ever moves.
 */
#include "platform/ui/TextureAtlas.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kEdge = 1;

}  // namespace

TextureAtlas::TextureAtlas(int pageSize) : pageSize_(pageSize) {}

TextureAtlas& TextureAtlas::Shared() {
    static TextureAtlas atlas;
    return atlas;
}

bool TextureAtlas::FitsShelf(const Page& page, glm::ivec2 box) const {
    return page.cursorX + box.x <= pageSize_ && page.shelfY + std::max(page.shelfHeight, box.y) <= pageSize_;
}

bool TextureAtlas::Fits(const Page& page, glm::ivec2 box) const {
    // On the open shelf (the top one, so it may grow), or on a new shelf above it.
    return FitsShelf(page, box) || page.shelfY + page.shelfHeight + box.y <= pageSize_;
}

// Pages are tried oldest first. The returned reference lasts only until the next page is added,
// since that may move the vector's elements.
TextureAtlas::Page& TextureAtlas::PageFor(glm::ivec2 box) {
    for (Page& page : pages_) {
        if (Fits(page, box)) {
            return page;
        }
    }
    Page page;
    // The cast comes first so that the product is computed in size_t rather than int.
    const auto bytes = static_cast<std::size_t>(pageSize_) * pageSize_ * 4;
    page.texture = std::make_shared<Texture>(pageSize_, pageSize_, std::vector<std::uint8_t>(bytes, 0));
    pages_.push_back(std::move(page));
    return pages_.back();
}

TextureAtlas::Slot TextureAtlas::Add(glm::ivec2 size, const std::uint8_t* rgba) {
    const glm::ivec2 box = size + 2 * kEdge;
    // The limit applies to the box with its edges: on a 1024 page a side of 510 gives 512 and
    // passes, 511 is refused. It also ensures that a box fits a fresh page.
    if (size.x <= 0 || size.y <= 0 || box.x > pageSize_ / 2 || box.y > pageSize_ / 2) {
        return {};
    }
    Page& page = PageFor(box);
    if (!FitsShelf(page, box)) {
        page.shelfY += page.shelfHeight;
        page.shelfHeight = 0;
        page.cursorX = 0;
    }
    page.shelfHeight = std::max(page.shelfHeight, box.y);
    const glm::ivec2 at(page.cursorX, page.shelfY);
    page.cursorX += box.x;
    Blit(page, at, size, rgba, pageSize_);
    // The slot leaves the edge out: a box at (0, 0) holds its picture from (1, 1).
    const glm::vec2 min(at + kEdge);
    return {page.texture, {min, min + glm::vec2(size)}};
}

void TextureAtlas::Blit(Page& page, glm::ivec2 at, glm::ivec2 size, const std::uint8_t* rgba, int pageSize) {
    // The picture's outermost pixels repeat one pixel outwards.
    std::vector<std::uint8_t>& pixels = page.texture->EditPixels();
    for (int y = -kEdge; y < size.y + kEdge; ++y) {
        // Clamping produces the edge: row -1 reads row 0, and row size.y reads row size.y - 1.
        const int sy = std::clamp(y, 0, size.y - 1);
        for (int x = -kEdge; x < size.x + kEdge; ++x) {
            const int sx = std::clamp(x, 0, size.x - 1);
            const std::size_t from = (static_cast<std::size_t>(sy) * size.x + sx) * 4;
            const std::size_t to =
                (static_cast<std::size_t>(at.y + kEdge + y) * pageSize + (at.x + kEdge + x)) * 4;
            std::copy_n(rgba + from, 4, pixels.data() + to);
        }
    }
}

}  // namespace engine
