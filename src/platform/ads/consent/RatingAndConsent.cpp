/*
 * Counts rating requests and consent revocations and logs each one; the counts serve the service's
 * state report.
 */
#include "platform/ads/consent/RatingAndConsent.h"

#include "platform/log/Log.h"

namespace engine {

void RatingAndConsent::RequestRating() {
    ++ratingRequests_;
    Log::Message("ad service: rate-app popup requested");
}

void RatingAndConsent::RevokeConsent() {
    ++consentRevocations_;
    Log::Message("ad service: data-processing consent revoked");
}

}  // namespace engine
