/*
 * Saves a PNG of the screen when the key goes down. Update builds a path from the local time and
 * TakeScreenshot picks one of two routes: up to a superSize of 1 it asks the application for the
 * window's picture, above that it draws the frame into a larger target and writes the file itself.
 */
#include "util/SimpleScreenshot.h"

#include <cstdio>
#include <memory>

#include "platform/app/Application.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Renderer.h"
#include "platform/render/ScreenCapture.h"
#include "platform/resources/Paths.h"

namespace {

// The window's picture as the player sees it, UI included, written once this frame is drawn.
bool RequestWindowCapture(const std::filesystem::path& file, std::string& error) {
    engine::Application* app = engine::Application::Current();
    if (!app || !app->window()) {
        error = "screenshots need the window (the game runs headless)";
        return false;
    }
    // True means the request was accepted; the file does not exist yet at this point.
    app->RequestCapture(file.string());
    return true;
}

// The whole picture, UI included, at a multiple of the screen size.
bool CaptureLarger(int factor, engine::CapturedImage& image, std::string& error) {
    engine::Renderer* renderer = engine::Renderer::Current();
    if (!renderer) {
        error = "no renderer is running";
        return false;
    }
    // The factor applies to each side: 2 turns 1080 by 1920 into 2160 by 3840, four times the
    // pixels.
    auto target = std::make_shared<engine::RenderTarget>(engine::Device::ScreenWidth() * factor,
                                                         engine::Device::ScreenHeight() * factor);
    renderer->RenderFrameInto(target);
    return renderer->ReadPixels(*target, image, error);
}

}  // namespace

std::filesystem::path SimpleScreenshot::Folder() { return engine::Paths::DataDir().string() + "/../screenshots/"; }

std::string SimpleScreenshot::FileName(const std::tm& local) {
    // tm_mon counts from 0 and tm_year from 1900, so 0 prints as 01 and 100 as 2000. With a
    // four-digit year the name takes 34 characters.
    char name[64];
    std::snprintf(name, sizeof name, "Screenshot_%02d-%02d-%04d-%02d-%02d-%02d.png", local.tm_mday, local.tm_mon + 1,
                  local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec);
    return name;
}

bool SimpleScreenshot::TakeScreenshot(const std::filesystem::path& file, std::string& error) const {
    if (superSize <= 1) {
        return RequestWindowCapture(file, error);
    }
    engine::CapturedImage image;
    // A failed capture skips the write and leaves its own reason in `error`.
    return CaptureLarger(superSize, image, error) && engine::ScreenCapture::WritePng(image, file, error);
}

void SimpleScreenshot::Update() {
    if (!engine::Input::GetKeyDown(key)) {
        return;
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Fills the caller's own struct instead of the static one that std::localtime shares.
    localtime_r(&now, &local);
    // Writing the PNG creates the folder when it is missing.
    const std::filesystem::path file = Folder() / FileName(local);
    std::string error;
    if (!TakeScreenshot(file, error)) {
        engine::Log::Error("SimpleScreenshot: no screenshot taken: " + error);
        return;
    }
    engine::Log::Message("Took screenshot: " + file.string());
}
