/*
 * Swaps the star's picture between two sprites given from outside; a star without an image is left
 * as it is.
 */
#include "ui/AndroidRateStar.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

void AndroidRateStar::SetFilled() { Show(starFilled); }

void AndroidRateStar::SetEmpty() { Show(starEmpty); }

void AndroidRateStar::Show(const std::shared_ptr<engine::Sprite>& sprite) {
    if (auto* image = gameObject().GetComponent<engine::Image>()) {
        image->sprite = sprite;
    }
}
