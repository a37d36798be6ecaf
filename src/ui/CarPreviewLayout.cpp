/*
 * Assembles a car preview under a parent: the new element carries the CarPreview, and a child
 * filling it carries the UiPreview that the component keeps as its view.
 */
#include "ui/CarPreviewLayout.h"

#include "platform/render/Material.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiPreview.h"
#include "ui/CarPreview.h"

CarPreview& CarPreviewLayout::Build(engine::GameObject& parent, const std::string& name, const UIPlace& place) {
    engine::GameObject& root = UIFactory::Element(parent, name, place);
    auto& preview = root.AddComponent<CarPreview>();
    preview.view = &UIFactory::Fill(root, "View").AddComponent<engine::UiPreview>();
    preview.lockedMaterial = engine::Material::Create("CarLocked", LockedColor);
    preview.unlockMaterial = engine::Material::Create("CarUnlock", UnlockVeil);
    preview.lockedPodiumColor = LockedPodium;
    preview.unlockedPodiumColor = UnlockedPodium;
    // No car is loaded yet; the caller passes one to LoadInCar.
    return preview;
}
