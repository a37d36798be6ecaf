#pragma once
#include <string>

#include "platform/scene/Component.h"
#include "persistence/CarUnlock.h"

class CarPreview;
class CustomizeMenu;

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// One tile of the car grid: the car on a small podium, lit up when highlighted, outlined in green when it
// is also the car in use, and on a bright background once owned.
class CarMenuItem : public engine::Behaviour<CarMenuItem> {
public:
    CustomizeMenu* shop = nullptr;
    const engine::GameObject* car = nullptr;
    CarPreview* preview = nullptr;
    CarUnlock carUnlockData;
    int page = 0;
    bool activated = true;
    engine::Image* ActivatedOutline = nullptr;
    engine::Image* SelectedOutline = nullptr;
    engine::Image* UnlockedBackground = nullptr;

    void InitWithData(const CarUnlock& u);
    void UpdateData(const CarUnlock& newData, bool with_animation);
    void SetActivated(bool a);
    void SetLocked(bool l);
    void SetSelected(bool s);
    const std::string& GetName() const { return carUnlockData.name; }
    void OnClick();

    void RemapReferences(const engine::ObjectMap& map) override;

protected:
    void Start() override;

private:
    void ShowCar();
};
