#pragma once
#include <functional>

// The video that refills a challenge's lives, offered by the game-over screen and the out-of-lives popup.
class ChallengeRevive {
public:
    static bool Available();
    // Shows the video when there is one. Watched to the end, the lives are full again and `play` runs;
    // otherwise nothing changes.
    static void Offer(std::function<void()> play);
};
