/*
 * Swaps recording services into the device and checks what reaches them when the game logs, raises
 * analytics events, reloads or regains focus. Most of the tests start the game, replace the
 * analytics service and then read the list of events it received. The start-up test boots without
 * the base scene instead and installs both recorders before it spawns the object that uses them.
 * The last test needs no game and reads the log itself.
 */
#include "game/flow/analytics_bridge.h"

#include "engine/device/device.h"
#include "game/flow/attribution_bridge.h"
#include "game_flow_test.h"

namespace Testing {
namespace {

using Kelvane::GameManager;
using testing::ElementsAre;
using testing::Pair;

struct AnalyticsRecorder final : AnalyticsService {
    void Initialize(bool reportsMissingSettings) override { initializations.push_back(reportsMissingSettings); }
    void SendCustomEvent(const std::string& name, const AnalyticsParameters& parameters) override {
        events.emplace_back(name, parameters);
    }

    std::vector<bool> initializations;
    std::vector<std::pair<std::string, AnalyticsParameters>> events;
};

// The key, the set-up steps and the events go into one list, so the tests can check their order as
// well as their number.
struct AttributionRecorder final : AttributionService {
    void UseKey(const std::string& apiKey) override { calls.push_back("key " + apiKey); }
    void SetStoreType(StoreType) override { calls.push_back("store"); }
    void Connect() override { calls.push_back("connect"); }
    void SendEvent(const std::string& name) override { calls.push_back(name); }

    std::vector<std::string> calls;
};

class AnalyticsBridgeTest : public GameFlowTest {
protected:
    // The recorder goes in after the start, so events of the start itself are not in its list. The
    // device owns it, and the raw pointer stays good while no other service takes its place.
    void StartRecordedGame() {
        StartGame();
        auto owned = std::make_unique<AnalyticsRecorder>();
        analytics = owned.get();
        Device::Get().analytics = std::move(owned);
    }

    void Reload() {
        const Ref<GameManager> before = &Manager();
        Bus().OnReloadGame();
        // The old manager has to be gone before the new one is looked up. Until then Manager()
        // would find the old one, whose master system is already set, and the wait would end at
        // once.
        ASSERT_TRUE(RunUntil([&] { return !before && Manager().masterSystem; }));
    }

    Zentho::GameData::SaveData& Save() const { return Manager().gameData->saveData; }

    AnalyticsRecorder* analytics = nullptr;
};

TEST_F(AnalyticsBridgeTest, AnErrorLoggedAfterTwoReloadsIsReportedOnce) {
    StartRecordedGame();
    Reload();
    Reload();
    analytics->events.clear();

    // A bridge that stayed subscribed after its game ended would report too: two reloads would
    // then give three events for this one line.
    Log::Error("the bridge fell");
    ASSERT_EQ(analytics->events.size(), 1u);
    const auto& [name, parameters] = analytics->events[0];
    EXPECT_EQ(name, "Log");
    ASSERT_EQ(parameters.size(), 3u);
    EXPECT_THAT(parameters[0], Pair("condition", "the bridge fell"));
    EXPECT_EQ(parameters[1].first, "stackTrace");
    EXPECT_THAT(parameters[2], Pair("type", "Error"));
    TakeComplaints();
}

TEST_F(AnalyticsBridgeTest, OnlyErrorsAssertionsAndExceptionsOfTheLogAreReported) {
    StartRecordedGame();
    for (LogType type : {LogType::Log, LogType::Warning, LogType::Assert, LogType::Exception}) Log::Write(type, "x");
    TakeComplaints();
    ASSERT_EQ(analytics->events.size(), 2u);
    EXPECT_THAT(analytics->events[0].second.back(), Pair("type", "Assert"));
    EXPECT_THAT(analytics->events[1].second.back(), Pair("type", "Exception"));
}

TEST_F(AnalyticsBridgeTest, PlayEventsCarryTheSaveAsItIsWhenTheyAreRaised) {
    StartRecordedGame();
    Save().player.playTime = 75;
    Save().player.diedCount = 2;
    Bus().OnAnalytics_Event_PlayerDied();
    // The first event must still say 2 after this change, so the figures have to be taken when the
    // event is raised.
    Save().player.diedCount = 3;
    Bus().OnAnalytics_Event_PlayerDied();
    Bus().OnAnalytics_Event_QuestCleared("quest_bridge");
    Bus().OnAnalytics_Event_Upgraded("bag", 4);
    Bus().OnAnalytics_Event_HealthDied("oak");

    const auto& events = analytics->events;
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].first, "PlayerDied");
    EXPECT_THAT(events[0].second, ElementsAre(Pair("count", "2"), Pair("playTime", "75")));
    EXPECT_THAT(events[1].second, ElementsAre(Pair("count", "3"), Pair("playTime", "75")));
    EXPECT_EQ(events[2].first, "QuestCleared");
    EXPECT_THAT(events[2].second, ElementsAre(Pair("id", "quest_bridge"), Pair("playTime", "75")));
    EXPECT_EQ(events[3].first, "Upgraded");
    EXPECT_THAT(events[3].second, ElementsAre(Pair("id", "bag"), Pair("level", "4"), Pair("playTime", "75")));
    EXPECT_EQ(events[4].first, "ResObjDied");
    EXPECT_THAT(events[4].second, ElementsAre(Pair("id", "oak"), Pair("playTime", "75")));
}

TEST_F(AnalyticsBridgeTest, TheServicesStartWithTheirObjectsAndAttributionReconnectsOnResume) {
    Boot();
    auto ownedAnalytics = std::make_unique<AnalyticsRecorder>();
    auto ownedAttribution = std::make_unique<AttributionRecorder>();
    // Taken before the moves below, which leave both unique pointers empty.
    AnalyticsRecorder& started = *ownedAnalytics;
    AttributionRecorder& attribution = *ownedAttribution;
    Device::Get().analytics = std::move(ownedAnalytics);
    Device::Get().attribution = std::move(ownedAttribution);
    Spawn("[{name: Services, behaviours: [AnalyticsInitializer, AttributionBridge]}]");
    Step();
    EXPECT_THAT(started.initializations, ElementsAre(true));
    const std::string key = "key " + Kelvane::AttributionBridge::API_KEY;
    EXPECT_THAT(attribution.calls, ElementsAre(key, "store", "connect"));

    attribution.calls.clear();
    runtime->SetFocus(false);
    runtime->SetFocus(true);
    EXPECT_THAT(attribution.calls, ElementsAre(key, "connect")) << "pausing does nothing; resuming reconnects";

    attribution.calls.clear();
    Find<Kelvane::AttributionBridge>("Services").SendTestEvents();
    // The second event is due five seconds after the call: at 4.9 s there is one, at 5.1 s there
    // are two.
    RunFor(4.9);
    EXPECT_THAT(attribution.calls, ElementsAre("test_event"));
    RunFor(0.2);
    EXPECT_THAT(attribution.calls, ElementsAre("test_event", "test_event_delayed"));
}

TEST(AttributionKey, IsNeverWrittenToTheLog) {
    std::vector<std::string> lines;
    // The listener writes to a local vector, so it has to be removed before the test returns.
    const HandlerId hook = Log::Listeners().Add([&](const LogMessage& message) { lines.push_back(message.text); });
    AttributionService().UseKey("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
    Log::Listeners().Remove(hook);
    ASSERT_EQ(lines.size(), 1u);
    // Looking for the first six letters also catches a line that shows just the start of the key.
    EXPECT_EQ(lines[0].find("ABCDEF"), std::string::npos) << lines[0];
}

}  // namespace
}  // namespace Testing
