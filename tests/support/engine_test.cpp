/*
 * Runs a real engine over the test's temporary content and drives it frame by frame on simulated
 * time. `Spawn` and `Step` boot the runtime on first use, and the waiting helpers go through
 * `Step`. The log listener sorts messages into the log and the complaints, and what is left of the
 * complaints at teardown fails the test.
 */
#include "support/engine_test.h"

#include <ctime>

#include "engine/content/object_builder.h"
#include "support/frame_figures.h"

namespace Testing {

void EngineTest::Write(const std::string& relativePath, const std::string& text) {
    WriteFile(folder.path / "content" / relativePath, text);
}

void EngineTest::Boot() {
    Shutdown();
    // Listens before the runtime is made, so that complaints raised while it starts are caught
    // too.
    Log::Listeners().Add([this](const LogMessage& message) {
        log.push_back(message);
        if (message.type != LogType::Log) complaints.push_back(message.text);
    });
    Runtime::Options options{{folder.path / "content"}, SaveFolder(), seed, [this](auto& t) { RegisterTypes(t); }};
    if (usesShippedContent) options.contentRoots.push_back(ShippedContent());
    runtime = std::make_unique<Runtime>(options);
}

void EngineTest::Shutdown() {
    runtime.reset();
}

SceneObject& EngineTest::Spawn(const std::string& yaml) {
    if (!runtime) Boot();
    SceneObject::List objects = BuildObjects(ParseYaml(yaml, "test"));
    // Faults throw here, before the world adopts anything, so a faulty scene leaves no objects
    // behind.
    Content::Get().ThrowIfFaulty();
    // Adoption moves the owning pointers, not the objects, so this reference outlives the list.
    SceneObject& first = *objects.at(0);
    for (auto& object : objects) World::Get().Adopt(std::move(object), nullptr);
    return first;
}

SceneObject& EngineTest::Find(std::string_view path) const {
    if (SceneObject* found = TryFind(path)) return *found;
    throw std::runtime_error("no object at " + std::string(path));
}

SceneObject* EngineTest::TryFind(std::string_view path) const {
    const std::string_view rootName = path.substr(0, path.find('/'));
    // For "Player/Model" the rest is "Model". For plain "Player" the start would be 7, past the
    // end, where `substr` throws; the minimum holds it at 6 and the rest is empty.
    const std::string_view rest = path.substr(std::min(path.size(), rootName.size() + 1));
    for (const auto& scene : World::Get().Scenes()) {
        for (const auto& root : scene->Roots()) {
            if (SceneObject* found = root->name == rootName ? root->Find(rest) : nullptr) return found;
        }
    }
    return nullptr;
}

double EngineTest::ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void EngineTest::Step(int frames, double frameSeconds) {
    if (!runtime) Boot();
    FrameFigures* figures = FrameFigures::Asked();
    for (int frame = 0; frame < frames; ++frame) {
        if (figures) figures->Begin();
        const double before = ThreadCpuSeconds();
        runtime->RunFrame(frameSeconds);
        lastFrameCpuSeconds = ThreadCpuSeconds() - before;
        if (figures) figures->End();
        // Runs after both measurements, so its cost counts in neither.
        if (afterEachFrame) afterEachFrame();
    }
}

void EngineTest::RunFor(double seconds) {
    // Rounds to whole frames, since a quotient a hair under 30 would otherwise be cut to 29.
    Step(static_cast<int>(std::lround(seconds / FRAME)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double maxSeconds) {
    // The condition is tested before the first step, so one that already holds costs no frame.
    for (double waited = 0; !condition(); waited += FRAME) {
        if (waited > maxSeconds) return false;
        Step();
    }
    return true;
}

std::string EngineTest::FaultsOf(const std::string& yaml) {
    try {
        Spawn(yaml);
    } catch (const ContentError& error) {
        return error.what();
    }
    return "";
}

std::vector<std::string> EngineTest::TakeComplaints() {
    return std::exchange(complaints, {});
}

void EngineTest::TearDown() {
    // Shuts down before the check, so that complaints logged on the way out count as well.
    Shutdown();
    if (const FrameFigures* figures = FrameFigures::Asked()) figures->Write();
    EXPECT_THAT(complaints, testing::IsEmpty());
}

}  // namespace Testing
