#pragma once

namespace engine {
class GameObject;
}  // namespace engine

class SaveNotice;

// The not-saving notice: a dark band across the screen under the top row, over every screen.
class SaveNoticeLayout {
public:
    static SaveNotice& Build(engine::GameObject& canvas);
};
