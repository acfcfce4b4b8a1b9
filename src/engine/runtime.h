// One run of the engine, from process start to process end. It needs no window, GPU or sound card.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace Engine {

class TypeRegistry;

/// At most one exists at a time. Destroying it ends all process-wide state, so that the next one starts afresh.
class Runtime {
public:
    struct Options {
        std::vector<std::filesystem::path> contentRoots;
        std::filesystem::path saveFolder;
        std::uint64_t seed = 0;
        /// Adds the game's types to the engine's.
        std::function<void(TypeRegistry&)> registerTypes;
    };

    /// Throws `ContentError` for faulty settings.
    explicit Runtime(const Options& options);
    Runtime(const Runtime&) = delete;
    ~Runtime();

    /// Everything of a frame except drawing. Throws `ContentError` if it loads a faulty scene.
    void RunFrame(double realSeconds);

    /// Tells every running behaviour, at once. Regaining focus also reports a resume.
    void SetFocus(bool focus);

private:
    /// Also runs when the constructor throws.
    struct Teardown {
        ~Teardown();
    } teardown;

    bool hasFocus = true;
};

}  // namespace Engine
