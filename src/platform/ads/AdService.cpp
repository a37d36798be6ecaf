/*
 * Keeps the program's one ad service in a function-local static. SetAds must come before the first
 * Ads call, which otherwise aborts; setting another service frees the previous one.
 */
#include "platform/ads/AdService.h"

#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

std::unique_ptr<AdService>& Slot() {
    static std::unique_ptr<AdService> service;
    return service;
}

}  // namespace

AdService& Ads() {
    auto& service = Slot();
    if (!service) {
        std::fputs("[error] the ad service was used before one was set (engine::SetAds)\n", stderr);
        std::abort();
    }
    return *service;
}

void SetAds(std::unique_ptr<AdService> service) { Slot() = std::move(service); }

}  // namespace engine
