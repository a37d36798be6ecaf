#include "ui/CarMenuItem.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "progression/CarUnlockSystem.h"
#include "ui/CarPreview.h"
#include "ui/CustomizeMenu.h"
#include "ui/UIButton.h"
#include "ui/UISound.h"

namespace {

void Show(engine::Image* image, bool visible) {
    if (image) {
        image->gameObject().SetActive(visible);
    }
}

}  // namespace

void CarMenuItem::Start() {
    if (auto* button = gameObject().GetComponent<UIButton>()) {
        button->OnClick.Subscribe([this] { OnClick(); });
    }
}

void CarMenuItem::InitWithData(const CarUnlock& u) {
    carUnlockData = u;
    ShowCar();
    SetSelected(u.selected);
    SetLocked(u.IsLocked());
    SetActivated(u.selected);
    if (u.selected && shop) {
        shop->UpdateSelect(this);
    }
}

// The tile shows the owned tier's model (the first one while locked). A tile keeps its copy while the
// model stays the same, so a change of the collection does not rebuild every car of the grid.
void CarMenuItem::ShowCar() {
    CarUnlockSystem* cars = CustomizeMenu::CarsOf(shop);
    const engine::GameObject* model =
        cars ? cars->GetCar(carUnlockData.name, std::max(carUnlockData.tier, 1)) : nullptr;
    if (!preview) {
        car = model;
        return;
    }
    const bool reused = model == car && preview->currentPreview;
    car = model;
    if (!reused) {
        preview->LoadInCar(car);
        preview->DisableObjectsOnBreak();
        preview->spinning = false;
    }
    if (carUnlockData.IsLocked()) {
        preview->SetLocked();
    } else if (reused) {
        preview->SetUnlocked();
    }
}

// A car in use is shown in the shop's preview by InitWithData, the one just chosen included.
void CarMenuItem::UpdateData(const CarUnlock& newData, bool with_animation) {
    const bool wasLocked = carUnlockData.IsLocked();
    InitWithData(newData);
    if (with_animation && wasLocked && !newData.IsLocked() && preview) {
        preview->SetLocked();
        preview->PlayUnlock();
    }
}

void CarMenuItem::SetActivated(bool a) {
    activated = a;
    Show(ActivatedOutline, a);
    Show(SelectedOutline, a && carUnlockData.selected);
}

void CarMenuItem::SetSelected(bool s) {
    Show(SelectedOutline, s && activated);
    Show(ActivatedOutline, !s);
}

void CarMenuItem::SetLocked(bool l) { Show(UnlockedBackground, !l); }

void CarMenuItem::OnClick() {
    if (shop) {
        shop->OnCarSelect(this);
    }
    UISound::Play(carUnlockData.IsLocked() ? &Audio::shopCarLocked : &Audio::shopCarSelect);
}

void CarMenuItem::RemapReferences(const engine::ObjectMap& map) {
    preview = map.Remap(preview);
    ActivatedOutline = map.Remap(ActivatedOutline);
    SelectedOutline = map.Remap(SelectedOutline);
    UnlockedBackground = map.Remap(UnlockedBackground);
}
