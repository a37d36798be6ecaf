/*
 * Measures the slow spin of a displayed car against simulated time, and checks what showing and
 * hiding the panel switches on and off. The fixture hands the menu a director and a centre object
 * with a car copy below it, then runs one frame before a test begins. The tests drive the menu
 * through Show and Hide and read the result back from the car's local rotation, the centre object
 * and the audio source.
 */
#include "ui/CustomizeSoonMenu.h"

#include <gtest/gtest.h>

#include "ShopRig.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Rigidbody.h"
#include "ui/CustomizeCar.h"
#include "vehicle/Car.h"

namespace {

// The panel as a layout would set it up: a car copy under its centre, a tune on the panel.
class CustomizeSoonMenuTest : public ShopRig {
protected:
    void SetUp() override {
        ShopRig::SetUp();
        BuildShop(3, 0);
        engine::GameObject& root = scene().CreateObject("CustomizeSoonMenu", canvas);
        root.AddComponent<engine::AudioSource>();
        menu = &root.AddComponent<CustomizeSoonMenu>();
        menu->owner = director;
        engine::GameObject& centre = scene().CreateObject("CarCenter", &root);
        showCar = &centre.AddComponent<CustomizeCar>();
        showCar->car = &scene().Instantiate(*cars->GetCar("Farmer", 1), &centre);
        menu->car_center = &centre;
        Frames(1);
    }
    float Yaw() const { return glm::degrees(glm::eulerAngles(showCar->car->transform().localRotation()).y); }
    // A unit quaternion's angle is twice the arccosine of w. The absolute value makes q and -q,
    // which are the same rotation, give one answer, so the result lies between 0 and 180 and says
    // nothing of direction. The min keeps a w rounded to just above 1 from turning into NaN.
    float TurnedBy(const glm::quat& from) const {
        const glm::quat turn = glm::inverse(from) * showCar->car->transform().localRotation();
        return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(turn.w))));
    }

    CustomizeSoonMenu* menu = nullptr;
    CustomizeCar* showCar = nullptr;
};

TEST_F(CustomizeSoonMenuTest, TheShownCarStandsStillInPhysicsAndTurnsOnceEverySevenAndAHalfSeconds) {
    menu->Show(false);
    const glm::quat start = showCar->car->transform().localRotation();
    EXPECT_NEAR(Yaw(), CustomizeCar::START_YAW, 0.01f);
    EXPECT_TRUE(menu->car_center->activeSelf());
    EXPECT_TRUE(menu->gameObject().GetComponent<engine::AudioSource>()->enabled());
    EXPECT_TRUE(showCar->car->GetComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_FALSE(showCar->car->GetComponent<Car>()->enabled());

    Seconds(CustomizeCar::SECONDS_PER_TURN / 2.0f);
    EXPECT_NEAR(TurnedBy(start), 180.0f, 2.0f);
    Seconds(CustomizeCar::SECONDS_PER_TURN / 2.0f);
    EXPECT_NEAR(TurnedBy(start), 0.0f, 2.0f) << "a full turn, and on it goes";
    // By now the car has turned 450 degrees since start, which reads as 90 because whole turns
    // drop out.
    Seconds(CustomizeCar::SECONDS_PER_TURN / 4.0f);
    EXPECT_NEAR(TurnedBy(start), 90.0f, 2.0f);

    menu->Show(false);
    EXPECT_NEAR(Yaw(), CustomizeCar::START_YAW, 0.01f) << "a new show starts the turn afresh";
}

TEST_F(CustomizeSoonMenuTest, HidingPutsTheCarAwayAndStopsTheTuneAndBackGoesToTheMainMenu) {
    menu->Show(false);
    menu->Hide(false);
    EXPECT_FALSE(menu->car_center->activeSelf());
    EXPECT_FALSE(menu->gameObject().GetComponent<engine::AudioSource>()->enabled());
    menu->OnBackButton();
    Frames(1);
    EXPECT_EQ(director->screen(), "mainMenu");
}

}  // namespace
