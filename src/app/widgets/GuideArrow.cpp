#include "app/widgets/GuideArrow.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "app/ui/UIWindow.h"
#include "app/widgets/Clearance.h"
#include "app/widgets/PopFrame.h"
#include "app/widgets/SpineView.h"
#include "engine/gui/Button.h"
#include "engine/gui/Root.h"
#include "engine/gui/ScrollPane.h"
#include "engine/gui/TextInput.h"

namespace {

// Something the player presses for its own sake, as opposed to a panel, a list's backdrop or the battle.
bool IsControl(const gui::Widget* widget) {
    for (; widget; widget = widget->Parent()) {
        if (dynamic_cast<const gui::Button*>(widget) || dynamic_cast<const gui::TextInput*>(widget)) return true;
    }
    return false;
}

// How far the package's "action" lifts the picture off its tip, at full size.
constexpr float bounce = 30;
// The width of a window frame's border, which it stays inside of.
constexpr float frameRim = 12;
// It stands no smaller than this share of its asked size before it tries another side.
constexpr float leastShare = 0.6f;
// The places it tries on each side, best first: its size as a share of the asked one, and how far along the edge its
// tip lands, as a share of the edge's length from its middle.
constexpr std::pair<float, float> places[] = {
    {1, 0},          {1, -0.15f},          {1, 0.15f},          {1, -0.3f},          {1, 0.3f},
    {0.8f, 0},       {0.8f, -0.15f},       {0.8f, 0.15f},       {0.8f, -0.3f},       {0.8f, 0.3f},
    {leastShare, 0}, {leastShare, -0.15f}, {leastShare, 0.15f}, {leastShare, -0.3f}, {leastShare, 0.3f}};

// The side first asked for, then the opposite one, then the two across.
std::array<GuideArrowDir, 4> SidesFor(GuideArrowDir asked) {
    using enum GuideArrowDir;
    switch (asked) {
        case Down: return {Down, Up, Left, Right};
        case Up: return {Up, Down, Left, Right};
        case Left: return {Left, Right, Down, Up};
        case Right: break;
    }
    return {Right, Left, Down, Up};
}

// Where its tip lands on a box, pointing from that side: the middle of that edge, moved along it by a share of its
// length.
gui::Vec2 TipOn(const gui::Widget& aim, GuideArrowDir dir, float shift) {
    const gui::Vec2 size = aim.Size();
    const float x = size.x * (0.5f + shift), y = size.y * (0.5f + shift);
    switch (dir) {
        case GuideArrowDir::Left: return aim.LocalToRoot({size.x, y});
        case GuideArrowDir::Right: return aim.LocalToRoot({0, y});
        case GuideArrowDir::Up: return aim.LocalToRoot({x, size.y});
        case GuideArrowDir::Down: break;
    }
    return aim.LocalToRoot({x, 0});
}

// What an arrow of that size and zoom covers, its tip on `tip`, pointing from that side.
gui::Rect CoverAt(gui::Vec2 tip, GuideArrowDir dir, gui::Vec2 size, float zoom) {
    const float across = size.x * zoom, along = (size.y + bounce) * zoom;
    switch (dir) {
        case GuideArrowDir::Down: return {tip.x - across / 2, tip.y - along, across, along};
        case GuideArrowDir::Up: return {tip.x - across / 2, tip.y, across, along};
        case GuideArrowDir::Left: return {tip.x, tip.y - across / 2, along, across};
        case GuideArrowDir::Right: break;
    }
    return {tip.x - along, tip.y - across / 2, along, across};
}

// The largest zoom up to `zoom` at which it lies whole in `room`, or 0 where its tip is outside.
float ZoomThatFits(gui::Vec2 tip, GuideArrowDir dir, gui::Vec2 size, float zoom, const gui::Rect& room) {
    const gui::Rect whole = CoverAt(tip, dir, size, zoom);
    const bool vertical = dir == GuideArrowDir::Down || dir == GuideArrowDir::Up;
    const float along = vertical ? whole.height : whole.width;
    const float across = vertical ? whole.width : whole.height;
    const float lengthRoom = dir == GuideArrowDir::Down   ? tip.y - room.y
                             : dir == GuideArrowDir::Up   ? room.MaxY() - tip.y
                             : dir == GuideArrowDir::Left ? room.MaxX() - tip.x
                                                          : tip.x - room.x;
    const float middle = vertical ? tip.x : tip.y;
    const float low = vertical ? room.x : room.y, high = vertical ? room.MaxX() : room.MaxY();
    const float widthRoom = 2 * std::min(middle - low, high - middle);
    if (lengthRoom <= 0 || widthRoom <= 0) return 0;
    return std::min({zoom, zoom * lengthRoom / along, zoom * widthRoom / across});
}

}  // namespace

