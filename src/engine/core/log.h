// The log. Messages go to the listeners and nowhere else: the application prints them, tests collect them.
#pragma once

#include <string>

#include <fmt/core.h>

#include "engine/core/callbacks.h"

namespace Engine {

enum class LogType { Log, Warning, Error, Assert, Exception };

const char* ToString(LogType type);

struct LogMessage {
    LogType type = LogType::Log;
    std::string text;
    std::string stackTrace;  ///< Empty for plain messages and warnings.
};

namespace Log {

Callbacks<const LogMessage&>& Listeners();

/// Main thread only.
void Write(LogType type, std::string text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Log, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log
}  // namespace Engine
