// The root of a tree of interface elements. A screen canvas lies over the view: its world positions are pixels from
// the bottom left, and its scaler turns canvas units into pixels. A world canvas stands in the scene like any object.
#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/renderer.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

struct CanvasBatch;

class Canvas : public Renderer {
public:
    enum class Space { Screen, World };
    /// Which side of the screen the reference size is held to. `Fit` holds whichever keeps all of the reference
    /// rectangle on the screen: the width on a portrait screen, the height on a landscape one.
    enum class Match { Width, Height, Fit };

    Canvas();
    ~Canvas() override;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void Collect(DrawQueue& queue) override;

    Space space = Space::Screen;
    /// Of a screen canvas: the screen it is designed for, in canvas units.
    Vec2 referenceSize{1080, 1920};
    Match match = Match::Fit;
    /// Of a world canvas, in canvas units.
    Vec2 size{100};

    /// Pixels per canvas unit of a screen canvas; 1 for a world canvas. Never 0.
    float ScaleFactor() const;
    /// Its own rectangle, in its own space.
    Rect RootRect() const;
    /// Follows the screen's size: places a screen canvas over the screen.
    void FitToScreen();
    /// Pixels that one canvas unit of this element covers, for rasterising at the size it is drawn.
    float PixelsPerUnit(const Transform& element) const;

    /// Enabled canvases, the topmost first: screen canvases by falling sort order, then world canvases; ties go to
    /// the one enabled later. The list is the canvas system's own and holds until the next call.
    static const std::vector<Canvas*>& TopmostFirst();

private:
    std::vector<std::unique_ptr<CanvasBatch>> batches;
};

}  // namespace Engine
