/*
 * Keeps a list of advert shows and a separate list of callbacks due. Record adds a show, Answer
 * settles it once and schedules its callback, and Deliver runs the callbacks.
 */
#include "platform/ads/adverts/AdShowQueue.h"

#include <utility>

namespace engine {
namespace {

const char* KindName(AdKind kind) { return kind == AdKind::Rewarded ? "rewarded" : "interstitial"; }

}  // namespace

std::size_t AdShowQueue::Record(const AdRequest& request, std::string answer) {
    shows_.push_back({request, std::move(answer)});
    // Stays valid as a handle because shows are not removed.
    return shows_.size() - 1;
}

void AdShowQueue::Answer(std::size_t index, std::string answer, std::function<void()> deliver) {
    if (index >= shows_.size() || shows_[index].answer != kPending) {
        return;
    }
    shows_[index].answer = std::move(answer);
    if (deliver) {
        scheduled_.push_back(std::move(deliver));
    }
}

void AdShowQueue::Deliver() {
    // Emptied before the loop because a callback may schedule another answer, and growing the
    // vector being iterated would invalidate the iterators.
    auto due = std::exchange(scheduled_, {});
    for (auto& deliver : due) {
        deliver();
    }
}

nlohmann::json AdShowQueue::ToJson() const {
    auto list = nlohmann::json::array();
    for (const auto& show : shows_) {
        list.push_back({{"placement", show.request.placement}, {"kind", KindName(show.request.kind)},
                        {"answer", show.answer}});
    }
    return list;
}

}  // namespace engine
