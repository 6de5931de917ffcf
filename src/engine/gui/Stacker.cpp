/*
 * Measures the children of a component in the constructor and sets them out in `Place`. An overlay
 * sizes each child alone, a flow breaks them into lines, and any other kind shares out a single
 * line; what they take up is kept in `content`, from which `Extent` gives the size the owner
 * needs. `Place` reuses the sizes already found, so a stacker must be made anew once the room or
 * the children change. Floating children stay out of the lines and are placed last.
 */
#include "engine/gui/Stacker.h"

#include "engine/gui/Component.h"

namespace gui {

namespace {

using Kind = Stacking::Kind;

// Sums of fractions must not push a last item onto the next line.
constexpr float tolerance = 0.5f;

Vec2 Larger(Vec2 a, Vec2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }

Room Imposing(Axis axis, float length, bool exact) {
    Room room;
    Along(room.size, axis) = std::max(length, 0.f);
    room.exact[axis] = exact;
    return room;
}

}  // namespace

Stacker::Stacker(Component& owner, const Room& room, const Widget* only)
    : owner(owner), stacking(owner.stacking), main(stacking.Main()), cross(Across(main)), inner(room), only(only) {
    inner.size = Larger(room.size - Total(owner.padding), {});
    for (Widget* child : owner.children) {
        if (only && child != only) continue;
        if (!child->Floats() && (child->Displayed() || !stacking.collapse)) entries.push_back({child, {}});
    }
    switch (stacking.kind) {
        case Kind::Overlay: SizeOverlay(); break;
        case Kind::Flow: BreakLines(); break;
        default: SizeLine();
    }
}

// Floating children are measured against the owner's whole size, padding included, so only
// `content` has the padding added.
Vec2 Stacker::Extent() const { return Larger(content + Total(owner.padding), floatingExtent); }

void Stacker::SizeOverlay() {
    for (Entry& entry : entries) content = Larger(content, entry.size = entry.widget->SizeIn(inner));
    // With both lengths given, nothing the floating children need could change them.
    if (inner.exact[Horizontal] && inner.exact[Vertical]) return;
    for (Widget* child : owner.children) {
        if (child->Floats()) floatingExtent = Larger(floatingExtent, Reach(*child));
    }
}

// The least parent that holds an anchored child.
Vec2 Stacker::Reach(Widget& floating) const {
    Room room, imposed;
    for (Axis axis : bothAxes) {
        const auto& anchors = floating.anchors[axis];
        const float whole = Along(inner.size + Total(owner.padding), axis);
        Along(room.size, axis) = std::max(whole - anchors.start.value_or(0) - anchors.end.value_or(0), 0.f);
        room.exact[axis] = inner.exact[axis];
        imposed.exact[axis] = inner.exact[axis] && anchors.Stretched();
        if (imposed.exact[axis]) Along(imposed.size, axis) = Along(room.size, axis);
    }
    Vec2 reach = floating.SizeIn(room, imposed);
    for (Axis axis : bothAxes) {
        const auto& anchors = floating.anchors[axis];
        float& length = Along(reach, axis);
        // A child 100 wide and 20 from the start reaches 120, or 70 if the anchor places its pivot
        // of 0.5, since half of it then lies before that point. A stretched child adapts, so just
        // its margins count.
        if (floating.pivotIsOrigin && anchors.start) length *= 1 - Along(floating.pivot, axis);
        length = anchors.Stretched() ? 0 : length + anchors.start.value_or(0) + anchors.end.value_or(0);
    }
    return reach;
}

Vec2 Stacker::SizeInLine(Widget& widget) const {
    const auto& wish = widget.anchors[main];
    if (wish.length != Widget::Anchors::Length::Fraction || !inner.exact[main]) return widget.SizeIn(inner);
    // Two halves and the gap between them make the whole.
    const float gap = Along(stacking.gap, main);
    // With 210 of room and a gap of 10, a half is (210 + 10) * 0.5 - 10 = 100.
    return widget.SizeIn(inner, Imposing(main, (Along(inner.size, main) + gap) * wish.amount - gap, true));
}

void Stacker::SizeLine() {
    const auto shareOf = [&](const Entry& entry) {
        const auto& wish = entry.widget->anchors[main];
        return inner.exact[main] && wish.length == Widget::Anchors::Length::Share ? wish.amount : 0;
    };
    float shares = 0;
    for (Entry& entry : entries) {
        shares += shareOf(entry);
        if (shareOf(entry) == 0) entry.size = SizeInLine(*entry.widget);
    }
    // Entries with a share still have length 0 here, but their gaps count. In 300 with gaps of 10,
    // a child of 80 and shares of 1 and 3 leave 200, split into 50 and 150. If the others overfill
    // the line, `Imposing` turns the negative spare into 0.
    const float spare = Along(inner.size, main) - Along(LineOf(entries).size, main);
    if (spare < -tolerance) Squeeze(-spare);
    for (Entry& entry : entries) {
        if (shareOf(entry) == 0) continue;
        entry.size = entry.widget->SizeIn(inner, Imposing(main, spare * shareOf(entry) / shares, true));
    }
    lines = {LineOf(entries)};
    content = lines.front().size;
}

// Takes the excess from the texts and scroll panes, each in proportion to its length.
void Stacker::Squeeze(float excess) {
    const auto yields = [&](const Entry& entry) {
        return Along(entry.size, main) > 0 && entry.widget->FitsContent(main) && entry.widget->CanShrink(main);
    };
    float yielding = 0;
    // An excess of 30 over lengths of 200 and 100 leaves 180 and 90. If none can yield, `yielding`
    // is 0, but the next loop then skips every entry and does not divide by it.
    for (const Entry& entry : entries) yielding += yields(entry) ? Along(entry.size, main) : 0;
    for (Entry& entry : entries) {
        if (!yields(entry)) continue;
        entry.size =
            entry.widget->SizeIn(inner, Imposing(main, Along(entry.size, main) * (1 - excess / yielding), false));
    }
}

void Stacker::BreakLines() {
    size_t first = 0;
    float x = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        entries[i].size = SizeInLine(*entries[i].widget);
        // The first child of a line is never moved on, so one wider than the room gets a line to
        // itself. `x` already includes the gap: with 100 of room and a gap of 10, two widths of 45
        // just fit.
        if (i > first && x + entries[i].size.x > inner.size.x + tolerance) {
            lines.push_back(LineOf(std::span(entries).subspan(first, i - first)));
            first = i;
            x = 0;
        }
        x += entries[i].size.x + stacking.gap.x;
    }
    lines.push_back(LineOf(std::span(entries).subspan(first)));
    // Starting one gap short cancels the gap added before the first line. Without entries there is
    // still one empty line, so the height comes to 0.
    content.y = -stacking.gap.y;
    for (const Line& line : lines)
        content = {std::max(content.x, line.size.x), content.y + stacking.gap.y + line.size.y};
}

