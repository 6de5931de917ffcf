/*
 * Draws pictures, flat rectangles and scene nodes as widgets. An Image loads its picture in
 * SetSource, and Measure and PictureArea derive its size and place from the picture's shape and
 * the fit. Paint then draws it whole, as a straight part or as a sector, depending on the fill
 * amount and the reveal direction. A Holder keeps a lease beside its node pointer and draws the
 * node only while the lease is valid.
 */
#include "engine/gui/Image.h"

#include "engine/draw/DrawList.h"
#include "engine/gui/package/Value.h"
#include "engine/scene/Scene.h"

namespace gui {

void Image::SetSource(std::string_view path) {
    if (source == path) return;
    source = path;
    picture = engine::LoadPicture(source);
    HideFor(hiddenAsEmpty, optional && source.empty());
    // A new picture can change the layout only if some side takes its size from the content.
    if (FitsContent(Horizontal) || FitsContent(Vertical)) Invalidate();
}

bool Image::SetAttribute(std::string_view key, const Value& value) {
    if (key == "src") {
        SetSource(value.PicturePath());
    } else if (key == "fit") {
        fit = value.OneOf<Fit>({"contain", "cover", "stretch"});
    } else if (key == "reveal") {
        reveal = value.OneOf<Reveal>({"right", "left", "up", "down", "clockwise", "anticlockwise"});
    } else if (key == "amount") {
        SetFillAmount(value.Number());
    } else if (key == "additive") {
        additive = value.Flag();
    } else if (key == "optional") {
        optional = value.Flag();
        // Repeated here because the attribute may come after "src", or without one, in which case
        // SetSource has not seen it.
        HideFor(hiddenAsEmpty, optional && source.empty());
    } else {
        return Widget::SetAttribute(key, value);
    }
    return true;
}

Vec2 Image::Measure(const Room& room) {
    if (!picture) return {};
    for (Axis axis : bothAxes) {
        const bool keepsShape = room.exact[axis] && !picture->slice && fit != Fit::Stretch;
        // The first axis with an exact size sets the scale for both: a 200x100 picture in a width
        // of exactly 50 measures 50x25.
        if (keepsShape) return picture->size * (Along(room.size, axis) / Along(picture->size, axis));
    }
    return picture->size;
}

bool Image::CatchesPress() const { return (picture && picture->slice) || Widget::CatchesPress(); }

Rect Image::PictureArea() const {
    // The padding keeps an icon off the rim of a tile; one that has its own tile covers the other instead.
    const Rect box = picture->framed ? Area() : Rect::Between(Leading(padding), size - Trailing(padding));
    if (picture->slice || fit == Fit::Stretch) return box;
    // The braces matter: this form of minmax returns values, while the one with two arguments
    // would return references to temporaries. A 50x50 picture in a 100x50 box has the ratios 2 and
    // 1, so Contain draws it at 50x50 and Cover at 100x100.
    const auto [least, most] = std::minmax({box.width / picture->size.x, box.height / picture->size.y});
    return Rect::Around(box.Center(), picture->size * (fit == Fit::Contain ? least : most));
}

void Image::Paint(DrawList& list) {
    if (!picture || amount <= 0) return;
    if (additive) list.SetAdditive(true);
    // Cover may reach beyond the widget, so the surplus is cut off.
    if (fit == Fit::Cover) list.Clip(Area());
    if (amount >= 1) return list.DrawSliced(*picture, PictureArea(), color);
    if (reveal == Reveal::Clockwise || reveal == Reveal::Anticlockwise) return PaintSector(list, PictureArea());
    PaintStraight(list, PictureArea());
}

void Image::PaintStraight(DrawList& list, Rect area) const {
    const Axis axis = reveal == Reveal::Right || reveal == Reveal::Left ? Horizontal : Vertical;
    // The share of the length that the fixed ends of a nine-slice picture take up. The drawn part
    // never gets shorter than that: with ends of 20 in total on a bar of 100, an amount of 0.05
    // still draws 20.
    const float ends = picture->slice ? Along(Total(*picture->slice), axis) / Along(area.Size(), axis) : 0;
    const float share = std::max(amount, std::min(ends, 1.f));
    Rect part{0, 0, 1, 1};
    (axis == Horizontal ? part.width : part.height) = share;
    // Growing to the left or upwards means that the part touches the far edge: at 0.25 on a width
    // of 200, Left covers 150 to 200.
    if (reveal == Reveal::Left) part.x = 1 - share;
    if (reveal == Reveal::Up) part.y = 1 - share;
    area = Rect::Between(area.Min() + part.Min() * area.Size(), area.Min() + part.Max() * area.Size());
    // A nine-slice picture is drawn shorter, which keeps a bar's round end; any other is cut off.
    picture->slice ? list.DrawSliced(*picture, area, color) : list.Draw(*picture, area, color, part);
}

void Image::PaintSector(DrawList& list, const Rect& area) const {
    const float turn = reveal == Reveal::Clockwise ? 1 : -1;
    std::vector<engine::Vertex> fan{{area.Center(), {0.5f, 0.5f}, color}};
    const auto addRim = [&](float degreesFromTop) {
        // Zero degrees points right and y points down, so -90 starts at the top.
        const Vec2 ray = engine::UnitVector(turn * degreesFromTop - 90);
        // Stretches the ray until its longer side is 0.5, which puts the point on the edge of the
        // unit square. Clockwise at 45 degrees this gives (1, 0), the top right corner.
        const Vec2 uv = Vec2{0.5f, 0.5f} + ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y)));
        fan.push_back({area.Min() + uv * area.Size(), uv, color});
    };
    addRim(0);
    // The fan needs a point at each corner it passes, or it would cut the corner off. An amount of
    // 0.5 adds those at 45 and 135 before the last point at 180.
    for (float cornerAngle = 45; cornerAngle < amount * 360; cornerAngle += 90) addRim(cornerAngle);
    addRim(amount * 360);
    list.DrawFan(*picture, fan);
}

void Graph::Paint(DrawList& list) { list.FillRect(Area(), color); }

void Occluder::Paint(DrawList& list) { list.OccludeBelow(0); }

void Holder::SetContent(engine::Node* node) {
    content = node;
    // The lease is replaced together with the pointer, so Content never checks one node by the
    // lease of another.
    contentLife = node ? node->Activity() : engine::Lease();
    if (node) node->SetParent(&engine::Scene::I().Backstage());
}

// A node that has gone back to its pool may be in use elsewhere by now.
engine::Node* Holder::Content() const { return contentLife.Valid() ? content : nullptr; }

bool Holder::SetAttribute(std::string_view key, const Value& value) {
    if (key != "zoom") return Widget::SetAttribute(key, value);
    zoom = value.Pair();
    return true;
}

void Holder::Paint(DrawList& list) {
    engine::Node* node = Content();
    if (!node) return;
    list.Transform(engine::Affine::From(Pivot() * size, 0, zoom));
    list.Tint(color);
    engine::Scene::I().DrawSubtree(*node, list);
}

}  // namespace gui
