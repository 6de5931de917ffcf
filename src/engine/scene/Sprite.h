#pragma once

#include "engine/draw/Picture.h"
#include "engine/scene/Node.h"

namespace engine {

// A picture at its natural size: PixelsPerUnit logical pixels to a world unit.
class Sprite : public Node {
public:
    explicit Sprite(std::string name = {}, const Picture* picture = nullptr);

    // Logical pixels; zero without a picture.
    Vec2 PixelSize() const { return picture ? picture->size : Vec2{}; }

    const Picture* picture;
    Vec2 pivot{0.5f, 0.5f};  // the point of the picture that lies on the node's position; (0, 0) is bottom left
    bool flipX = false;      // unlike a negative scale, leaves the children as they are
    bool additive = false;

private:
    void Draw(DrawList& list) override;
};

}  // namespace engine
