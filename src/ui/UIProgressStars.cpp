/*
 * Rebuilds a row of star images from a car's record and writes the tier label. SetCar drops the
 * old children of starTarget and has AddStar create maxTier new ones. The label and the row are
 * independent: either pointer may be null, and that half is then skipped.
 */
#include "ui/UIProgressStars.h"

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "persistence/CarUnlock.h"
#include "ui/UIFactory.h"
#include "ui/UIObjects.h"

std::string UIProgressStars::TierText(const CarUnlock& data) {
    // Only an exact match counts as the top; a tier of 2 out of 5 takes the numbered form below.
    if (data.tier == data.maxTier) {
        return UIFactory::Localized("max") + " " + UIFactory::Localized("关卡");
    }
    return UIFactory::Localized("关卡") + " " + std::to_string(data.tier);
}

void UIProgressStars::SetCar(const CarUnlock& data) {
    if (levelLabel) {
        levelLabel->gameObject().SetActive(true);
        levelLabel->text = TierText(data);
    }
    if (!starTarget) {
        return;
    }
    starTarget->SetActive(true);
    for (const auto& star : starTarget->children()) {
        // Off at once, so the row's layout closes up before the old stars are removed.
        star->SetActive(false);
        UIObjects::Destroy(star.get());
    }
    const auto* container = starTarget->GetComponent<engine::RectTransform>();
    // Stars are squares as tall as the row; without a RectTransform they get size zero.
    const float size = container ? container->size().y : 0.0f;
    for (int i = 0; i < data.maxTier; ++i) {
        // With tier 2 and maxTier 5, indices 0 and 1 are filled and 2 to 4 are empty.
        AddStar(i < data.tier, size);
    }
}

void UIProgressStars::AddStar(bool filled, float size) {
    engine::GameObject& star =
        UIFactory::Element(*starTarget, "Star", {glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(size)});
    auto& image = star.AddComponent<engine::Image>();
    image.sprite = filled ? starFilled : starEmpty;
    image.color = starColor;
    // Stars are decoration, so they must not catch taps meant for what lies beneath them.
    image.raycastTarget = false;
    image.preserveAspect = true;
}

void UIProgressStars::RemapReferences(const engine::ObjectMap& map) {
    starTarget = map.Remap(starTarget);
    levelLabel = map.Remap(levelLabel);
}
