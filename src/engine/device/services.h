// The outside services that the game reports to: analytics of a few play events, and install attribution. The
// versions shipped here write what they are given to the log as plain messages; nothing leaves the machine.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Engine {

/// String keys to string values, in the order in which they were added.
using AnalyticsParameters = std::vector<std::pair<std::string, std::string>>;

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    /// With `reportsMissingSettings`, says in the log that no account settings were given.
    virtual void Initialize(bool reportsMissingSettings);
    virtual void SendCustomEvent(const std::string& name, const AnalyticsParameters& parameters);
};

class AttributionService {
public:
    enum class StoreType { GooglePlay };

    virtual ~AttributionService() = default;

    /// Selects the account of an API key. The key is a secret of the build: nothing writes it anywhere.
    virtual void UseKey(const std::string& apiKey);
    virtual void SetStoreType(StoreType store);
    virtual void Connect();
    virtual void SendEvent(const std::string& name);
};

}  // namespace Engine
