#include "support/test_player.h"

#include "engine/device/device.h"
#include "engine/graphics/camera.h"
#include "engine/input/pointer.h"

namespace Testing {

void TestPlayer::Tap(Vec2 at) {
    Press(at);
    Release();
    test.Step();
}

void TestPlayer::Press(Vec2 at) {
    finger = at;
    Pointer::Get().Press(at);
    test.Step();
}

void TestPlayer::DragTo(Vec2 at) {
    finger = at;
    Pointer::Get().MoveTo(at);
    test.Step();
}

void TestPlayer::Release() {
    Pointer::Get().Release();
    test.Step();
}

void TestPlayer::Hold(double seconds) {
    test.RunFor(seconds);
}

// Steers every frame from where the walker is now, so that it curves back onto the target if it drifts.
bool TestPlayer::WalkTo(const Transform& walker, const Vec3& target, float near, double maxSeconds) {
    Press(Thumb());
    const bool arrived = Steer(Thumb(), walker, target, near, maxSeconds);
    Release();
    return arrived;
}

// Exactly where the finger came down the pad gives no direction, and the walker would keep the last one; a hair off
// that point, the way it went, is too short a push to walk, so the walker comes to rest.
bool TestPlayer::WalkHolding(const Transform& walker, const Vec3& target, float near, double maxSeconds) {
    const Vec2 from = finger;
    const bool arrived = Steer(from, walker, target, near, maxSeconds);
    DragTo(from);
    return arrived;
}

// A walker that is gone, as a hero is when a fall reloads the game, has not arrived.
bool TestPlayer::Steer(Vec2 from, const Transform& walker, const Vec3& target, float near, double maxSeconds) {
    const Ref<Transform> held = const_cast<Transform*>(&walker);
    for (double walked = 0; held && glm::distance(Flat(held->Position()), Flat(target)) > near;
         walked += EngineTest::FRAME) {
        if (walked > maxSeconds) return false;
        const Vec2 toward = Normalized(OnScreen(target) - OnScreen(held->Position()));
        DragTo(from + toward * DRAG_PIXELS);
    }
    return bool(held);
}

bool TestPlayer::WalkInto(const Transform& walker, const Vec3& target, double maxSeconds) {
    const Ref<Transform> held = const_cast<Transform*>(&walker);
    const Vec2 centre = Thumb();
    Press(centre);
    for (double walked = 0; held; walked += EngineTest::FRAME) {
        if (walked > maxSeconds) break;
        const Vec2 toward = Normalized(OnScreen(target) - OnScreen(held->Position()));
        DragTo(centre + toward * DRAG_PIXELS);
    }
    Release();
    return !held;
}

// Aims a little ahead round the circle, so that the walker keeps moving and the foe keeps turning after it.
bool TestPlayer::Circle(const Transform& walker, const Transform& foe, float distance,
                        const std::function<bool()>& done, double maxSeconds) {
    constexpr float LEAD_DEGREES = 35;
    const Ref<Transform> held = const_cast<Transform*>(&foe);
    const Ref<Transform> self = const_cast<Transform*>(&walker);
    Press(Thumb());
    for (double walked = 0; !done(); walked += EngineTest::FRAME) {
        if (walked > maxSeconds || !held || !self) break;
        Vec3 away = Flat(self->Position()) - Flat(held->Position());
        if (glm::length(away) < 0.01f) away = Vec3(1, 0, 0);
        const Vec3 ahead = AngleAxis(LEAD_DEGREES, UP) * Normalized(away);
        const Vec3 target = held->Position() + ahead * distance;
        DragTo(Thumb() + Normalized(OnScreen(target) - OnScreen(self->Position())) * DRAG_PIXELS);
    }
    Release();
    return done();
}

Vec2 TestPlayer::ScreenCentre() {
    return Device::Get().screenSize * 0.5f;
}

Vec2 TestPlayer::Thumb() {
    return Device::Get().screenSize * Vec2(0.5f, 0.25f);
}

Vec2 TestPlayer::OnScreen(const Vec3& world) {
    const Camera* camera = Camera::Main();
    if (!camera) throw std::runtime_error("the test player needs a main camera to look through");
    return Vec2(camera->WorldToScreenPoint(world));
}

}  // namespace Testing
