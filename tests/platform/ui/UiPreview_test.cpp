/*
 * Checks UI elements that show 3D models, and the atlas picture that their models are drawn into.
 * The first fixture runs whole engine frames and asks a recording backend whether a material went
 * into a picture or onto the screen, and how many passes it took. The second skips the frames and
 * works on the atlas directly: it opens slots, asks for sizes and checks where they lie and how
 * the picture grows and shrinks. The atlas belongs to the scene, so a new scene in each test
 * starts with a new one.
 */
#include "platform/ui/UiPreview.h"

#include <algorithm>
#include <memory>

#include "../render/RecordingBackend.h"
#include "UiFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PreviewAtlas.h"
#include "platform/render/Renderer.h"
#include "platform/render/RenderTarget.h"
#include "platform/time/Time.h"
#include "platform/ui/RectMask.h"

namespace {

using engine::PreviewAtlas;

// A preview element on the canvas, a model on its stage, and an arena object in the world before a screen
// camera; frames run as in the engine loop and are drawn by a recording backend.
class UiPreviewTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        engine::Time::Reset();
        scene.CreateObject("Main Camera").AddComponent<engine::Camera>();
        scene.CreateObject("Arena").AddComponent<engine::MeshRenderer>(box, engine::Material::Create("arena"));
        // The mask reaches 300 units from its centre and the view 200 to each side, so at first
        // the view lies fully inside.
        mask = &Element(*canvasObject, "Mask", glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f), {0, 0}, {600, 600});
        mask->AddComponent<engine::RectMask>();
        view = &Element(*mask, "View", glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f), {0, 0}, {400, 300})
                    .AddComponent<engine::UiPreview>();
        engine::GameObject& model = view->Stage().CreateChild("Model");
        model.AddComponent<engine::MeshRenderer>(box, engine::Material::Create("model"));
    }
    void TearDown() override {
        // Time is static and SetUp starts it afresh, so it is reset here too, before the base
        // fixture resets the device and the input.
        engine::Time::Reset();
        UiFixture::TearDown();
    }

    // Update and late update come before drawing, so a change that a test makes to the view counts
    // in the same frame.
    void Frame() {
        engine::Time::BeginFrame(1.0f / 60.0f);
        scene.RunPendingStarts();
        scene.RunUpdate();
        scene.RunLateUpdate();
        scene.RemoveDestroyed();
        engine::Time::EndFrame();
        // Cleared just before drawing, so the draws and passes a test reads are those of the last
        // frame only.
        recorder->draws.clear();
        recorder->passes.clear();
        renderer.RenderFrame();
    }
    // Whether `material` was drawn into a picture (true) or the screen (false), once each at most.
    std::vector<bool> Drawn(const std::string& material) const {
        std::vector<bool> where;
        for (const auto& draw : recorder->draws) {
            if (draw.material == material) {
                where.push_back(draw.toTarget);
            }
        }
        // Empty means not drawn at all. Comparing with a list of one value also catches a model
        // that is drawn twice.
        return where;
    }
    engine::RectTransform& ViewRect() const { return *view->gameObject().GetComponent<engine::RectTransform>(); }

    std::shared_ptr<engine::Mesh> box = engine::MeshFactory::Box();
    // The renderer below owns the backend and deletes it; this pointer is only for looking. It
    // must be declared before the renderer, which is built from it, as members are initialised in
    // the order of their declaration.
    rendertest::RecordingBackend* recorder = new rendertest::RecordingBackend;
    engine::Renderer renderer{std::unique_ptr<engine::RenderBackend>(recorder)};
    engine::GameObject* mask = nullptr;
    engine::UiPreview* view = nullptr;
};

TEST_F(UiPreviewTest, OnlyThePreviewCameraDrawsTheModelAndOnlyIntoItsPicture) {
    Frame();
    EXPECT_EQ(Drawn("model"), std::vector<bool>{true});
    EXPECT_EQ(Drawn("arena"), std::vector<bool>{false}) << "the studio camera sees nothing of the world";
    // 400 x 300 units at half a pixel each.
    EXPECT_EQ(view->PictureSize(), glm::ivec2(200, 150)) << "half a pixel per canvas unit";
    // One unit on the stage stands for one canvas unit, here half a pixel, so the stage is scaled
    // by the metres of half a pixel.
    EXPECT_NEAR(view->Stage().transform().localScale().x, PreviewAtlas::kMetresPerPixel * 0.5f, 1e-6f);
}

TEST_F(UiPreviewTest, AModelOutsideItsMaskOrInactiveIsNotDrawnAndCostsNoPass) {
    // The view now spans 520 - 200 = 320 to 720, past the mask's edge at 300.
    ViewRect().anchoredPosition = {520.0f, 0.0f};  // beside the mask, as on another page of a scroller
    Frame();
    EXPECT_FALSE(view->drawn());
    EXPECT_TRUE(Drawn("model").empty());
    EXPECT_EQ(recorder->passes.size(), 1u) << "the screen only";

    // Spans 200 to 600, so a strip of 100 units lies inside the mask, and that is enough to have
    // the model drawn.
    ViewRect().anchoredPosition = {400.0f, 0.0f};  // a strip of it inside
    Frame();
    EXPECT_EQ(Drawn("model"), std::vector<bool>{true});

    view->gameObject().SetActive(false);
    Frame();
    EXPECT_TRUE(Drawn("model").empty());
}

