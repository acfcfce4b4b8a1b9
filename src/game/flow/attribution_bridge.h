// Connects the install-attribution service when the game starts, and again whenever the application resumes.
#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "engine/vocabulary.h"

namespace Kelvane {

class AttributionBridge final : public Behaviour {
public:
    /// 32 upper-case letters and digits, set when the game is built; empty in a build without an account.
    static const std::string API_KEY;
    static constexpr float DELAYED_TEST_EVENT_AFTER = 5.0f;

    void Start() override;
    void OnApplicationPause(bool isPaused) override;

    /// Sends one test event at once and another after a delay of scaled game time, to check the account's set-up.
    void SendTestEvents();
};

}  // namespace Kelvane
