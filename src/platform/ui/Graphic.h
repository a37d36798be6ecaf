#pragma once
#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/ui/Rect.h"

namespace engine {

class UiMeshBuilder;

// Something a canvas draws: a colour, a shape built into the canvas's batched quads, and whether it
// takes pointer hits. Its alpha is multiplied by the UI groups above it. Only graphics under a canvas
// draw or take hits; invisible ones (alpha 0) still take hits, so clear images can serve as hit areas.
class Graphic : public Component {
public:
    glm::vec4 color{1.0f};
    bool raycastTarget = true;

    Graphic();
    Graphic(const Graphic& other);
    ~Graphic() override;

    // The graphic still exists (its memory may be used), for holders of plain pointers across frames.
    static bool Exists(const Graphic* graphic);

    // Adds this graphic's shape for `rect` (in its own units) to `builder`, which already knows where it lies.
    virtual void Populate(UiMeshBuilder& builder, const Rect& rect) const = 0;
};

}  // namespace engine
