/*
 * Gives UI tests a canvas of known scale in an active scene, helpers that put elements on it, and
 * components that log the pointer and drag events they get. Recorders attached through the fixture
 * share one log, so a test can compare the order of events across several objects. The window size
 * and the input state are static and are reset around each test.
 */
#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/RectTransform.h"

namespace uitest {

// Writes every pointer event it gets into a shared log as "<object>:<event>".
class Recorder : public engine::Behaviour<Recorder>,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerExitHandler,
                 public engine::IPointerClickHandler {
public:
    // May stay null; events are then not written down, but the flags below still work.
    std::vector<std::string>* log = nullptr;
    // When set, the down event is marked as used, so that handlers called later with the same
    // event can see it.
    bool consumeDown = false;
    bool sawUsedDown = false;

    void OnPointerDown(engine::PointerEventData& e) override {
        // Read before the event is used below; the other way round, a consuming recorder would see
        // its own mark.
        sawUsedDown = e.used();
        if (consumeDown) {
            e.Use();
        }
        Write("down");
    }
    // Tells a release that ends a drag from a plain one by the text alone.
    void OnPointerUp(engine::PointerEventData& e) override { Write(e.dragging ? "up-dragging" : "up"); }
    void OnPointerExit(engine::PointerEventData&) override { Write("exit"); }
    void OnPointerClick(engine::PointerEventData&) override { Write("click"); }

private:
    void Write(const std::string& what) {
        if (log) {
            log->push_back(gameObject().name() + ":" + what);
        }
    }
};

// Logs the three stages of a drag and adds up its movement. Unlike Recorder it writes without a
// check, so `log` must be set before the first drag event.
class DragRecorder : public engine::Behaviour<DragRecorder>,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    std::vector<std::string>* log = nullptr;
    // Sum of the deltas of the drag events; it is not reset at the start of a drag, so a second
    // one adds to the first.
    glm::vec2 dragged{0.0f};

    void OnBeginDrag(engine::PointerEventData&) override { log->push_back(gameObject().name() + ":begin-drag"); }
    void OnDrag(engine::PointerEventData& e) override {
        dragged += e.delta;
        log->push_back(gameObject().name() + ":drag");
    }
    void OnEndDrag(engine::PointerEventData&) override { log->push_back(gameObject().name() + ":end-drag"); }
};

// A 1080 × 1920 canvas on a 540 × 960 screen (half a pixel per canvas unit) in an active scene.
class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // 540 / 1080 = 960 / 1920 = 0.5 pixels a unit, the factor that Screen() uses. A test that
        // changes the window size can't use Screen() or Centre() after that.
        engine::Device::SetWindowSize(540, 960);
        engine::Input::Reset();
        scene.Activate();
        canvasObject = &scene.CreateObject("Canvas");
        canvas = &canvasObject->AddComponent<engine::Canvas>();
    }
    void TearDown() override {
        // Static state: without the reset the window size and any held pointer would carry over
        // into the next test.
        engine::Device::Reset();
        engine::Input::Reset();
    }

    // A child with a rectangle: anchors, pivot, position and size.
    engine::GameObject& Element(engine::GameObject& parent, const std::string& name, glm::vec2 anchorMin,
                                glm::vec2 anchorMax, glm::vec2 pivot, glm::vec2 position, glm::vec2 size) {
        engine::GameObject& o = parent.CreateChild(name);
        o.AddComponent<engine::RectTransform>().Set(anchorMin, anchorMax, pivot, position, size);
        return o;
    }
    // A centred box of `size` at `position` from the parent's centre, with a hit-taking image.
    engine::GameObject& Box(engine::GameObject& parent, const std::string& name, glm::vec2 position, glm::vec2 size) {
        // Anchors and pivot are all in the middle, so `position` is the offset between the two
        // centres: {0, -300} lies 300 units below the parent's centre.
        engine::GameObject& o = Element(parent, name, glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f), position, size);
        o.AddComponent<engine::Image>();
        return o;
    }
    // The recorder keeps the address of the fixture's log. Each call adds another recorder, so an
    // object recorded twice would log its events twice.
    Recorder& Record(engine::GameObject& o) {
        auto& r = o.AddComponent<Recorder>();
        r.log = &log;
        return r;
    }
    // Screen pixels of a canvas point (canvas units from the bottom-left corner).
    static glm::vec2 Screen(glm::vec2 canvasPoint) { return canvasPoint * 0.5f; }
    static glm::vec2 Centre() { return {270.0f, 480.0f}; }

    engine::Scene scene{"ui"};
    engine::GameObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::EventSystem events;
    std::vector<std::string> log;
};

}  // namespace uitest
