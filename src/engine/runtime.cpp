/*
 * Sets up the process-wide state of a run, advances it frame by frame and takes it down again. The
 * constructor registers types before it loads the settings. A frame applies pending world changes,
 * reads the clock and input, then runs starts, fixed steps, updates, routines and the work that
 * follows them. Starts must come before the ticks, because the ticker passes over behaviours that
 * have not started.
 */
#include "engine/runtime.h"

#include "engine/animation/animation_step.h"
#include "engine/audio/voices.h"
#include "engine/content/content.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/device/preferences.h"
#include "engine/engine_types.h"
#include "engine/graphics/virtual_camera.h"
#include "engine/input/pointer.h"
#include "engine/input/touches.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/simulation.h"
#include "engine/scene/world.h"
#include "engine/settings.h"
#include "engine/ui/interface_input.h"
#include "engine/ui/layout.h"

namespace Engine {

Runtime::Runtime(const Options& options) {
    Random::Seed(options.seed);
    Preferences::Get().folder = options.saveFolder;

    Content& content = Content::Get();
    content.roots = options.contentRoots;
    RegisterEngineTypes(content.types);
    if (options.registerTypes) options.registerTypes(content.types);
    World::Get().buildScene = [&content](const std::string& name) { return content.BuildScene(name); };
    LoadSettings();
}

Runtime::~Runtime() {
    // This body runs before the teardown member is destroyed, so the callbacks of unloading
    // objects still find the process-wide state.
    World::Get().UnloadAllNow();
    Preferences::Get().WaitUntilWritten();
}

Runtime::Teardown::~Teardown() {
    EndProcessWideState();
}

void Runtime::RunFrame(double realSeconds) {
    World& world = World::Get();
    // What was asked for between two frames counts as asked for at the end of the last one.
    world.ApplyPendingChanges();
    NavMesh::Get().BakeIfScenesChanged();
    const int steps = ProcessWide<Clock>().BeginFrame(realSeconds);
    Pointer::Get().BeginFrame();
    Touches::Get().BeginFrame();
    DispatchPointerToInterface();

    world.ticker.RunStarts();

    PhysicsWorld& physics = PhysicsWorld::Get();
    // A frame can hold no step or several. Contacts are reported inside the loop because a report
    // covers just the last step: after the loop, two steps would yield the callbacks of the second
    // alone.
    for (int step = 0; step < steps; ++step) {
        world.ticker.RunFixedUpdates();
        physics.Simulate(Time::FixedDeltaTime());
        physics.ReportContacts();
    }

    world.ticker.RunUpdates();
    world.routines.AdvanceAll();
    // Then agents, animators with their clip events, aim constraints, particles, trails and layout, in that order.
    VirtualCamera::DriveMainCamera();
    NavMesh::Get().StepAgents(ProcessWide<Clock>().deltaTime);
    RunAnimationStep(Time::DeltaTime());
    RunInterfaceLayout();
    AudioVoices::Get().Advance(Time::UnscaledDeltaTime());

    world.ApplyPendingChanges();
    NavMesh::Get().BakeIfScenesChanged();
    Preferences::Get().ReportFailures();
}

void Runtime::SetFocus(bool focus) {
    if (std::exchange(hasFocus, focus) == focus) return;
    if (!focus) Pointer::Get().LoseFocus();
    if (!focus) Touches::Get().LoseFocus();
    const std::vector<Behaviour*> found = World::Get().FindBehaviours<Behaviour>();
    // Held as references, since a callback may destroy behaviours further down the list; those
    // then read as empty.
    for (const Ref<Behaviour>& behaviour : std::vector<Ref<Behaviour>>(found.begin(), found.end())) {
        if (behaviour && behaviour->IsActiveAndEnabled()) behaviour->OnApplicationFocus(focus);
        // Asked again, because the focus callback may have disabled or destroyed it.
        if (behaviour && behaviour->IsActiveAndEnabled()) behaviour->OnApplicationPause(!focus);
    }
}

}  // namespace Engine
