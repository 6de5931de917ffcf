/*
 * Draws one picture around the node's origin, placed by its pivot and mirrored on request.
 */
#include "engine/scene/Sprite.h"

#include "engine/draw/DrawList.h"

namespace engine {

Sprite::Sprite(std::string name, const Picture* picture) : Node(std::move(name)), picture(picture) { drawable = true; }

void Sprite::Draw(DrawList& list) {
    if (!picture) return;
    // A negative width mirrors about the pivot: width 2 with pivot.x 0.25 spans -0.5 to 1.5,
    // flipped 0.5 to -1.5.
    const Vec2 size = picture->size * Vec2{flipX ? -1.f : 1.f, 1} / PixelsPerUnit;
    if (additive) list.SetAdditive(true);
    list.Draw(*picture, {-pivot.x * size.x, (1 - pivot.y) * size.y, size.x, -size.y});
}

}  // namespace engine
