// Switches for the framework's diagnostic messages, one a topic, all on until something turns them off.
#pragma once

namespace Zentho {

struct DebugLogSettings {
    static inline bool IsDebugSDK = true;
    /// Lets the analytics service say at its start that it has no account settings.
    static inline bool IsDebugAnalytics = true;
    static inline bool IsDebugAttribution = true;
    static inline bool IsDebugSave = true;
    static inline bool IsDebugTemp = true;
};

}  // namespace Zentho
