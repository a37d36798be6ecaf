#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "GlRenderFixture.h"
#include "platform/device/Device.h"
#include "platform/render/OverlayContext.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiPreview.h"
#include "platform/ui/UiRenderer.h"

namespace {

using engine::GameObject;

constexpr glm::ivec2 kScreen{200, 200};
constexpr glm::vec4 kCard{0.0f, 0.0f, 1.0f, 1.0f};
constexpr glm::vec4 kModel{1.0f, 0.0f, 0.0f, 1.0f};

// A blue card on a black screen and, over it, a preview of a red box over its element's centre; the card and
// the preview share a group whose alpha fades them together, as a popup does.
class UiPreviewFadeRender : public rendertest::GlRenderFixture {
protected:
    void SetUp() override {
        GlRenderFixture::SetUp();
        engine::Device::SetWindowSize(kScreen.x, kScreen.y);
        GameObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        GameObject& popup = Element(canvas, "Popup", glm::vec2(0.0f), glm::vec2(1.0f));
        group = &popup.AddComponent<engine::CanvasGroup>();
        popup.AddComponent<engine::Image>().color = kCard;
        auto& view = Element(popup, "View", glm::vec2(0.25f), glm::vec2(0.75f)).AddComponent<engine::UiPreview>();
        GameObject& model = view.Stage().CreateChild("Model");
        model.transform().SetLocalScale(glm::vec3(200.0f));
        model.AddComponent<engine::MeshRenderer>(cube, Unlit(kModel));
        renderer->AddOverlay(0, [this](engine::OverlayContext& context) { ui.Draw(context); });
    }
    void TearDown() override {
        engine::Device::Reset();
        GlRenderFixture::TearDown();
    }

    // An element stretched between two anchors of its parent.
    GameObject& Element(GameObject& parent, const char* name, glm::vec2 anchorMin, glm::vec2 anchorMax) {
        GameObject& o = parent.CreateChild(name);
        o.AddComponent<engine::RectTransform>().Set(anchorMin, anchorMax, glm::vec2(0.5f), {0, 0}, {0, 0});
        return o;
    }

    // Runs a frame and reads the screen's centre (the preview) and a corner of the card beside it.
    std::pair<glm::ivec3, glm::ivec3> Frame() {
        engine::Time::BeginFrame(1.0f / 60.0f);
        scene.RunPendingStarts();
        scene.RunUpdate();
        scene.RunLateUpdate();
        engine::Time::EndFrame();
        const auto screen = std::make_shared<engine::RenderTarget>(kScreen.x, kScreen.y);
        renderer->RenderFrameInto(screen);
        engine::CapturedImage image;
        std::string error;
        EXPECT_TRUE(renderer->ReadPixels(*screen, image, error)) << error;
        return {Pixel(image, kScreen.x / 2, kScreen.y / 2), Pixel(image, 20, 20)};
    }

    engine::CanvasGroup* group = nullptr;
    engine::UiRenderer ui;
};

TEST_F(UiPreviewFadeRender, APreviewFadesWithItsGroupLikeTheCardAroundIt) {
    for (const float alpha : {1.0f, 0.5f, 0.25f}) {
        group->SetAlpha(alpha);
        Frame();  // the first frame places the preview in its atlas
        const auto [preview, card] = Frame();
        // Each graphic is faded on its own: the model lies over the faded card, over the black screen.
        const glm::vec4 under = kCard * alpha;
        const glm::vec4 want = kModel * alpha + under * (1.0f - alpha);
        EXPECT_TRUE(Near(preview, Rgb(want), 4)) << "alpha " << alpha << ": preview " << preview.r << ","
                                                  << preview.g << "," << preview.b;
        EXPECT_TRUE(Near(card, Rgb(under), 4)) << "alpha " << alpha << ": card " << card.b;
    }
}

}  // namespace
