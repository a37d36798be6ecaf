#pragma once

// The store review prompt. It is an iPhone store feature; on this platform there is nothing to ask,
// so the call does nothing and callers need not guard it.
class iOSReviewRequest {
public:
    static void Request() {}
};
