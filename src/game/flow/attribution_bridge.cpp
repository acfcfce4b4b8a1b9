/*
 * Gives the attribution service its key and connects it, at the start and on each resume, and can
 * send two test events.
 */
#include "game/flow/attribution_bridge.h"

#include "engine/device/device.h"
#include "utility/scene/routine_utility.h"

// The key comes from the build (see the README); a build without one connects nowhere.
#ifndef KELVANE_ATTRIBUTION_KEY
#define KELVANE_ATTRIBUTION_KEY ""
#endif

namespace Kelvane {

const std::string AttributionBridge::API_KEY = KELVANE_ATTRIBUTION_KEY;

void AttributionBridge::Start() {
    AttributionService& attribution = *Device::Get().attribution;
    // The key and the store type are set before Connect, so that the connection is made with them.
    attribution.UseKey(API_KEY);
    attribution.SetStoreType(AttributionService::StoreType::GooglePlay);
    attribution.Connect();
}

void AttributionBridge::OnApplicationPause(bool isPaused) {
    // Reached on pause as well as on resume; only a resume connects.
    if (isPaused) return;
    Device::Get().attribution->UseKey(API_KEY);
    Device::Get().attribution->Connect();
}

void AttributionBridge::SendTestEvents() {
    Device::Get().attribution->SendEvent("test_event");
    // The callback captures nothing and looks the service up when it runs.
    Morvik::SceneUti::RoutineUtility::StartDelay(*this, DELAYED_TEST_EVENT_AFTER,
                                                 [] { Device::Get().attribution->SendEvent("test_event_delayed"); });
}

}  // namespace Kelvane
