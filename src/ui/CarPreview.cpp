#include "ui/CarPreview.h"

#include <algorithm>
#include <limits>
#include <map>

#include <glm/gtc/quaternion.hpp>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Material.h"
#include "platform/render/MeshCombiner.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/DelayedCalls.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiPreview.h"
#include "snow/GrassDestroyer.h"
#include "ui/UIObjects.h"
#include "vehicle/Car.h"
#include "vehicle/CarAudio.h"
#include "vehicle/CarVisuals.h"

namespace {

constexpr int PODIUM_SEGMENTS = 40;

template <typename T>
void DisableAll(engine::GameObject& root) {
    for (T* component : root.GetComponentsInChildren<T>(true)) {
        component->SetEnabled(false);
    }
}

// The renderers of the body parts and wheels, whole subtrees, each once.
std::vector<engine::MeshRenderer*> BodyRenderers(const CarVisuals& visuals) {
    std::vector<engine::GameObject*> parts;
    if (visuals.CarBase) {
        for (const auto& child : visuals.CarBase->children()) {
            parts.push_back(child.get());
        }
    }
    parts.insert(parts.end(), visuals.FrontWheels.begin(), visuals.FrontWheels.end());
    parts.insert(parts.end(), visuals.BackWheels.begin(), visuals.BackWheels.end());
    std::vector<engine::MeshRenderer*> renderers;
    for (engine::GameObject* part : parts) {
        if (!part) {
            continue;
        }
        for (engine::MeshRenderer* renderer : part->GetComponentsInChildren<engine::MeshRenderer>(true)) {
            if (std::find(renderers.begin(), renderers.end(), renderer) == renderers.end()) {
                renderers.push_back(renderer);
            }
        }
    }
    return renderers;
}

// Active up to `root`, whatever the stage above it (it may be waiting to be shown).
bool ShownWithin(const engine::GameObject& object, const engine::GameObject& root) {
    for (const engine::GameObject* o = &object; o && o != &root; o = o->parent()) {
        if (!o->activeSelf()) {
            return false;
        }
    }
    return true;
}

bool IsUnder(const engine::GameObject& object, const engine::GameObject& root) {
    for (const engine::GameObject* o = &object; o; o = o->parent()) {
        if (o == &root) {
            return true;
        }
    }
    return false;
}

}  // namespace

void CarPreview::Start() { Prepare(); }

// Once, on first use: the screens set the fields after adding the component.
void CarPreview::Prepare() {
    if (prepared_ || !view) {
        return;
    }
    prepared_ = true;
    // Private copies: the looks of one preview must not reach the others.
    if (lockedMaterial) {
        lockedMaterial = std::make_shared<engine::Material>(*lockedMaterial);
    }
    if (unlockMaterial) {
        unlockMaterial = std::make_shared<engine::Material>(*unlockMaterial);
    }
    BuildPodium();
}

void CarPreview::BuildPodium() {
    fit_ = &view->Stage().CreateChild("Fit");
    podiumGO = &fit_->CreateChild("Podium");
    podiumMaterial_ = engine::Material::Create("Podium", glm::vec4(1.0f));
    podiumMaterial_->SetColor(engine::Material::kColorOverlay, unlockedPodiumColor);
    podiumGO->AddComponent<engine::MeshRenderer>(engine::MeshFactory::Cylinder(0.5f, podiumHeight, PODIUM_SEGMENTS),
                                                 podiumMaterial_);
    podiumGO->transform().SetLocalEulerAngles(podiumTilt);
    carPosition = &podiumGO->CreateChild("CarPosition");
    carPosition->transform().SetLocalPosition({0.0f, podiumHeight * 0.5f, 0.0f});
    carPosition->transform().SetLocalScale(glm::vec3(carScale));
    FitPodium();
}

// The podium spans the element's width and stands below its centre.
void CarPreview::FitPodium() {
    const auto* rect = view ? view->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    auto* renderer = podiumGO ? podiumGO->GetComponent<engine::MeshRenderer>() : nullptr;
    if (!rect || !renderer || !renderer->mesh()) {
        return;
    }
    const float w = rect->size().x / renderer->mesh()->bounds().size().x;
    podiumGO->transform().SetLocalScale(glm::vec3(w));
    podiumGO->transform().SetLocalPosition({0.0f, podiumY * rect->size().y, 0.0f});
}

