// The preference store: texts by key, one file a key.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/process_wide.h"

namespace Engine {

/// Keys are names chosen by code, never by data. Files are written on a thread of their own, so no frame waits.
class Preferences {
public:
    static Preferences& Get() { return ProcessWide<Preferences>(); }
    ~Preferences();

    std::filesystem::path folder;

    std::optional<std::string> GetString(const std::string& key);
    void SetString(const std::string& key, std::string text);

    /// Starts writing what was set. A failed write is logged as an error and leaves the old file.
    void Flush();
    /// Returns once everything that was flushed is on disk, or has failed.
    void WaitUntilWritten();
    /// Logs the failures of finished writes. The runtime calls it every frame.
    void ReportFailures();

    /// Moves a key's file to a name that no earlier such copy has, and returns that path.
    std::optional<std::filesystem::path> SetAside(const std::string& key);

private:
    using Texts = std::map<std::string, std::string>;

    void WriteQueued();

    Texts known;
    Texts unflushed;

    // Shared with the writer.
    std::mutex mutex;
    std::condition_variable changed;
    Texts queued;
    std::vector<std::string> failures;
    bool isWriting = false;
    bool isClosing = false;
    std::thread writer;
};

}  // namespace Engine
