// How a widget finds its place and size. A change only marks the widget and its ancestors; the marked branches are
// arranged when someone next asks for a coordinate or the screen is drawn.

#include "engine/base/Global.h"
#include "engine/gui/Root.h"
#include "engine/gui/Widget.h"
#include "engine/gui/package/Value.h"

namespace gui {

// Goes on to the top even past ancestors already marked: such a one may have been measured since,
// and its remembered size can rest on this widget's.
void Widget::Invalidate() {
    ++invalidations;
    for (Widget* widget = this; widget; widget = widget->parent) {
        widget->needsLayout = true;
        widget->measured[0] = widget->measured[1] = std::nullopt;
    }
}

void Widget::EnsureLayout() const {
    // The layout is a cache of what the anchors say, so bringing it up to date changes nothing that a caller can see.
    // On the root, only the layer that holds the widget is brought up to date.
    auto* layer = const_cast<Widget*>(this);
    while (layer->parent && layer->parent->parent) layer = layer->parent;
    Widget* top = layer->parent ? layer->parent : layer;
    if (!top->needsLayout) return;
    // The root can bring one layer up to date by itself. A tree that is not on the root is laid
    // out whole, against the screen's size.
    if (Root* root = engine::ExistingGlobal<Root>(); top == root && layer != top) return root->EnsureLayoutOf(*layer);
    top->Float(engine::ScreenSize);
}

Vec2 Widget::Position() const {
    EnsureLayout();
    // With the corner at 10, a width of 40 and a pivot of 0.5, the position reads 30; Float takes
    // the same 20 off again.
    return pivotIsOrigin ? corner + pivot * size : corner;
}

Vec2 Widget::Size() const {
    EnsureLayout();
    return size;
}

void Widget::SetPosition(Vec2 to) {
    for (Axis axis : bothAxes) MoveAlong(axis, Along(to, axis));
}

void Widget::SetSize(Vec2 to) {
    for (Axis axis : bothAxes) ResizeAlong(axis, Along(to, axis));
}

void Widget::MoveAlong(Axis axis, float to) {
    Anchors& own = anchors[axis];
    const bool plain = own.start && !own.end;
    if (plain && *own.start == to) return;
    // Flying icons and damage numbers move in every frame, and nothing else depends on where they are.
    if (plain && parent && !parent->FitsContent(axis) && !parent->clips && own.length != Anchors::Length::Share) {
        // The corner takes the same step as the anchor, and nothing is marked: from 10 to 25 is 15
        // further. A Share is kept out of this because its length is the room that its start
        // leaves.
        Along(corner, axis) += to - *own.start;
        own.start = to;
        return;
    }
    // The two edges gave the length, so it is fixed at its present value before the end anchor
    // goes.
    if (own.Stretched()) ResizeAlong(axis, Along(Size(), axis));
    // A single anchor is enough to make a widget float, and the other axis would then fall back to
    // 0. Its present place is therefore pinned before `start` is set.
    if (!Floats() && parent) anchors[Across(axis)].start = Along(Position(), Across(axis));
    own.start = to;
    own.end = own.center = std::nullopt;
    Invalidate();
}

void Widget::ResizeAlong(Axis axis, float to) {
    Anchors& own = anchors[axis];
    to = std::max(to, 0.f);
    if (own.length == Anchors::Length::Fixed && own.amount == to && !own.Stretched()) return;
    if (own.Stretched()) own.end.reset();
    own.length = Anchors::Length::Fixed;
    own.amount = to;
    Invalidate();
}

void Widget::FillParent() {
    // Replaces the whole of Anchors, so a length, a minimum or a maximum set earlier is lost as
    // well.
    for (Anchors& own : anchors) own = {.start = 0, .end = 0};
    Invalidate();
}

void Widget::CenterInParent() {
    // Size is read while the edges still give it; once they are cleared, a stretched widget would
    // fall back on its other wishes for a length.
    if (anchors[Horizontal].Stretched() || anchors[Vertical].Stretched()) SetSize(Size());
    for (Anchors& own : anchors) {
        own.start = own.end = std::nullopt;
        own.center = 0;
    }
    Invalidate();
}

void Widget::SetPivot(Vec2 share, bool asOrigin) {
    if (asOrigin || pivotIsOrigin) Invalidate();
    pivot = share;
    pivotIsOrigin = asOrigin;
}

bool Widget::FitsContent(Axis axis) const {
    const Anchors& own = anchors[axis];
    // A Fraction or a Share counts too, since SizeIn measures it by its content when the room has
    // no exact length.
    return own.length != Anchors::Length::Fixed && !own.Stretched();
}

Vec2 Widget::Measure(const Room&) { return background ? background->size : Vec2(); }

// Settles each axis as exact or as a limit for Measure. An imposed length comes first, then a
// fixed one, then a part of an exact room; the rest is measured within the smallest limit.
Vec2 Widget::SizeIn(const Room& room, const Room& imposed) {
    Room own;
    for (Axis axis : bothAxes) {
        const Anchors& wish = anchors[axis];
        const float offered = Along(room.size, axis);
        float& length = Along(own.size, axis);
        own.exact[axis] = true;
        if (imposed.exact[axis]) {
            length = std::max(Along(imposed.size, axis), 0.f);
        } else if (wish.length == Anchors::Length::Fixed) {
            length = wish.amount;
        } else if (wish.length != Anchors::Length::Content && room.exact[axis]) {
            // Half of a room of 200 is 100, and a maximum of 80 makes it 80. A Share takes all
            // that it is offered; its amount is not read at this point.
            length = std::min(wish.length == Anchors::Length::Share ? offered : offered * wish.amount, wish.max);
        } else {
            own.exact[axis] = false;
            length = std::min({offered, Along(imposed.size, axis), wish.max});
        }
    }
    if (own.exact[Horizontal] && own.exact[Vertical]) return own.size;

    auto& known = measured[own.exact[Horizontal]];
    if (!known || known->room != own) known = {own, Measure(own)};
    Vec2 result = own.size;
    for (Axis axis : bothAxes) {
        if (own.exact[axis]) continue;
        // The minimum wins over the maximum: content of 30 with a minimum of 50 and a maximum of
        // 40 gives 50.
        Along(result, axis) = std::max(anchors[axis].min, std::min(Along(known->size, axis), anchors[axis].max));
    }
    return result;
}

void Widget::Float(Vec2 parentSize) {
    Room room = Room::Exactly(parentSize), imposed;
    for (Axis axis : bothAxes) {
        const Anchors& own = anchors[axis];
        float& left = Along(room.size, axis);
        // A Fraction is of the whole parent: 50% of 200 is 100 even with a start of 20. Edges of
        // 20 and 30 leave 150.
        if (own.length != Anchors::Length::Fraction || own.Stretched())
            left -= own.start.value_or(0) + own.end.value_or(0);
        if (own.Stretched()) {
            imposed.exact[axis] = true;
            Along(imposed.size, axis) = left;
        } else if (own.length == Anchors::Length::Content && (left <= 0 || pivotIsOrigin)) {
            left = unbounded;  // it hangs outside its parent on purpose
        }
    }

    const Vec2 newSize = SizeIn(room, imposed);
    Vec2 at;
    for (Axis axis : bothAxes) {
        const Anchors& own = anchors[axis];
        const float spare = Along(parentSize, axis) - Along(newSize, axis);
        const float origin = pivotIsOrigin && !own.Stretched() ? Along(pivot * newSize, axis) : 0;
        // In a parent of 200, a width of 50 leaves 150 to spare: a centre of 10 puts it at 85, an
        // end of 20 at 130, and a start of 100 with a pivot of 0.5 as origin at 75.
        Along(at, axis) = own.center              ? spare / 2 + *own.center
                          : own.end && !own.start ? spare - *own.end
                                                  : own.start.value_or(0) - origin;
    }
    Place(at, newSize);
}

void Widget::Place(Vec2 topLeft, Vec2 newSize) {
    const Vec2 from = std::exchange(corner, topLeft);
    if (from != topLeft) Relocated(from);
    if (parent && (from != topLeft || size != newSize)) parent->ChildPlaced();
    if (!needsLayout && size == newSize) return;
    size = newSize;
    // Cleared before Arrange, so that an Invalidate from inside it is not wiped out.
    needsLayout = false;
    ++Root::I().counters.arrangements;
    Arrange();
}

bool Widget::SetLayoutAttribute(std::string_view key, const Value& value) {
    const auto setLength = [&](Axis axis, std::string_view text) {
        Anchors& own = anchors[axis];
        // A length given after both edges undoes the end one, or the edges would still decide.
        if (own.Stretched()) own.end.reset();
        const Value figure = value.Part(text.substr(0, text.size() - 1));
        if (text == "auto") {
            own.length = Anchors::Length::Content;
        } else if (text.ends_with('*')) {
            own.length = Anchors::Length::Share;
            own.amount = text == "*" ? 1 : figure.Number();
        } else if (text.ends_with('%')) {
            own.length = Anchors::Length::Fraction;
            own.amount = figure.Number() / 100;
        } else {
            own.length = Anchors::Length::Fixed;
            own.amount = value.Part(text).Number();
        }
    };
    // An anchor that is not passed is cleared: "x" drops the end, while "left" and "right" each
    // keep the other, so that both together stretch the widget.
    const auto pin = [&](Axis axis, std::optional<float> start, std::optional<float> end, std::optional<float> center) {
        anchors[axis].start = start;
        anchors[axis].end = end;
        anchors[axis].center = center;
    };

    // Each pair names the same thing for the two axes.
    std::optional<Axis> axis;
    const auto is = [&](std::string_view horizontal, std::string_view vertical) {
        if (key == horizontal || key == vertical) axis = key == horizontal ? Horizontal : Vertical;
        return axis.has_value();
    };
    // clang-format off
    if (is("w", "h")) setLength(*axis, value.text);
    else if (is("x", "y")) pin(*axis, value.Number(), {}, {});
    else if (is("left", "top")) pin(*axis, value.Number(), anchors[*axis].end, {});
    else if (is("right", "bottom")) pin(*axis, anchors[*axis].start, value.Number(), {});
    else if (is("cx", "cy")) pin(*axis, {}, {}, value.Number());
    else if (is("minw", "minh")) anchors[*axis].min = value.Number();
    else if (is("maxw", "maxh")) anchors[*axis].max = value.Number();
    else if (key == "pad") padding = value.Edges();
    else if (key == "pos") for (Axis a : bothAxes) pin(a, Along(value.Pair(), a), {}, {});
    else if (key == "center") for (Axis a : bothAxes) pin(a, {}, {}, Along(value.Pair(), a));
    // clang-format on
    else if (key == "fill") {
        const Insets edges = value.Edges();
        for (Axis a : bothAxes) pin(a, Along(Leading(edges), a), Along(Trailing(edges), a), {});
    } else if (key == "size") {
        const auto lengths = Split(value.text, ',');
        setLength(Horizontal, lengths.front());
        setLength(Vertical, lengths.back());
    } else {
        return false;
    }
    Invalidate();
    return true;
}

}  // namespace gui
