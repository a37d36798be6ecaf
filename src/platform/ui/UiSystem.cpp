/*
 * Installs the UI as one process-wide set of objects: an event system, a renderer for the canvases
 * and the handles needed to take them out again. Install clears any earlier set, builds a new one
 * and connects it to the engine, the renderer and the state dump. The registered callbacks look
 * the current objects up when they run, so they do nothing after Uninstall.
 */
#include "platform/ui/UiSystem.h"

#include <memory>

#include "platform/app/AutomationDriver.h"
#include "platform/app/Engine.h"
#include "platform/app/StateRegistry.h"
#include "platform/device/Device.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiElementPath.h"
#include "platform/ui/UiInspector.h"
#include "platform/ui/UiRenderer.h"

namespace engine {
namespace {

struct Installed {
    std::unique_ptr<EventSystem> events;
    std::unique_ptr<UiRenderer> drawing;
    Renderer* renderer = nullptr;
    int overlay = 0;
    const Engine* hooked = nullptr;  // the engine already running the event system each frame
};

Installed& State() {
    static Installed installed;
    return installed;
}

// Errors go out as DriverError; the answer gives the element's full path and the clicked point in
// window coordinates.
AutomationDriver::Answer Click(const nlohmann::json& command) {
    const auto path = AutomationDriver::Field<std::string>(command, "path");
    std::string error;
    GameObject* element = UiElementPath::Find(path, error);
    if (!element) {
        throw DriverError(error);
    }
    const std::string full = UiElementPath::Of(*element);
    if (const std::string problem = UiInspector::ClickProblem(*element); !problem.empty()) {
        throw DriverError("cannot click \"" + full + "\": " + problem);
    }
    EventSystem* events = EventSystem::Current();
    if (!events) {
        throw DriverError("the UI event system is not running");
    }
    const glm::vec2 centre = element->GetComponent<RectTransform>()->ScreenRect().center();
    // The element is not touched after this call, so the answer still holds if the click's
    // handlers destroy it.
    events->Click(centre);
    const glm::vec2 inWindow = Device::Fit().ToWindow(centre);
    return {{"path", full}, {"x", inWindow.x}, {"y", inWindow.y}};
}

}  // namespace

void UiSystem::Install(Engine& engine, Renderer* renderer) {
    Uninstall();
    Installed& s = State();
    s.events = std::make_unique<EventSystem>();
    s.drawing = std::make_unique<UiRenderer>();
    // Uninstall leaves the input system registered, so installing again on the same engine must
    // not add a second one, which would process input twice a frame.
    if (s.hooked != &engine) {
        engine.AddInputSystem([] {
            if (EventSystem* events = EventSystem::Current()) {
                events->Process();
            }
        });
        s.hooked = &engine;
    }
    if (renderer) {
        s.renderer = renderer;
        s.overlay = renderer->AddOverlay(kOverlayOrder, [](OverlayContext& context) {
            if (State().drawing) {
                State().drawing->Draw(context);
            }
        });
    }
    StateRegistry::Add("ui", [] { return UiInspector::StateJson(); });
}

void UiSystem::Uninstall() {
    Installed& s = State();
    // The stored pointer is followed only while it is still the current renderer, since that
    // renderer may be gone by now.
    if (s.renderer && s.renderer == Renderer::Current()) {
        s.renderer->RemoveOverlay(s.overlay);
    }
    s.renderer = nullptr;
    s.overlay = 0;
    s.drawing.reset();
    s.events.reset();
    StateRegistry::Remove("ui");
}

void UiSystem::RegisterDriverCommands(AutomationDriver& driver) { driver.RegisterCommand("click", Click); }

}  // namespace engine
