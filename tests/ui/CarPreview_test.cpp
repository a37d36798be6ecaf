#include "ui/CarPreview.h"

#include <set>

#include <gtest/gtest.h>

#include "ShopRig.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "ui/CarPreviewLayout.h"
#include "vehicle/CarVisuals.h"

namespace {

class CarPreviewTest : public ShopRig {
protected:
    void SetUp() override {
        ShopRig::SetUp();
        BuildShop(3, 0);
        preview = &CarPreviewLayout::Build(*canvas, "Preview", {glm::vec2(0.5f), glm::vec2(0.0f), {400.0f, 300.0f}});
    }
    // The renderers of the copy that still draw, the merged ones included.
    int DrawingRenderers() const {
        int count = 0;
        for (auto* renderer : preview->currentPreview->GetComponentsInChildren<engine::MeshRenderer>(true)) {
            count += renderer->enabled() && renderer->gameObject().activeSelf();
        }
        return count;
    }

    CarPreview* preview = nullptr;
};

TEST_F(CarPreviewTest, TheStillBodyDrawsOncePerMaterialInEitherLook) {
    preview->LoadInCar(cars->GetCar("Farmer", 1));
    std::set<const engine::Material*> materials;
    for (const auto& material : preview->currentCarVisualElementMaterials) {
        materials.insert(material.get());
    }
    EXPECT_EQ(materials.size(), preview->currentCarVisualElements.size()) << "one merged part per material";
    EXPECT_LE(DrawingRenderers(), static_cast<int>(materials.size()) + 3) << "the shadow and the odd part aside";
    preview->SetLocked();
    for (const auto* part : preview->currentCarVisualElements) {
        EXPECT_EQ(part->sharedMaterial(), preview->lockedMaterial);
    }
    preview->PlayUnlock();
    Seconds(CarPreview::UNLOCK_TIME + 0.05f);
    for (std::size_t i = 0; i < preview->currentCarVisualElements.size(); ++i) {
        EXPECT_EQ(preview->currentCarVisualElements[i]->sharedMaterial(), preview->currentCarVisualElementMaterials[i]);
    }
}

TEST_F(CarPreviewTest, LoadingNoCarRemovesTheCopyAndKeepsThePodium) {
    preview->LoadInCar(cars->GetCar("Bean", 1));
    engine::GameObject* copy = preview->currentPreview;
    engine::GameObject* podium = preview->podiumGO;
    const glm::vec3 podiumScale = podium->transform().localScale();
    preview->LoadInCar(nullptr);
    EXPECT_EQ(preview->currentPreview, nullptr);
    EXPECT_TRUE(preview->currentCarVisualElements.empty());
    EXPECT_FALSE(copy->IsAlive());
    EXPECT_EQ(preview->podiumGO, podium);
    EXPECT_EQ(podium->transform().localScale(), podiumScale);
    preview->SetLocked();  // nothing left to recolour
}

TEST_F(CarPreviewTest, TheCopyIsForShowOnly) {
    preview->LoadInCar(cars->GetCar("Bean", 1));
    const auto* visuals = preview->currentPreview->GetComponent<CarVisuals>();
    EXPECT_FALSE(visuals->enabled());
    for (const auto* trail : visuals->AllTrails) {
        EXPECT_FALSE(trail->emitting);
    }
    Seconds(0.5f);
    for (const auto* smoke : preview->currentPreview->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        EXPECT_EQ(smoke->particleCount(), 0);
    }
    EXPECT_EQ(preview->currentPreview->transform().localPosition(), CarPreview::CAR_OFFSET);
}

}  // namespace
