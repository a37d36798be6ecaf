#pragma once
#include <memory>

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// A sprite (or a plain colour when it has none) drawn over its rectangle: stretched, 9-sliced by the
// sprite's border, or filled part-way for bars and timers.
class Image : public Behaviour<Image, Graphic> {
public:
    std::shared_ptr<Sprite> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Where a fill starts: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial360 0 bottom,
    // 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;
    // Simple and filled images keep the sprite's aspect inside the rectangle, centred on the pivot.
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);

    // Sizes the rectangle to the sprite: its pixels divided by its pixels per unit, times 100.
    void SetNativeSize();

    void Populate(UiMeshBuilder& builder, const Rect& rect) const override;

    // The part of `rect` that a simple or filled image draws into.
    Rect DrawnRect(const Rect& rect) const;

private:
    void PopulateSimple(UiMeshBuilder& builder, const Rect& rect) const;
    void PopulateSliced(UiMeshBuilder& builder, const Rect& rect) const;
    void PopulateFilled(UiMeshBuilder& builder, const Rect& rect) const;

    float fillAmount_ = 1.0f;
};

}  // namespace engine
