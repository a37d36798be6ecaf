#pragma once
#include <functional>
#include <string>

namespace engine {

enum class AdKind { Rewarded, Interstitial };

// One advert the game asked to show.
struct AdRequest {
    std::string placement;
    AdKind kind = AdKind::Rewarded;
};

// Shows adverts on screen (the full-screen placeholder in window mode). It calls `onClosed` once,
// when the advert is closed: `watched` tells whether a rewarded video ran to its end.
using AdPresenter = std::function<void(const AdRequest& request, std::function<void(bool watched)> onClosed)>;

}  // namespace engine
