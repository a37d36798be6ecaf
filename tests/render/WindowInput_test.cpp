#include <string>

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/app/Window.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"

namespace {

// The touches the window has queued, as the next frame sees them.
const std::vector<engine::Touch>& Landed(engine::Window& window) {
    window.PollEvents();
    engine::Input::BeginFrame();
    return engine::Input::touches();
}

// In a landscape window the screen lies between bars: 405 x 720 from x = 437.
TEST(WindowInput, FingersAndTheMouseLandOnTheScreenWhereTheyAreInTheWindow) {
    engine::Input::Reset();
    engine::Window window;
    std::string error;
    ASSERT_TRUE(window.Open("input", 1280, 720, false, error)) << error;
    ASSERT_EQ(engine::Device::ScreenWidth(), 405);

    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;  // from the top
    finger.tfinger.fingerId = 1;
    SDL_PushEvent(&finger);
    finger.tfinger.x = 0.02f;  // on the left bar
    finger.tfinger.fingerId = 2;
    SDL_PushEvent(&finger);
    const auto& touches = Landed(window);
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].position, glm::vec2(203.0f, 540.0f));
    EXPECT_EQ(touches[1].position, glm::vec2(0.0f, 540.0f)) << "held to the screen's edge";

    engine::Input::Reset();
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.state = SDL_PRESSED;
    press.button.x = 640;
    press.button.y = 100;
    SDL_PushEvent(&press);
    const auto& mouse = Landed(window);
    ASSERT_EQ(mouse.size(), 1u);
    EXPECT_EQ(mouse[0].fingerId, 0);
    EXPECT_EQ(mouse[0].position, glm::vec2(203.0f, 620.0f));
    engine::Input::Reset();
    engine::Device::Reset();
}

}  // namespace
