/*
 * Checks that applying a look changes the snow field, the particle spawner and the cut sound
 * together. The fixture builds a stage with a field and a spawner, then fills a look with values
 * that differ from theirs. Apply copies the tuft settings without a new layout, while
 * ApplyAndRespawn also lays the field out. The spawner's old effects are replaced by stopped
 * copies parented to it, and a look without a hit effect leaves the current sound in place.
 */
#include "snow/GrassVisual.h"

#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "core/StaticHelper.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Euler.h"
#include "platform/scene/GameObject.h"
#include "snow/AudioRig.h"
#include "snow/GrassController.h"
#include "snow/GrassParticleSpawner.h"
#include "snow/SnowStage.h"

namespace {

using engine::GameObject;
using engine::ParticleSystem;

// A burst effect outside any scene, as a look keeps it.
std::shared_ptr<GameObject> EffectTemplate(const char* name, const glm::vec3& position, const glm::vec3& euler) {
    // Callers must hold on to the returned pointer: no scene owns the template, and the particle
    // system pointers taken from it are plain ones.
    std::shared_ptr<GameObject> effect = GameObject::CreateTemplate(name);
    effect->transform().SetPosition(position);
    effect->transform().SetEulerAngles(euler);
    auto& ps = effect->AddComponent<ParticleSystem>();
    ps.playOnAwake = true;  // the copy must be stopped all the same
    ps.emission.rateOverTime = 50.0f;
    return effect;
}

// A snow field of 5 x 5 tufts over a Grass box, a particle spawner with one effect of its own and a
// look that differs from the field in every value it carries.
class GrassVisualTest : public AudioRig {
protected:
    void SetUp() override {
        AudioRig::SetUp();
        StaticHelper::Clear();
        stage.emplace();
        stage->GrassEverywhere({1, 1});
        field = &stage->Controller({1, 1}, 0.5f);
        GameObject& holder = stage->scene().CreateObject("GrassParticleSpawner");
        spawner = &holder.AddComponent<GrassParticleSpawner>();
        GameObject& old = holder.CreateChild("OldBurst");
        spawner->particles = {{&old.AddComponent<ParticleSystem>(), 5}};

        look.name = "Ice";
        look.mesh = std::make_shared<engine::Mesh>("crystals");
        look.material = engine::Material::Create("SnowIce");
        look.material->enableInstancing = true;
        look.scale = {0.5f, 0.6f, 0.7f};
        look.distance = 0.25f;
        look.randomPositionOffset = 0.05f;
        look.randomScale = 0.4f;
        look.randomRotation = false;
        look.rotation = 30.0f;
        for (auto effect :
             {EffectTemplate("Shards", {0, 2, 0}, {270, 0, 0}), EffectTemplate("Glint", {1, 0, 0}, {0, 45, 0})}) {
            // This entry points into the effect without owning it. The push into effects below
            // keeps the object alive once the loop variable is gone.
            look.particles.push_back({effect->GetComponent<ParticleSystem>(), 3});
            look.effects.push_back(effect);
        }
        // An entry without an effect, to check that the spawner's list keeps the same length and
        // order as the look's.
        look.particles.push_back({nullptr, 4});
        look.hitEffect = Effect("snow_cut_ice", 3);
    }
    // The stage goes first, in the reverse order of SetUp, so that its objects are removed while
    // the audio rig is still up.
    void TearDown() override {
        stage.reset();
        AudioRig::TearDown();
    }

    // Optional so that the stage can be built after AudioRig::SetUp and destroyed before
    // AudioRig::TearDown, which a plain member could not do.
    std::optional<SnowStage> stage;
    GrassController* field = nullptr;
    GrassParticleSpawner* spawner = nullptr;
    GrassVisual look;
};

TEST_F(GrassVisualTest, ApplyPutsTheTuftLookIntoTheFieldWithoutLayingItOutAgain) {
    field->SpawnGrassOnAreas();
    const int laidOut = field->GetTotalObjects();
    look.Apply();
    EXPECT_EQ(field->mesh, look.mesh);
    EXPECT_EQ(field->material, look.material);
    EXPECT_EQ(field->scale, look.scale);
    EXPECT_EQ(field->distance, look.distance);
    EXPECT_EQ(field->randomPositionOffset, look.randomPositionOffset);
    EXPECT_EQ(field->randomScale, look.randomScale);
    EXPECT_EQ(field->randomRotation, look.randomRotation);
    EXPECT_EQ(field->rotation, look.rotation);
    // The look's spacing is already in the field, but the count stays at 25 until something lays
    // it out.
    EXPECT_EQ(field->GetTotalObjects(), laidOut);

    look.ApplyAndRespawn();
    // The field spans 2 units, and 2 / 0.25 = 8 gaps make 9 tufts a side.
    EXPECT_EQ(field->GetTotalObjects(), 81) << "9 x 9 tufts at the look's spacing";
}

TEST_F(GrassVisualTest, ApplyReplacesTheSpawnersEffectsWithStoppedCopiesOfTheLooks) {
    GameObject& holder = spawner->gameObject();
    // Fetched before Apply replaces the list. The object may be asked whether it is alive right
    // after Apply because no frame has run yet to free it.
    GameObject* old = &spawner->particles[0].ps->gameObject();
    look.Apply();
    EXPECT_FALSE(old->IsAlive());
    ASSERT_EQ(spawner->particles.size(), 3u);
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const ParticleSystem* copy = spawner->particles[i].ps;
        const ParticleSystem* original = look.particles[i].ps;
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy, original);
        EXPECT_EQ(copy->gameObject().parent(), &holder);
        EXPECT_EQ(copy->gameObject().name(), original->gameObject().name());
        EXPECT_NEAR(glm::distance(copy->transform().position(), original->transform().position()), 0.0f, 1e-5f);
        // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1
        // and its absolute value is compared.
        EXPECT_NEAR(std::abs(glm::dot(copy->transform().rotation(), original->transform().rotation())), 1.0f, 1e-5f);
        EXPECT_FALSE(copy->isPlaying());
        EXPECT_EQ(spawner->particles[i].emitAmount, 3);
    }
    EXPECT_EQ(spawner->particles[2].ps, nullptr) << "an entry without an effect keeps its place";
    EXPECT_EQ(spawner->particles[2].emitAmount, 4);

    stage->Frame();
    look.Apply();  // a second look (here the same) takes the first one's copies away
    stage->Frame();
    // Two children, not four: the frames free the first copies, and the entry without an effect
    // creates no object.
    EXPECT_EQ(holder.children().size(), 2u);
}

TEST_F(GrassVisualTest, TheLooksHitEffectBecomesTheSnowCutSoundAndALookWithoutOneKeepsTheCurrent) {
    look.Apply();
    EXPECT_EQ(Audio::Instance()->grassCut, look.hitEffect);
    GrassVisual silent;
    silent.Apply();
    EXPECT_EQ(Audio::Instance()->grassCut, look.hitEffect);
}

}  // namespace
