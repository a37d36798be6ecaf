#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/ui/Rect.h"

class Car;
class CarAudio;
class CarVisuals;

namespace engine {
class GameObject;
class Material;
class MeshRenderer;
class UiPreview;
}  // namespace engine

// A car copy turning on a podium inside a UI element, in a locked look (a dark silhouette) or its own
// colours, with a dissolve from one to the other when it is unlocked. The shop's tiles and large preview,
// the rate popup and the daily reward popup show their cars with it.
//
// The podium spans the element's width; the car stands on it at a share of that width. The copy is for
// show only: it does not drive, sound, clear snow or smoke. Its still body and wheels are merged into one
// mesh per material, so a page of previews costs few draw calls.
class CarPreview : public engine::Behaviour<CarPreview> {
public:
    static constexpr float SPIN_SPEED = 45.0f;  // degrees per second
    static constexpr float COLOR_TIME = 0.5f;
    static constexpr float UNLOCK_TIME = 0.6f;
    static inline const glm::vec3 CAR_OFFSET{0.0f, 0.8f, 0.0f};
    static constexpr float SHADOW_LIFT = 0.02f;

    // The view the models are drawn in (on a child element, so "Glow" and the flash can lie around it).
    engine::UiPreview* view = nullptr;
    engine::GameObject* podiumGO = nullptr;
    engine::GameObject* carPosition = nullptr;
    std::shared_ptr<engine::Material> lockedMaterial;
    std::shared_ptr<engine::Material> unlockMaterial;
    glm::vec4 lockedPodiumColor{0.2f, 0.3f, 0.5f, 1.0f};
    glm::vec4 unlockedPodiumColor{0.3f, 0.55f, 0.9f, 1.0f};
    engine::GameObject* currentPreview = nullptr;
    // The template the copy was made from.
    const engine::GameObject* currentTemplate = nullptr;
    Car* currentCar = nullptr;
    CarVisuals* currentCarVisuals = nullptr;
    CarAudio* currentCarAudio = nullptr;
    std::vector<engine::MeshRenderer*> currentCarVisualElements;
    std::vector<std::shared_ptr<engine::Material>> currentCarVisualElementMaterials;
    float CarWidth = 0.0f;
    float CarHeight = 0.0f;
    bool spinning = true;
    bool reposition = false;

    // The podium's look, set by the screen that builds the preview.
    float podiumHeight = 0.07f;   // of its width
    float carScale = 0.34f;       // podium widths per car metre
    float podiumY = -0.22f;       // of the element's height, from its centre
    glm::vec3 podiumTilt{22.0f, 205.0f, 0.0f};  // seen from a little above and ahead

    // Replaces the shown car with a copy of `c` (none: only removes it).
    void LoadInCar(const engine::GameObject* c);
    void SetLocked();
    void SetUnlocked();
    void PlayUnlock();
    void DisableObjectsOnBreak();
    void MultiplyPodiumScale(float scale);
    void SetUnlockedPodiumColor(const glm::vec4& color);
    void ResetCarPositionRotation();

    void RemapReferences(const engine::ObjectMap& map) override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Prepare();
    void BuildPodium();
    void RemoveCar();
    void FitPodium();
    void Park(engine::GameObject& car);
    void MergeBody(engine::GameObject& car);
    void StandOnPodium(engine::GameObject& car);
    void PlaceCar();
    engine::Rect DrawnArea() const;
    void FitInView();
    void Retint(const std::shared_ptr<engine::Material>& material);
    void ColorPodium(const glm::vec4& color);
    void StopPending();

    // Between the stage and the podium: shrinks and moves what would stick out of the view.
    engine::GameObject* fit_ = nullptr;
    std::shared_ptr<engine::Material> podiumMaterial_;
    bool prepared_ = false;
    float carBottom_ = 0.0f;  // the car's lowest point below its origin, in its own units
};