void CarPreview::RemoveCar() {
    currentTemplate = nullptr;
    currentCarVisualElements.clear();
    currentCarVisualElementMaterials.clear();
    currentCar = nullptr;
    currentCarVisuals = nullptr;
    currentCarAudio = nullptr;
    if (currentPreview) {
        currentPreview->SetActive(false);
        UIObjects::Destroy(currentPreview);
        currentPreview = nullptr;
    }
}

void CarPreview::LoadInCar(const engine::GameObject* c) {
    RemoveCar();
    Prepare();
    if (!c || !carPosition || !carPosition->scene()) {
        return;
    }
    engine::GameObject& car = carPosition->scene()->Instantiate(*c, carPosition);
    Park(car);
    FitPodium();
    const float w = podiumGO->transform().localScale().x;
    if (currentCarVisuals && currentCarVisuals->CarSize) {
        const glm::vec3 box = currentCarVisuals->CarSize->size();
        CarWidth = w * box.x;
        CarHeight = w * box.y;
        if (reposition) {
            glm::vec3 at = podiumGO->transform().localPosition();
            at.y = -0.4f * CarHeight - 30.0f;
            podiumGO->transform().SetLocalPosition(at);
        }
    }
    car.transform().SetLocalPosition(CAR_OFFSET);
    car.transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    car.transform().SetLocalScale(glm::vec3(1.0f));
    if (currentCarVisuals) {
        for (engine::TrailRenderer* trail : currentCarVisuals->AllTrails) {
            if (trail) {
                trail->emitting = false;
            }
        }
        UIObjects::SetActive(currentCarVisuals->CarInputPreview, false);
        MergeBody(car);
    }
    currentPreview = &car;
    currentTemplate = c;
    StandOnPodium(car);
    FitInView();
}

// For show only: no driving, sound, physics, snow clearing or smoke, and the shadow stays under the body.
void CarPreview::Park(engine::GameObject& car) {
    currentCar = car.GetComponent<Car>();
    currentCarVisuals = car.GetComponent<CarVisuals>();
    currentCarAudio = car.GetComponent<CarAudio>();
    for (engine::Component* part : {static_cast<engine::Component*>(currentCar),
                                    static_cast<engine::Component*>(currentCarVisuals),
                                    static_cast<engine::Component*>(currentCarAudio)}) {
        if (part) {
            part->SetEnabled(false);
        }
    }
    if (auto* body = car.GetComponent<engine::Rigidbody>()) {
        body->SetIsKinematic(true);
        body->SetCollisionDetectionMode(engine::CollisionDetectionMode::Discrete);
    }
    DisableAll<engine::Collider>(car);
    for (GrassDestroyer* plough : car.GetComponentsInChildren<GrassDestroyer>(true)) {
        plough->on = false;
    }
    // The copy may wake only once its stage is shown, so the smoke must not start by itself then.
    for (engine::ParticleSystem* smoke : car.GetComponentsInChildren<engine::ParticleSystem>(true)) {
        smoke->playOnAwake = false;
        smoke->Stop();
        smoke->Clear();
    }
}

// The wheels stand on the podium's top and the shadow lies just under them, whatever the car's size.
void CarPreview::StandOnPodium(engine::GameObject& car) {
    carBottom_ = 0.0f;
    for (std::size_t i = 0; i < currentCarVisualElements.size(); ++i) {
        const float bottom = currentCarVisualElements[i]->mesh()->bounds().min().y;
        carBottom_ = i == 0 ? bottom : std::min(carBottom_, bottom);
    }
    for (engine::BlobShadow* shadow : car.GetComponentsInChildren<engine::BlobShadow>(true)) {
        shadow->stickToGround = false;
        glm::vec3 at = shadow->transform().localPosition();
        at.y = carBottom_ + SHADOW_LIFT;
        shadow->transform().SetLocalPosition(at);
    }
    PlaceCar();
}

// Podium units: the car's offset and its bottom (in its own, possibly rescaled, units) hang below the top.
void CarPreview::PlaceCar() {
    const float carSize = currentPreview ? currentPreview->transform().localScale().y : 1.0f;
    const float drop = (CAR_OFFSET.y + carBottom_ * carSize) * carScale;
    carPosition->transform().SetLocalPosition({0.0f, podiumHeight * 0.5f - drop, 0.0f});
}

