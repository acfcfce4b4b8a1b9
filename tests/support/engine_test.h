// The fixture of tests that need a running engine: a real runtime over temporary content and a temporary save folder.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/runtime.h"
#include "engine/scene/world.h"
#include "support/paths.h"

namespace Testing {

using namespace Engine;

/// A warning or error that the test does not take with `TakeComplaints` fails it.
class EngineTest : public testing::Test {
public:
    static constexpr double FRAME = 1.0 / 60;

    /// Adds a content file, such as "templates/crate.yaml". It hides a shipped file of the same name.
    void Write(const std::string& relativePath, const std::string& text);

    /// Starts the process; on a running one, that is a restart without a last save. `Spawn` and `Step` start it too.
    void Boot();
    void Shutdown();

    /// Adds objects, written as in a scene file, to the active scene, and returns the first.
    SceneObject& Spawn(const std::string& yaml);
    /// The object at a path such as "Player/Model", in any scene. Throws if there is none.
    SceneObject& Find(std::string_view path) const;
    /// The same, or null if there is none.
    SceneObject* TryFind(std::string_view path) const;
    template <class T>
    T& Find(std::string_view path) const {
        T* behaviour = Find(path).GetBehaviour<T>();
        if (!behaviour) throw std::runtime_error("no such behaviour on " + std::string(path));
        return *behaviour;
    }

    void Step(int frames = 1, double frameSeconds = FRAME);
    void RunFor(double seconds);
    /// Steps until the condition holds; false if it still does not after that many seconds.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double maxSeconds = 10);

    /// The faults that loading these objects reports; empty if there are none.
    std::string FaultsOf(const std::string& yaml);
    std::vector<std::string> TakeComplaints();

    std::filesystem::path SaveFolder() const { return folder.path / "save"; }

    /// Set before booting. The shipped content lies under the test's own files.
    bool usesShippedContent = false;
    std::uint64_t seed = 1;
    /// Runs after every frame that the test steps, such as a picture taken of it.
    std::function<void()> afterEachFrame;
    /// The processor time that the last frame stepped took on this thread, in seconds.
    double lastFrameCpuSeconds = 0;

    std::unique_ptr<Runtime> runtime;
    /// Every message logged, across restarts.
    std::vector<LogMessage> log;

    static double ThreadCpuSeconds();

protected:
    virtual void RegisterTypes(TypeRegistry&) {}
    void TearDown() override;

private:
    TemporaryFolder folder;
    std::vector<std::string> complaints;
};

MATCHER_P2(IsNear, expected, tolerance, "") {
    return glm::distance(arg, expected) <= tolerance;
}

}  // namespace Testing

namespace glm {

template <length_t LENGTH>
void PrintTo(const vec<LENGTH, float>& vector, std::ostream* out) {
    for (int i = 0; i < LENGTH; ++i) *out << (i == 0 ? "(" : ", ") << vector[i];
    *out << ")";
}

}  // namespace glm