TEST_F(UiPreviewTest, ANewSizeOnScreenRedrawsThePictureOnlyPastTheResizeStep) {
    Frame();
    // 200 x 150 grows to 220 x 165 on screen, too small a change for a new picture, so the old
    // size stays. Twice the size is past the step and gives 400 x 300.
    view->transform().SetLocalScale(glm::vec3(1.1f));  // a pressed tile
    Frame();
    EXPECT_EQ(view->PictureSize(), glm::ivec2(200, 150));
    view->transform().SetLocalScale(glm::vec3(2.0f));
    Frame();
    EXPECT_EQ(view->PictureSize(), glm::ivec2(400, 300));
}

TEST_F(UiPreviewTest, WhenTheAtlasGoesThePreviewShowsNothingUntilItIsGivenModelsAgain) {
    Frame();
    // The object goes at RemoveDestroyed in the next frame, before that frame is drawn.
    scene.Destroy(PreviewAtlas::For(scene).gameObject());
    Frame();
    EXPECT_EQ(view->PictureSize(), glm::ivec2(0));
    EXPECT_FALSE(view->gameObject().GetComponent<engine::Image>()->enabled());
    EXPECT_TRUE(Drawn("model").empty()) << "the model went with its stage";

    // The stage is asked for again, because the earlier one went with the atlas. The new material
    // name keeps these draws apart from those of the first model.
    view->Stage().CreateChild("Model").AddComponent<engine::MeshRenderer>(box, engine::Material::Create("again"));
    Frame();
    Frame();
    EXPECT_EQ(Drawn("again"), std::vector<bool>{true});
}

class PreviewAtlasTest : public uitest::UiFixture {
protected:
    PreviewAtlas& Atlas() { return PreviewAtlas::For(scene); }
    // Opens a slot and asks for its size at once, without any frame between, so each result below
    // comes from the atlas alone.
    PreviewAtlas::SlotId Slot(glm::ivec2 pixels) {
        const PreviewAtlas::SlotId id = Atlas().Open(nullptr, nullptr);
        Atlas().Request(id, pixels, 1.0f);
        return id;
    }
    // True if a gap separates the two along at least one axis. With a gap of 4, a place from x = 0
    // that is 300 wide lets the next begin at 304, but not at 303 unless they are apart in y.
    static bool Apart(const PreviewAtlas::Place& a, const PreviewAtlas::Place& b, int gap) {
        return a.min.x + a.size.x + gap <= b.min.x || b.min.x + b.size.x + gap <= a.min.x ||
               a.min.y + a.size.y + gap <= b.min.y || b.min.y + b.size.y + gap <= a.min.y;
    }
    bool Inside(const PreviewAtlas::Place& p) {
        return p.min.x >= 0 && p.min.y >= 0 && p.min.x + p.size.x <= Atlas().size().x &&
               p.min.y + p.size.y <= Atlas().size().y;
    }
};

TEST_F(PreviewAtlasTest, SlotsLieApartInsideThePictureWhichGrowsAndThenShrinksThem) {
    std::vector<PreviewAtlas::SlotId> ids{Slot({300, 200}), Slot({300, 200}), Slot({500, 400})};
    ids.push_back(Slot({1500, 900}));
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // Read only after the last slot was added, since a new slot may move the others.
        const PreviewAtlas::Place a = Atlas().PlaceOf(ids[i]);
        EXPECT_TRUE(Inside(a)) << i;
        // A fit of 1 means that the slot got the full size it asked for.
        EXPECT_FLOAT_EQ(a.fit, 1.0f);
        for (std::size_t j = i + 1; j < ids.size(); ++j) {
            EXPECT_TRUE(Apart(a, Atlas().PlaceOf(ids[j]), 4)) << i << " and " << j;
        }
    }
    // Too much to fit beside the others at the largest size. The shortage is shared: the small
    // slots shrink too, not just the new one.
    ids.push_back(Slot({3900, 3900}));
    EXPECT_LE(Atlas().size().x, PreviewAtlas::kMaxSize);
    EXPECT_LE(Atlas().size().y, PreviewAtlas::kMaxSize);
    for (PreviewAtlas::SlotId id : ids) {
        EXPECT_LT(Atlas().PlaceOf(id).fit, 1.0f) << "all drawn smaller";
        EXPECT_TRUE(Inside(Atlas().PlaceOf(id)));
    }
}

// Multisampled, the picture costs 36 bytes a pixel: it holds what the previews need, not a large square.
TEST_F(PreviewAtlasTest, ThePictureIsAboutAsLargeAsItsSlotsNeedAndGoesWithThem) {
    const PreviewAtlas::SlotId card = Slot({280, 210});
    const glm::ivec2 alone = Atlas().size();
    EXPECT_TRUE(Inside(Atlas().PlaceOf(card)));
    // The slot needs 280 * 210 = 58,800 pixels and the limit is 122,880, which leaves room for the
    // gap and for rounding up to the size step.
    EXPECT_LE(alone.x * alone.y, 384 * 320) << alone.x << " x " << alone.y;
    EXPECT_EQ(alone % PreviewAtlas::kSizeStep, glm::ivec2(0));

    const PreviewAtlas::SlotId big = Slot({900, 600});
    // More than 540,000 pixels, because the card keeps its place beside the big slot.
    EXPECT_GT(Atlas().size().x * Atlas().size().y, 900 * 600);
    Atlas().Close(big);
    EXPECT_EQ(Atlas().size(), alone) << "closing a preview shrinks the picture again";
    // An ASSERT, since the next line reads through the pointer.
    ASSERT_NE(Atlas().target(), nullptr);
    EXPECT_EQ(Atlas().target()->size(), alone);

    Atlas().Close(card);
    EXPECT_EQ(Atlas().target(), nullptr) << "no preview left, no picture";
    EXPECT_EQ(Atlas().size(), glm::ivec2(0));
}

}  // namespace
