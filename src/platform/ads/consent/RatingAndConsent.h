#pragma once

namespace engine {

// The player's rate-app requests and data-processing consent, as this machine keeps them: whether consent
// rules apply, and how often the game asked for a rating or revoked consent.
class RatingAndConsent {
public:
    explicit RatingAndConsent(bool consentApplicable) : consentApplicable_(consentApplicable) {}

    void RequestRating();
    void RevokeConsent();

    bool IsConsentApplicable() const { return consentApplicable_; }
    int RatingRequests() const { return ratingRequests_; }
    int ConsentRevocations() const { return consentRevocations_; }

private:
    bool consentApplicable_;
    int ratingRequests_ = 0;
    int consentRevocations_ = 0;
};

}  // namespace engine