// The parts never move against each other here, so each material's parts become one mesh in the car's
// own space; the locked look and the dissolve then swap one material per merged part.
void CarPreview::MergeBody(engine::GameObject& car) {
    std::map<engine::Material*, std::pair<std::shared_ptr<engine::Material>, engine::MeshCombiner>> groups;
    std::vector<engine::Material*> order;
    const glm::mat4 toCar = car.transform().worldToLocalMatrix();
    for (engine::MeshRenderer* renderer : BodyRenderers(*currentCarVisuals)) {
        const auto& material = renderer->sharedMaterial();
        if (!renderer->enabled() || !ShownWithin(renderer->gameObject(), car) || !renderer->mesh() || !material) {
            continue;
        }
        auto [it, added] = groups.try_emplace(material.get(), material, engine::MeshCombiner{});
        if (added) {
            order.push_back(material.get());
        }
        it->second.second.Add(*renderer->mesh(), toCar * renderer->transform().localToWorldMatrix());
        renderer->SetEnabled(false);
    }
    engine::GameObject& body = car.CreateChild("PreviewBody");
    for (engine::Material* key : order) {
        auto& [material, combiner] = groups.at(key);
        engine::GameObject& part = body.CreateChild(material->name());
        currentCarVisualElements.push_back(
            &part.AddComponent<engine::MeshRenderer>(combiner.Build("Preview " + material->name()), material));
        currentCarVisualElementMaterials.push_back(material);
    }
}

// What the podium and the car cover of the view, in stage units (the camera looks along +z). While the car
// spins, all it sweeps in a turn: a point at radius r from the anchor's axis reaches r times the length of
// the axis-free part of the anchor's projection to either side of where the axis meets its height.
engine::Rect CarPreview::DrawnArea() const {
    const glm::mat4 toFit = fit_->transform().worldToLocalMatrix();
    const glm::mat4 toAnchor = carPosition->transform().worldToLocalMatrix();
    const glm::mat4 anchor = toFit * carPosition->transform().localToWorldMatrix();
    const glm::vec2 sweep(glm::length(glm::vec2(anchor[0][0], anchor[2][0])), glm::length(glm::vec2(anchor[0][1], anchor[2][1])));
    engine::Rect area{glm::vec2(std::numeric_limits<float>::max()), glm::vec2(std::numeric_limits<float>::lowest())};
    auto cover = [&area](const glm::vec2& low, const glm::vec2& high) { area = area.Union({low, high}); };
    for (engine::MeshRenderer* renderer : podiumGO->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        if (!renderer->enabled() || !renderer->mesh() || !ShownWithin(renderer->gameObject(), *podiumGO)) {
            continue;
        }
        const glm::mat4 toWorld = renderer->transform().localToWorldMatrix();
        const bool turns = spinning && IsUnder(renderer->gameObject(), *carPosition);
        const glm::mat4 toSpace = (turns ? toAnchor : toFit) * toWorld;
        for (const glm::vec3& vertex : renderer->mesh()->vertices()) {
            const glm::vec3 p(toSpace * glm::vec4(vertex, 1.0f));
            if (!turns) {
                cover(glm::vec2(p), glm::vec2(p));
                continue;
            }
            const glm::vec2 axis(anchor[1][0] * p.y + anchor[3][0], anchor[1][1] * p.y + anchor[3][1]);
            const glm::vec2 reach = sweep * glm::length(glm::vec2(p.x, p.z));
            cover(axis - reach, axis + reach);
        }
    }
    return area;
}

// A tall or long car (or a podium placed low) would be cut at the edges of the view's picture: the
// whole stage shrinks until it fits, and moves back inside.
void CarPreview::FitInView() {
    const auto* rect = view ? view->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (!fit_ || !rect || !currentPreview) {
        return;
    }
    fit_->transform().SetLocalScale(glm::vec3(1.0f));
    fit_->transform().SetLocalPosition(glm::vec3(0.0f));
    const engine::Rect drawn = DrawnArea();
    const glm::vec2 half = rect->size() * 0.5f;
    const glm::vec2 size = drawn.size();
    if (half.x <= 0.0f || half.y <= 0.0f || drawn.empty()) {
        return;
    }
    const float scale = std::min({1.0f, size.x > 0.0f ? 2.0f * half.x / size.x : 1.0f,
                                  size.y > 0.0f ? 2.0f * half.y / size.y : 1.0f});
    const glm::vec2 low = drawn.min * scale;
    const glm::vec2 high = drawn.max * scale;
    const glm::vec2 shift = glm::max(glm::vec2(0.0f), -half - low) - glm::max(glm::vec2(0.0f), high - half);
    fit_->transform().SetLocalScale(glm::vec3(scale));
    fit_->transform().SetLocalPosition(glm::vec3(shift, 0.0f));
}

