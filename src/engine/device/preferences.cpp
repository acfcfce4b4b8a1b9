/*
 * Texts pass from `unflushed` to `queued` in `Flush`, and a single writer thread then puts them in
 * files through `ReplaceFile`. `known` and `unflushed` are used without a lock, so the public
 * methods belong to one thread, while `mutex` guards what the writer shares. Both sides wait on
 * `changed`, which is why it is notified with `notify_all`.
 */
#include "engine/device/preferences.h"

#include <fstream>
#include <sstream>
#include <utility>

#include "engine/core/log.h"
#include "engine/device/atomic_file.h"

namespace Engine {
namespace fs = std::filesystem;

Preferences::~Preferences() {
    if (!writer.joinable()) return;
    {
        const std::lock_guard lock(mutex);
        isClosing = true;
    }
    changed.notify_all();
    writer.join();
}

std::optional<std::string> Preferences::GetString(const std::string& key) {
    if (const auto found = known.find(key); found != known.end()) return found->second;
    std::ifstream file(folder / key, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return known[key] = std::move(text).str();
}

void Preferences::SetString(const std::string& key, std::string text) {
    known[key] = text;
    unflushed[key] = std::move(text);
}

void Preferences::Flush() {
    {
        const std::lock_guard lock(mutex);
        // This overwrites a text still waiting under the same key, so "1" and then "2" may reach
        // the disk as "2" alone.
        for (auto& [key, text] : unflushed) queued[key] = std::move(text);
    }
    unflushed.clear();
    if (!writer.joinable()) writer = std::thread(&Preferences::WriteQueued, this);
    changed.notify_all();
}

void Preferences::WaitUntilWritten() {
    {
        std::unique_lock lock(mutex);
        // The writer takes an entry out before writing it, so an empty queue alone does not mean
        // that its file is done.
        changed.wait(lock, [this] { return queued.empty() && !isWriting; });
    }
    ReportFailures();
}

void Preferences::ReportFailures() {
    std::unique_lock lock(mutex);
    const std::vector<std::string> finished = std::exchange(failures, {});
    lock.unlock();
    for (const std::string& failure : finished) Log::Error("Not saved: {}", failure);
}

std::optional<fs::path> Preferences::SetAside(const std::string& key) {
    // A pending write could otherwise put the file back after the move.
    WaitUntilWritten();
    known.erase(key);
    std::error_code error;
    fs::path aside;
    int number = 0;
    do {
        aside = folder / fmt::format("{}.unreadable-{}", key, ++number);
    } while (fs::exists(aside, error));
    fs::rename(folder / key, aside, error);
    return error ? std::nullopt : std::optional(aside);
}

void Preferences::WriteQueued() {
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return !queued.empty() || isClosing; });
        // Closing ends the loop only when the queue is empty, so flushed texts are still written.
        if (queued.empty()) return;
        const auto entry = queued.extract(queued.begin());
        isWriting = true;
        lock.unlock();
        const auto failure = ReplaceFile(folder / entry.key(), entry.mapped());
        lock.lock();
        if (failure) failures.push_back(*failure);
        isWriting = false;
        changed.notify_all();
    }
}

}  // namespace Engine