void GuideArrow::Show(GuideArrowType type, gui::Widget* positionTarget, gui::ScrollPane* scrollView,
                      GuideArrowDir dir) {
    arrowType = type;
    direction = dir;
    askedZoom = 1;
    aimComp = nullptr;
    keepClear.clear();
    Orient(dir, askedZoom);
    RefreshTarget(positionTarget, scrollView);
}

// These two only move it: whether it is seen stays for its manager to say.
void GuideArrow::SetZoom(float zoom) {
    askedZoom = zoom;
    UpdatePerFrame();
}

void GuideArrow::KeepClearOf(std::vector<gui::Widget*> neighbours) {
    keepClear.assign(neighbours.begin(), neighbours.end());
    UpdatePerFrame();
}

void GuideArrow::Orient(GuideArrowDir dir, float zoom) {
    shownDirection = dir;
    // The picture points down; turned a quarter clockwise it points left, anticlockwise right.
    SetRotation(dir == GuideArrowDir::Left ? 90 : dir == GuideArrowDir::Right ? -90 : 0);
    SetScale(zoom, dir == GuideArrowDir::Up ? -zoom : zoom);
}

gui::Rect GuideArrow::Footprint() const {
    const gui::Vec2 a = LocalToRoot({0, -bounce}), b = LocalToRoot({Width(), Height()});
    return gui::Rect::Between({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
}

gui::Rect GuideArrow::Room() const {
    gui::Rect room = engine::ScreenRect;
    UIWindow* window = UIWindow::Of(this);
    if (!window) return room;
    if (frameOf.Get() != window) {
        frameOf = window;
        const std::vector<PopFrame*> frames = window->FindAll<PopFrame>();
        frame = frames.empty() ? nullptr : frames.front();
    }
    gui::Component* pane = window->ContentPane();
    if (!frame || !pane) return room.Intersection(window->RootBounds());
    // Where the frame stands once its window has done growing in.
    const gui::Vec2 growing = pane->Scale();
    pane->SetScale(1);
    const gui::Rect panel = frame->RootBounds();
    pane->SetScale(growing);
    return room.Intersection(
        {panel.x + frameRim, panel.y + frameRim, panel.width - 2 * frameRim, panel.height - 2 * frameRim});
}

void GuideArrow::AimAt(gui::Widget* spot) {
    aimComp = spot;
    SetVisible(UpdatePerFrame());
}

void GuideArrow::RefreshTarget(gui::Widget* positionTarget, gui::ScrollPane* scrollView) {
    if (positionTarget != targetComp.Get()) {
        aimComp = nullptr;
        keepClear.clear();
    }
    targetComp = positionTarget;
    targetScroll = scrollView;
    // Where it covers no control, a press on it is meant for what it points at.
    PassPressesTo(positionTarget);
    SetVisible(UpdatePerFrame());
}

// A target of no size is nothing to point at.
bool GuideArrow::UpdatePerFrame() {
    if (!Parent() || !targetComp || !targetComp->IsShown() || targetComp->RootBounds().Empty()) return false;
    return RefreshArrowPosition();
}

// Of the places where it lies whole in its room at a fair size, the first that covers nothing the player must still
// read or press, or else the one that covers least. Each side of the target, in the order asked, is tried with its
// tip on the middle of the edge at the largest size that fits, then with its tip moved along the edge, then smaller.
// Where no side has that room, the side where it may stand largest, and where its tip is out of the room altogether,
// the asked side.
bool GuideArrow::RefreshArrowPosition() {
    gui::Widget* aim = aimComp ? aimComp.Get() : targetComp.Get();
    const gui::Rect room = Room();
    const gui::Vec2 whole = Size();
    Clearance clearance(*targetComp.Get(), *this);
    for (const auto& neighbour : keepClear) {
        if (neighbour) clearance.Add(*neighbour.Get());
    }
    const std::array<GuideArrowDir, 4> sides = SidesFor(direction);
    std::array<float, 4> fits{};
    GuideArrowDir side = direction, smallSide = direction;
    float zoom = askedZoom * leastShare, smallZoom = 0, along = 0, least = 0;
    for (size_t i = 0; i < sides.size(); ++i) {
        fits[i] = ZoomThatFits(TipOn(*aim, sides[i], 0), sides[i], whole, askedZoom, room);
        if (fits[i] > 0 && fits[i] < askedZoom * leastShare && fits[i] > smallZoom)
            std::tie(smallSide, smallZoom) = std::pair{sides[i], fits[i]};
    }
    bool fair = false;
    for (const auto& [share, shift] : places) {
        for (size_t i = 0; i < sides.size() && !(fair && least <= 0); ++i) {
            if (fits[i] < askedZoom * leastShare) continue;
            const float tried = std::min(fits[i], askedZoom * share);
            const gui::Vec2 at = TipOn(*aim, sides[i], shift);
            if (ZoomThatFits(at, sides[i], whole, tried, room) < tried * 0.999f) continue;
            const float covers = clearance.Covered(CoverAt(at, sides[i], whole, tried));
            if (!fair || covers < least)
                std::tie(side, zoom, along, least) = std::tuple{sides[i], tried, shift, covers};
            fair = true;
        }
        if (fair && least <= 0) break;
    }
    if (!fair && smallZoom > 0) std::tie(side, zoom, along) = std::tuple{smallSide, smallZoom, 0.f};
    Orient(side, zoom);
    const gui::Vec2 size = aim->Size();
    const gui::Vec2 tip = TipOn(*aim, side, along);
    SetPosition(Parent()->RootToLocal(tip));

    bool inView = tip.y <= engine::ScreenSize.y;
    if (targetScroll) {
        const float inList = targetScroll->RootToLocal(tip).y;
        inView &= inList + size.y >= 0 && inList <= targetScroll->Height();
    }
    return inView;
}

// A skill slot beneath an arrow that points at the tab below it is still pressed to cast the skill.
gui::Widget* GuideArrow::HitTest(gui::Vec2 local) {
    if (lookingBeneath) return nullptr;
    gui::Widget* hit = gui::Component::HitTest(local);
    if (!hit) return nullptr;
    lookingBeneath = true;
    const gui::Widget* beneath = gui::Root::I().WidgetAt(LocalToRoot(local));
    lookingBeneath = false;
    return IsControl(beneath) ? nullptr : hit;
}

void GuideArrow::Hide() { RefreshTarget(nullptr, nullptr); }

void GuideHand::ShowHand() {
    constexpr float outOfStep = 0.17f;
    fadeTween.Kill();
    SetAlpha(1);
    SetVisible(true);
    isShowing = true;
    float lead = 0;
    for (SpineView* finger : FindAll<SpineView>("hand")) {
        finger->Show(SpineRes, "click")->Advance(lead);
        lead += outOfStep;
    }
}

void GuideHand::Hide() {
    isShowing = false;
    fadeTween.Kill();
    fadeTween = TweenFade(0, 0.3f).OnComplete([this] {
        SetVisible(false);
        for (SpineView* finger : FindAll<SpineView>("hand")) finger->Clear();
    });
}
