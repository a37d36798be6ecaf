/*
 * Checks the row of stars and the label that show a car's tier. SetUp hands the component its row,
 * label and two sprites, as nothing else fills them in; the test then gives it one car after
 * another and reads the row back as a list of filled or empty.
 */
#include <gtest/gtest.h>

#include "UIRig.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "persistence/CarUnlock.h"
#include "ui/UIFactory.h"
#include "ui/UIProgressStars.h"

namespace {

class UIProgressStarsTest : public UIRig {
protected:
    void SetUp() override {
        UIRig::SetUp();
        stars = &Screen<UIProgressStars>("Stars");
        stars->starTarget =
            &UIFactory::Element(stars->gameObject(), "Row", {glm::vec2(0.5f), glm::vec2(0.0f), {600, 80}});
        stars->levelLabel = &UIFactory::Label(stars->gameObject(), "Tier", "", 40, {});
        stars->starFilled = engine::Sprite::White();
        stars->starEmpty = engine::Sprite::Circle(16);
        stars->starColor = glm::vec4(1.0f, 0.8f, 0.2f, 1.0f);
    }
    std::vector<bool> Filled() const {
        std::vector<bool> filled;
        for (const auto& star : stars->starTarget->children()) {
            // No frame runs between the cases, so stars destroyed for the previous car can still
            // be among the children and must not be counted.
            if (star->IsAlive()) {
                filled.push_back(star->GetComponent<engine::Image>()->sprite == stars->starFilled);
            }
        }
        return filled;
    }

    UIProgressStars* stars = nullptr;
};

TEST_F(UIProgressStarsTest, StarsFillUpToTheTierAndTheTopTierSaysMax) {
    struct Case {
        int tier, maxTier;
        const char* label;
        std::vector<bool> filled;
    } cases[] = {{1, 3, "关卡 1", {true, false, false}},
                 {3, 3, "max 关卡", {true, true, true}},
                 {0, 2, "关卡 0", {false, false}}};
    for (const Case& c : cases) {
        // Tier 1 of 3 gives three stars with the first filled; tier 3 of 3 fills them all and
        // switches the label to its max form.
        stars->SetCar(CarUnlock{"Bean", c.tier, c.maxTier, true, c.tier});
        EXPECT_EQ(stars->levelLabel->text, c.label) << c.tier;
        EXPECT_EQ(Filled(), c.filled) << c.tier << " of " << c.maxTier;
    }
    // The newest star, from the last case, which is an empty one: the colour is set on empty stars
    // too.
    const auto& last = stars->starTarget->children().back();
    const auto* image = last->GetComponent<engine::Image>();
    EXPECT_FALSE(image->raycastTarget);
    EXPECT_TRUE(image->preserveAspect);
    EXPECT_EQ(image->color, stars->starColor);
    EXPECT_EQ(last->GetComponent<engine::RectTransform>()->size(), glm::vec2(80.0f)) << "as tall as the row";
}

}  // namespace
