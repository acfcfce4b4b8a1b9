// Collects the texts that the engine log receives while a recorder lives, for tests that check a message.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace Testing {

class LogRecorder {
public:
    LogRecorder() {
        id = Engine::Log::Listeners().Add([this](const Engine::LogMessage& message) {
            texts.push_back(message.text);
            if (message.type != Engine::LogType::Log) faults.push_back(message.text);
        });
    }
    LogRecorder(const LogRecorder&) = delete;
    ~LogRecorder() { Engine::Log::Listeners().Remove(id); }

    /// What was logged since the last call.
    std::vector<std::string> Take() { return std::exchange(texts, {}); }
    /// The warnings, errors, assertions and exceptions among them.
    const std::vector<std::string>& Faults() const { return faults; }

private:
    Engine::HandlerId id = Engine::HandlerId::None;
    std::vector<std::string> texts;
    std::vector<std::string> faults;
};

}  // namespace Testing
