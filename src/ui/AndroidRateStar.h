#pragma once
#include <memory>

#include "platform/scene/Component.h"

namespace engine {
class Sprite;
}  // namespace engine

// One star of the rate popup, shown filled or empty on its own image.
class AndroidRateStar : public engine::Behaviour<AndroidRateStar> {
public:
    std::shared_ptr<engine::Sprite> starFilled;
    std::shared_ptr<engine::Sprite> starEmpty;

    void SetFilled();
    void SetEmpty();

private:
    void Show(const std::shared_ptr<engine::Sprite>& sprite);
};
