#pragma once
#include <string>

// Start-up wiring of the ad service.
class VessaApp {
public:
    // The application key is a deployment setting (--app-key or $SNOWSWEEP_APP_KEY), never code.
    static void SetApplicationKey(std::string key) { applicationKey() = std::move(key); }

    // Called once by the platform when the application loads.
    static void init();

private:
    static std::string& applicationKey();
};