Stacker::Line Stacker::LineOf(std::span<const Entry> part) const {
    Line line{part, {}};
    for (const Entry& entry : part) {
        Along(line.size, main) += Along(entry.size, main) + (&entry == part.data() ? 0 : Along(stacking.gap, main));
        Along(line.size, cross) = std::max(Along(line.size, cross), Along(entry.size, cross));
    }
    return line;
}

void Stacker::Place() {
    Vec2 box = owner.size - Total(owner.padding), whole = owner.size;
    for (Axis axis : bothAxes) {
        if (inner.exact[axis]) continue;
        // Where the length was left open, as in a scroll pane, the content may exceed the owner:
        // 900 of content in 300 is aligned within 900, not pushed off past the start.
        Along(box, axis) = std::max(Along(box, axis), Along(content, axis));
        Along(whole, axis) = std::max(Along(whole, axis), Along(Extent(), axis));
    }
    const Vec2 align{stacking.Align(Horizontal), stacking.Align(Vertical)};
    const Vec2 origin = Leading(owner.padding);

    if (stacking.kind == Kind::Overlay) {
        for (const Entry& entry : entries) entry.widget->Place(origin + (box - entry.size) * align, entry.size);
    } else {
        // Spreading widens every line's gaps as much as the fullest line allows, so that a grid keeps its columns.
        float widening = stacking.spread ? unbounded : 0;
        for (const Line& line : lines) {
            if (line.entries.size() < 2) continue;
            // In a box of 300, three children taking 240 allow 30 a gap and two taking 170 allow
            // 130, so each gap grows by 30.
            const float spare = std::max(Along(box - line.size, main), 0.f);
            widening = std::min(widening, spare / static_cast<float>(line.entries.size() - 1));
        }
        if (widening == unbounded) widening = 0;

        const bool flows = stacking.kind == Kind::Flow;
        Vec2 at = origin + Vec2{0, flows ? (box.y - content.y) * align.y : 0};
        for (const Line& line : lines) {
            // Once the gaps take up the spare room, lines begin at the start instead of being
            // aligned.
            Along(at, main) = Along(origin, main) + (widening > 0 ? 0 : Along((box - line.size) * align, main));
            PlaceLine(line, at, flows ? line.size.y : Along(box, cross), Along(stacking.gap, main) + widening);
            at.y += line.size.y + stacking.gap.y;
        }
    }

    for (Widget* child : owner.children) {
        if (only && child != only) continue;
        if (child->Floats()) {
            child->Float(whole);
        } else if (stacking.collapse && !child->Displayed()) {
            // A collapsed child takes no room in the lines but is still given a size, at the
            // corner it already has.
            child->Place(child->corner, child->SizeIn(inner));
        }
    }
}

void Stacker::PlaceLine(const Line& line, Vec2 at, float thickness, float gap) const {
    for (const Entry& entry : line.entries) {
        Vec2 corner = at;
        Along(corner, cross) += (thickness - Along(entry.size, cross)) * stacking.Align(cross);
        entry.widget->Place(corner, entry.size);
        Along(at, main) += Along(entry.size, main) + gap;
    }
}

}  // namespace gui
