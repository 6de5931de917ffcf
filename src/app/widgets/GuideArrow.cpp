#include "app/widgets/GuideArrow.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "app/ui/UIWindow.h"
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

// Where its tip lands on a box, pointing from that side.
gui::Vec2 TipOn(const gui::Widget& aim, GuideArrowDir dir) {
    const gui::Vec2 size = aim.Size();
    switch (dir) {
        case GuideArrowDir::Left: return aim.LocalToRoot({size.x, size.y / 2});
        case GuideArrowDir::Right: return aim.LocalToRoot({0, size.y / 2});
        case GuideArrowDir::Up: return aim.LocalToRoot({size.x / 2, size.y});
        case GuideArrowDir::Down: break;
    }
    return aim.LocalToRoot({size.x / 2, 0});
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

bool GuideArrow::UpdatePerFrame() {
    if (!Parent() || !targetComp || !targetComp->IsShown()) return false;
    return RefreshArrowPosition();
}

// Of the sides where it lies whole in its room at a fair size, the first that covers none of the neighbours, or else
// the one that covers the fewest. Where no side has that room, the side where it may stand largest, and where its tip
// is out of the room altogether, the asked side.
bool GuideArrow::RefreshArrowPosition() {
    gui::Widget* aim = aimComp ? aimComp.Get() : targetComp.Get();
    const gui::Rect room = Room();
    const gui::Vec2 whole = Size();
    const auto covered = [&](const gui::Rect& cover) {
        return std::ranges::count_if(keepClear, [&](const engine::Weak<gui::Widget>& neighbour) {
            return neighbour && neighbour->IsShown() && neighbour->RootBounds().Overlaps(cover);
        });
    };
    GuideArrowDir side = direction, smallSide = direction;
    float zoom = askedZoom * leastShare, smallZoom = 0;
    bool fair = false;
    long fewest = 0;
    for (const GuideArrowDir dir : SidesFor(direction)) {
        const gui::Vec2 at = TipOn(*aim, dir);
        const float fits = ZoomThatFits(at, dir, whole, askedZoom, room);
        if (fits <= 0) continue;
        if (fits < askedZoom * leastShare) {
            if (fits > smallZoom) std::tie(smallSide, smallZoom) = std::pair{dir, fits};
            continue;
        }
        const long covers = covered(CoverAt(at, dir, whole, fits));
        if (!fair || covers < fewest) {
            std::tie(side, zoom, fewest) = std::tuple{dir, fits, covers};
            fair = true;
        }
        if (covers == 0) break;
    }
    if (!fair && smallZoom > 0) std::tie(side, zoom) = std::pair{smallSide, smallZoom};
    Orient(side, zoom);
    const gui::Vec2 size = aim->Size();
    const gui::Vec2 tip = TipOn(*aim, side);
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
