#pragma once

namespace engine {
class GameObject;
}  // namespace engine

class DailyRewardPopup;

// The daily reward's card: five day rows under a gold ribbon, the video claim and the plain claim below.
class DailyRewardPopupLayout {
public:
    static DailyRewardPopup& Build(engine::GameObject& canvas);
};
