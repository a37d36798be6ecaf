/*
 * Maps the screen to canvas units and keeps a shared list of the enabled canvases. Enabling lists
 * a canvas under a new serial, and disabling or destroying it takes it off again. The drawing
 * order is built from that list on each call, and the scale is worked out from the device's screen
 * size each time, so neither needs refreshing.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/device/Device.h"
#include "platform/scene/GameObject.h"

namespace engine {
namespace {

std::vector<Canvas*>& Enabled() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

std::uint64_t nextSerial = 1;

}  // namespace

float Canvas::ScaleFactorFor(const glm::vec2& screen, const glm::vec2& reference, float match) {
    // A zero or negative size has no usable logarithm; a factor of 1 also keeps the division in
    // size() valid.
    if (screen.x <= 0.0f || screen.y <= 0.0f || reference.x <= 0.0f || reference.y <= 0.0f) {
        return 1.0f;
    }
    const float logWidth = std::log2(screen.x / reference.x);
    const float logHeight = std::log2(screen.y / reference.y);
    // Blending logarithms balances doubling against halving: ratios 2 and 0.5 at match 0.5 give
    // 2^0 = 1, where a plain average would give 1.25.
    return std::exp2(std::lerp(logWidth, logHeight, std::clamp(match, 0.0f, 1.0f)));
}

float Canvas::scaleFactor() const {
    const glm::vec2 screen(static_cast<float>(Device::ScreenWidth()), static_cast<float>(Device::ScreenHeight()));
    return ScaleFactorFor(screen, referenceResolution, matchWidthOrHeight);
}

glm::vec2 Canvas::size() const {
    const glm::vec2 screen(static_cast<float>(Device::ScreenWidth()), static_cast<float>(Device::ScreenHeight()));
    return screen / scaleFactor();
}

bool Canvas::isRootCanvas() const {
    for (const GameObject* o = gameObject().parent(); o; o = o->parent()) {
        if (o->GetComponent<Canvas>()) {
            return false;
        }
    }
    return true;
}

std::vector<Canvas*> Canvas::RootCanvasesInOrder() {
    std::vector<Canvas*> roots;
    for (Canvas* c : Enabled()) {
        if (c->isActiveAndEnabled() && c->isRootCanvas()) {
            roots.push_back(c);
        }
    }
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder
                                                  : a->enableSerial_ < b->enableSerial_;
    });
    return roots;
}

// A scene torn down without disabling must not leave the canvas listed.
Canvas::~Canvas() { std::erase(Enabled(), this); }

void Canvas::OnEnable() {
    // A canvas that is enabled again gets a higher serial, so it moves above others of equal
    // sortingOrder.
    enableSerial_ = nextSerial++;
    Enabled().push_back(this);
}

void Canvas::OnDisable() { std::erase(Enabled(), this); }

}  // namespace engine
