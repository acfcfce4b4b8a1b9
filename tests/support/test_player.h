// A player for tests that touches the game only through the pointer, as a finger would, and looks at the world to
// decide where to put that finger. Each gesture runs the frames it takes.
#pragma once

#include <functional>

#include "support/engine_test.h"

namespace Testing {

class TestPlayer {
public:
    /// How far from where it came down the finger drags, in pixels: far enough for a full push of the pad.
    static constexpr float DRAG_PIXELS = 200;

    explicit TestPlayer(EngineTest& world) : test(world) {}

    /// Down, up on the next frame, and a frame for the release to be heard.
    void Tap(Vec2 at);
    /// Down at a point; the press is heard on the next frame.
    void Press(Vec2 at);
    /// Drags the pressed finger to a point over one frame.
    void DragTo(Vec2 at);
    void Release();
    /// Keeps the finger where it is for a while.
    void Hold(double seconds);

    /// Presses where a thumb rests, low on the screen, and drags toward the target as the main camera shows it, until
    /// the walker stands within `near` of it on the ground, then lifts the finger. False if it is not there in time.
    bool WalkTo(const Transform& walker, const Vec3& target, float near = 0.5f, double maxSeconds = 10);

    /// The same with the finger already down where it came down, and still down at the end, back on that point
    /// so that the walker comes to rest. False if it is not there in time.
    bool WalkHolding(const Transform& walker, const Vec3& target, float near = 0.5f, double maxSeconds = 10);
    /// Walks toward the target as `WalkTo` does until the walker is gone, as it goes when walking into a way to another
    /// map reloads the game, then lifts the finger. False if the walker is still there in time.
    bool WalkInto(const Transform& walker, const Vec3& target, double maxSeconds = 10);

    /// Presses and keeps walking round a foe at about `distance` from it, out of reach of a blow that lands closer and
    /// within the rope's, until `done` says so; then lifts the finger. False if it is not done in time.
    bool Circle(const Transform& walker, const Transform& foe, float distance, const std::function<bool()>& done,
                double maxSeconds);

    static Vec2 ScreenCentre();
    /// Where a thumb rests on a phone held upright: low on the screen and in the middle, clear of the hero.
    static Vec2 Thumb();
    /// Where the main camera shows a world point, in pixels from the bottom left.
    static Vec2 OnScreen(const Vec3& world);

private:
    /// Drags from the point toward the target every frame until the walker is near it; the finger stays down.
    bool Steer(Vec2 from, const Transform& walker, const Vec3& target, float near, double maxSeconds);

    EngineTest& test;
    Vec2 finger{0};
};

}  // namespace Testing
