/*
 * Loads cars into a preview and checks the copy it makes: how its parts are merged and recoloured,
 * what loading no car leaves behind, that its effects stay off and that it fits its view. Each
 * load puts a copy in currentPreview and fills two lists in matching order, the drawn parts and
 * their own materials. Locking swaps the materials on the parts, and the unlock effect brings back
 * those in the second list. The fit is measured from the mesh vertices themselves, so it covers
 * what is really drawn.
 */
#include "ui/CarPreview.h"

#include <set>

#include <gtest/gtest.h>

#include "ShopRig.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiPreview.h"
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
        // The preview hangs on the shop's canvas, so the shop has to be built first.
        preview = &CarPreviewLayout::Build(*canvas, "Preview", {glm::vec2(0.5f), glm::vec2(0.0f), {400.0f, 300.0f}});
    }
    // The renderers of the copy that still draw, the merged ones included.
    int DrawingRenderers() const {
        int count = 0;
        // Inactive objects are searched too, and each renderer is then judged by its own enabled
        // flag and its object's own active flag.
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
    // The set drops repeated materials, so equal sizes mean that no two parts share one. Two parts
    // with the same material would make the set smaller.
    EXPECT_EQ(materials.size(), preview->currentCarVisualElements.size()) << "one merged part per material";
    EXPECT_LE(DrawingRenderers(), static_cast<int>(materials.size()) + 3) << "the shadow and the odd part aside";
    preview->SetLocked();
    // Locking puts one shared material on every part; the parts' own ones stay in the second list
    // for the way back.
    for (const auto* part : preview->currentCarVisualElements) {
        EXPECT_EQ(part->sharedMaterial(), preview->lockedMaterial);
    }
    preview->PlayUnlock();
    // The unlock effect runs for UNLOCK_TIME, and the parts must have their own materials back
    // once it has ended.
    Seconds(CarPreview::UNLOCK_TIME + 0.05f);
    for (std::size_t i = 0; i < preview->currentCarVisualElements.size(); ++i) {
        EXPECT_EQ(preview->currentCarVisualElements[i]->sharedMaterial(), preview->currentCarVisualElementMaterials[i]);
    }
}

TEST_F(CarPreviewTest, LoadingNoCarRemovesTheCopyAndKeepsThePodium) {
    preview->LoadInCar(cars->GetCar("Bean", 1));
    // The pointers are kept from before the second load, so that the old copy can be asked whether
    // it is alive and the podium can be compared with itself.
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
    // Half a second gives an emitter that was left running time to produce particles.
    Seconds(0.5f);
    for (const auto* smoke : preview->currentPreview->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        EXPECT_EQ(smoke->particleCount(), 0);
    }
    EXPECT_EQ(preview->currentPreview->transform().localPosition(), CarPreview::CAR_OFFSET);
}

// The view's picture ends at the element's edges, so whatever is drawn must lie inside them in every pose it
// turns through.
TEST_F(CarPreviewTest, TallAndLongCarsFitTheViewStillOrTurning) {
    const struct {
        const char* car;
        glm::vec2 size;
        bool spinning;
    } cases[] = {
        {"IceCream", {300.0f, 170.0f}, false},  // a tall car on a grid tile
        {"IceCream", {380.0f, 220.0f}, true},   // the daily prize slot
        {"FireTruck", {200.0f, 400.0f}, true},  // a long car in a narrow view
        {"Bean", {580.0f, 560.0f}, true},
    };
    for (const auto& c : cases) {
        // Size and turning are set before the load, so that the car is fitted to the view it will
        // be seen in.
        preview->gameObject().GetComponent<engine::RectTransform>()->sizeDelta = c.size;
        preview->spinning = c.spinning;
        preview->LoadInCar(cars->GetCar(c.car, 1));
        // The view reaches half its size to each side of the centre, plus 0.01 for rounding: 300 x
        // 170 allows 150.01 across and 85.01 up.
        const glm::vec2 half = c.size * 0.5f + glm::vec2(0.01f);
        glm::vec2 reach(0.0f);
        // A turning car is measured in 36 poses 10 degrees apart, which make one full turn; a
        // still one needs a single pose.
        for (int step = 0; step < (c.spinning ? 36 : 1); ++step) {
            // Read again in each pose and used to express every vertex in the stage's own space,
            // where the view's half size applies.
            const glm::mat4 toStage = preview->view->Stage().transform().worldToLocalMatrix();
            for (const auto* renderer : preview->podiumGO->GetComponentsInChildren<engine::MeshRenderer>(true)) {
                // Hidden renderers, such as those replaced by merged parts, are not drawn and must
                // not count towards the reach.
                if (!renderer->enabled() || !renderer->gameObject().activeSelf()) {
                    continue;
                }
                const glm::mat4 toView = toStage * renderer->transform().localToWorldMatrix();
                for (const glm::vec3& vertex : renderer->mesh()->vertices()) {
                    // Taking absolute values folds left onto right and bottom onto top, so one
                    // maximum per axis covers all four edges.
                    reach = glm::max(reach, glm::abs(glm::vec2(toView * glm::vec4(vertex, 1.0f))));
                }
            }
            Seconds(0.25f);  // 10 degrees of the turn
        }
        EXPECT_LE(reach.x, half.x) << c.car << " in " << c.size.x << " x " << c.size.y;
        EXPECT_LE(reach.y, half.y) << c.car << " in " << c.size.x << " x " << c.size.y;
        // The tighter axis must use more than 90 percent of its half. Without this a car shrunk to
        // a dot would pass the two checks above.
        EXPECT_GT(std::max(reach.x / half.x, reach.y / half.y), 0.9f) << c.car << ": shrunk no more than it needs";
    }
}

}  // namespace
