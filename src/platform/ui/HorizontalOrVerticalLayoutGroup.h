#pragma once
#include "platform/ui/LayoutGroup.h"

namespace engine {

// Children side by side along one axis with `spacing` between them. With `childControlWidth`
// (`childControlHeight`) the layout sets the children's sizes along the axis to equal shares of the
// room (across the axis to the full room); without, children keep their sizes and the block is placed
// by `childAlignment`.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childControlWidth = false;
    bool childControlHeight = false;
    // Last child first.
    bool reverseArrangement = false;

    void Arrange(const Rect& rect) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
    HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;

private:
    bool vertical_;
};

}  // namespace engine
