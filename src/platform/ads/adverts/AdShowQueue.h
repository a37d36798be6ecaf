#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/ads/adverts/AdPresenter.h"

namespace engine {

// Every advert shown so far with its answer, and the answers still to be handed to the game.
// Answers reach the game on the next Deliver (the next frame), never inside the show call.
class AdShowQueue {
public:
    static constexpr const char* kPending = "pending";

    // Records a show and returns its index for Answer.
    std::size_t Record(const AdRequest& request, std::string answer);

    // Sets the answer of a pending show and schedules `deliver` for the next Deliver.
    // A show that already has its answer keeps it: a second close of the same advert is ignored.
    void Answer(std::size_t index, std::string answer, std::function<void()> deliver);

    // Runs the scheduled answers; answers scheduled while they run wait for the next call.
    void Deliver();

    nlohmann::json ToJson() const;

private:
    struct Show {
        AdRequest request;
        std::string answer;
    };

    std::vector<Show> shows_;
    std::vector<std::function<void()>> scheduled_;
};

}  // namespace engine
