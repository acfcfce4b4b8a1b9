#include "engine/core/log.h"

#include <cstdlib>

#include <execinfo.h>

#include "engine/core/process_wide.h"

namespace Engine {
namespace {

struct LogState {
    Callbacks<const LogMessage&> listeners;
};

std::string CaptureStackTrace() {
    constexpr int MAX_FRAMES = 16;
    void* frames[MAX_FRAMES];
    const int count = backtrace(frames, MAX_FRAMES);
    const std::unique_ptr<char*, void (*)(void*)> names(backtrace_symbols(frames, count), std::free);
    std::string trace;
    for (int i = 1; names && i < count; ++i) trace += fmt::format("{}\n", names.get()[i]);
    return trace;
}

}  // namespace

const char* ToString(LogType type) {
    constexpr const char* NAMES[] = {"Log", "Warning", "Error", "Assert", "Exception"};
    return NAMES[static_cast<int>(type)];
}

Callbacks<const LogMessage&>& Log::Listeners() {
    return ProcessWide<LogState>().listeners;
}

void Log::Write(LogType type, std::string text) {
    Listeners()({type, std::move(text), type >= LogType::Error ? CaptureStackTrace() : ""});
}

}  // namespace Engine
