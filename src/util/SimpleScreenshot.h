#pragma once
#include <ctime>
#include <filesystem>
#include <string>

#include "platform/input/KeyCode.h"
#include "platform/scene/Component.h"

// A development key that saves a screenshot beside the data folder. It works in every window build:
// the game has no development switch yet that could turn it off for players.
class SimpleScreenshot : public engine::Behaviour<SimpleScreenshot> {
public:
    int superSize = 1;  // resolution factor; above 1 the whole picture, UI included, is drawn larger
    engine::KeyCode key = engine::KeyCode::Z;

    // "<data folder>/../screenshots/".
    static std::filesystem::path Folder();
    // "Screenshot_dd-MM-yyyy-HH-mm-ss.png" for a local time.
    static std::string FileName(const std::tm& local);
    // Captures the screen into a PNG file: the window's picture once this frame is drawn, or at once when
    // the capture is larger than the screen. False with `error` when there is no picture or no file.
    bool TakeScreenshot(const std::filesystem::path& file, std::string& error) const;

protected:
    void Update() override;
};