void CarPreview::StopPending() {
    engine::Tweens().KillByTarget(this);
    engine::Delayed().CancelByTarget(this);
}

void CarPreview::ColorPodium(const glm::vec4& color) {
    if (!podiumMaterial_) {
        return;
    }
    std::shared_ptr<engine::Material> material = podiumMaterial_;
    engine::Tweens()
        .To([material] { return material->GetColor(engine::Material::kColorOverlay); },
            [material](const glm::vec4& c) { material->SetColor(engine::Material::kColorOverlay, c); }, color, COLOR_TIME)
        .SetTarget(this);
}

void CarPreview::SetLocked() {
    StopPending();
    for (engine::MeshRenderer* renderer : currentCarVisualElements) {
        renderer->SetSharedMaterial(lockedMaterial);
    }
    ColorPodium(lockedPodiumColor);
}

void CarPreview::SetUnlocked() {
    StopPending();
    for (std::size_t i = 0; i < currentCarVisualElements.size(); ++i) {
        currentCarVisualElements[i]->SetSharedMaterial(currentCarVisualElementMaterials[i]);
    }
    ColorPodium(unlockedPodiumColor);
}

// Each part shows its own look under a veil of the unlock colour that clears as "_Ratio" goes from 0 to 1
// (the car materials have colours, not textures, so the veil carries the blend).
void CarPreview::PlayUnlock() {
    const glm::vec3 veil = unlockMaterial ? glm::vec3(unlockMaterial->color()) : glm::vec3(1.0f);
    std::vector<std::shared_ptr<engine::Material>> blends;
    for (std::size_t i = 0; i < currentCarVisualElements.size(); ++i) {
        const auto& original = currentCarVisualElementMaterials[i];
        auto blend = std::make_shared<engine::Material>(*original);
        blend->SetTexture(engine::Material::kSecondTexture, original->mainTexture());
        blend->SetFloat(engine::Material::kRatio, 0.0f);
        blend->SetColor(engine::Material::kColorOverlay, glm::vec4(veil, 1.0f));
        currentCarVisualElements[i]->SetSharedMaterial(blend);
        blends.push_back(std::move(blend));
    }
    engine::Tweens()
        .FromTo<float>(
            [blends, veil](const float& ratio) {
                for (const auto& blend : blends) {
                    blend->SetFloat(engine::Material::kRatio, ratio);
                    blend->SetColor(engine::Material::kColorOverlay, glm::vec4(veil, 1.0f - ratio));
                }
            },
            0.0f, 1.0f, UNLOCK_TIME)
        .SetEase(engine::Ease::Linear);
    StopPending();
    engine::Delayed().Schedule(UNLOCK_TIME, [this] { SetUnlocked(); }, true, this);
}

void CarPreview::Update() {
    if (spinning && carPosition) {
        engine::Transform& t = carPosition->transform();
        t.SetLocalRotation(t.localRotation() *
                           glm::angleAxis(glm::radians(SPIN_SPEED * engine::Time::deltaTime()), glm::vec3(0, 1, 0)));
    }
}

void CarPreview::DisableObjectsOnBreak() {
    if (currentCarVisuals) {
        currentCarVisuals->DisableObjectsOnBreak();
    }
}

void CarPreview::MultiplyPodiumScale(float scale) {
    if (podiumGO) {
        podiumGO->transform().SetLocalScale(podiumGO->transform().localScale() * scale);
    }
    if (currentPreview && scale != 0.0f) {
        currentPreview->transform().SetLocalScale(currentPreview->transform().localScale() / scale);
        PlaceCar();
    }
    FitInView();
}

void CarPreview::SetUnlockedPodiumColor(const glm::vec4& color) { unlockedPodiumColor = color; }

void CarPreview::ResetCarPositionRotation() {
    if (carPosition) {
        carPosition->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
}

void CarPreview::OnDestroy() { StopPending(); }

// The podium and the car live on the view's stage and are made at Awake, so a copy starts without them.
void CarPreview::RemapReferences(const engine::ObjectMap& map) {
    view = map.Remap(view);
    fit_ = nullptr;
    podiumGO = nullptr;
    carPosition = nullptr;
    currentPreview = nullptr;
    currentTemplate = nullptr;
    currentCar = nullptr;
    currentCarVisuals = nullptr;
    currentCarAudio = nullptr;
    currentCarVisualElements.clear();
    currentCarVisualElementMaterials.clear();
    podiumMaterial_.reset();
    prepared_ = false;
}
