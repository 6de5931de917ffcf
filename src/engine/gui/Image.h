#pragma once

#include "engine/gui/Widget.h"

namespace engine {
class Node;
}

namespace gui {

// A picture, which may be changed at any time and revealed in part.
class Image : public Widget {
public:
    // The direction in which the revealed part grows.
    enum class Reveal { Right, Left, Up, Down, Clockwise, Anticlockwise };

    // "ui://package/item" or a picture's path; empty for none.
    const std::string& Source() const { return source; }
    void SetSource(std::string_view path);

    // From 0 to 1; anything else is clamped.
    float FillAmount() const { return amount; }
    void SetFillAmount(float value) { amount = value > 0 ? std::min(value, 1.f) : 0; }

protected:
    bool SetAttribute(std::string_view key, const Value& value) override;
    Vec2 Measure(const Room& room) override;
    void Paint(DrawList& list) override;
    bool CatchesPress() const override;

private:
    enum class Fit { Contain, Cover, Stretch };

    Rect PictureArea() const;
    void PaintStraight(DrawList& list, Rect area) const;
    void PaintSector(DrawList& list, const Rect& area) const;

    std::string source;
    const engine::Picture* picture = nullptr;
    Fit fit = Fit::Contain;
    Reveal reveal = Reveal::Right;
    float amount = 1;
    bool additive = false, optional = false, hiddenAsEmpty = false;
};

// A rectangle of flat colour. Until it is given one it is an invisible area that takes presses.
class Graph : public Widget {
public:
    Graph() { color = engine::Transparent; }

protected:
    void Paint(DrawList& list) override;
    bool CatchesPress() const override { return true; }
};

// Marks the height from which a panel and those after it fill the screen to its foot, to save drawing what they hide.
class Occluder : public Widget {
protected:
    void Paint(DrawList& list) override;
};

// Shows a node of the scene inside the interface, with the node's origin at the holder's pivot.
class Holder : public Widget {
public:
    // Moves the node backstage, where it plays on unseen by the camera. The caller still recycles or destroys it.
    void SetContent(engine::Node* node);
    engine::Node* Content() const;
    // Pixels to a world unit: 100 is the natural size, and a negative x mirrors.
    void SetZoom(Vec2 value) { zoom = value; }

protected:
    bool SetAttribute(std::string_view key, const Value& value) override;
    void Paint(DrawList& list) override;

private:
    engine::Node* content = nullptr;
    engine::Lease contentLife;
    Vec2 zoom{engine::PixelsPerUnit, engine::PixelsPerUnit};
};

}  // namespace gui
