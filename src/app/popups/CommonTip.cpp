#include "app/popups/CommonTip.h"

#include <algorithm>
#include <optional>

#include "app/Screen.h"
#include "config/GameConfig.h"
#include "engine/gui/Button.h"
#include "engine/gui/List.h"
#include "engine/gui/Root.h"
#include "engine/gui/TextInput.h"

namespace {

// What a window that the player is using shows, without the shade behind it: its frame, title and buttons, where
// they stand at rest, as the window may still be popping out when the player presses a button in it.
std::optional<gui::Rect> InUse(const gui::Widget& widget) {
    if (!widget.IsShown()) return std::nullopt;
    const gui::Rect bounds = widget.RestingBounds();
    const bool wholeScreen = bounds.width >= engine::ScreenSize.x && bounds.height >= engine::ScreenSize.y;
    std::optional<gui::Rect> used;
    if (!wholeScreen && !bounds.Empty()) used = bounds;
    if (const auto* component = dynamic_cast<const gui::Component*>(&widget)) {
        for (int i = 0; i < component->ChildCount(); ++i) {
            const auto inner = InUse(*component->ChildAt(i));
            if (inner) used = used ? used->Union(*inner) : *inner;
        }
    }
    return used;
}

// The window on top that the player is pressing things in. The wait for the server covers nothing of its own.
std::optional<gui::Rect> TopWindowInUse() {
    const UIWindow* top = nullptr;
    int topIndex = -1;
    for (const UIWindow* window : UIManager::I().ShownUIs()) {
        const bool takesPresses = window->uiType() == UIType::Pop || window->uiType() == UIType::Normal;
        const int index = gui::Root::I().ChildIndex(window);
        if (takesPresses && window->uiId() != UIId::NetLoading && index > topIndex) top = window, topIndex = index;
    }
    return top ? InUse(*top) : std::nullopt;
}

// The row that holds the control the player has just pressed: the item of its list, or the control alone when that
// item is a whole section of a page rather than a row. A press on no control, such as one on the battle, has none.
std::optional<gui::Rect> PressedRow() {
    const float tallestRow = engine::ScreenSize.y / 5;
    gui::Root& root = gui::Root::I();
    const gui::Widget* control = nullptr;
    for (const gui::Widget* widget = root.WidgetAt(root.PointerPosition()); widget && widget != &root;
         widget = widget->Parent()) {
        if (!control && (dynamic_cast<const gui::Button*>(widget) || dynamic_cast<const gui::TextInput*>(widget)))
            control = widget;
        if (control && dynamic_cast<const gui::List*>(widget->Parent())) {
            if (widget->Height() <= tallestRow) return widget->RootBounds();
            break;
        }
    }
    if (!control) return std::nullopt;
    return control->RootBounds();
}

}  // namespace

void TipItem::playAction(const std::string& tip) {
    curTip = tip;
    Child<gui::Text>("txt_title")->SetText(tip);
    GetTransition("t1")->Play(this, &TipItem::RemoveFromParent);
}

void TipItemRight::PlayShowAni(const std::string& itemIcon, const std::string& tip, RewardType type) {
    SetIcon(itemIcon);
    SetTitle(tip);
    GetController("type")->SetIndex(type == RewardType::EquipCoin);
    GetTransition("show")->Play(this, [this] { GetTransition("hide")->Play(this, &TipItemRight::RemoveFromParent); });
}

// Each item that is still playing pushes the next one a step lower.
template <class Item>
Item* CommonTip::Place(std::vector<Item*>& pool, gui::Vec2 first, float step) {
    Show();
    SetTouchable(false);
    const auto playing = std::ranges::count_if(pool, &Item::OnStage);
    const auto free = std::ranges::find_if_not(pool, &Item::OnStage);
    Item* item = free != pool.end() ? *free : pool.emplace_back(FGUIConfig::Create<Item>());
    ContentPane()->AddChild(item)->SetPosition(first.x, first.y + step * static_cast<float>(playing));
    return item;
}

// Over a window, the toasts stand beneath its frame, or above it when there is no room below, so that they cover
// none of its fields and buttons; elsewhere they stand at their usual place below the gold, unless the row that the
// player has just pressed is there: then above that row, where they rise away from it, or else below it, clear of
// their rise.
std::pair<gui::Vec2, float> CommonTip::CentreSpot(float rows) const {
    const auto& config = GameConfig::I();
    const float step = config.TipShowHeight, half = step * 0.7f, gap = 8, x = engine::ScreenSize.x / 2;
    if (const auto window = TopWindowInUse()) {
        const float below = window->MaxY() + half + gap, above = window->y - half - gap;
        if (below + step * rows <= engine::ScreenSize.y) return {{x, below}, step};
        if (above - step * rows >= 0) return {{x, above}, -step};
    }
    const float usual = UIManager::I().GoldUIPosition.y + config.FirstTipInterval;
    const auto row = PressedRow();
    if (!row || usual + step * (rows - 1) + half < row->y || usual - half > row->MaxY()) return {{x, usual}, step};
    const float above = row->y - half - gap, below = row->MaxY() + half + gap + TipItem::Rise;
    if (above - step * (rows - 1) - half >= 0) return {{x, above}, -step};
    if (below + step * (rows - 1) + half <= engine::ScreenSize.y) return {{x, below}, step};
    return {{x, usual}, step};
}

void CommonTip::setTip(const std::string& tip, std::string_view kind) {
    // Asked again and again, as by a button pressed over and over, a tip is read once, and no copies climb over the
    // window.
    const auto same = std::ranges::find_if(itemList, [&](const TipItem* item) {
        return item->OnStage() && (item->curTip == tip || (!kind.empty() && item->kind == kind));
    });
    if (same != itemList.end()) return (*same)->playAction(tip);
    const auto playing = std::ranges::count_if(itemList, &TipItem::OnStage);
    const auto [first, step] = CentreSpot(static_cast<float>(playing + 1));
    TipItem* item = Place(itemList, first, step);
    item->kind = kind;
    item->playAction(tip);
}

void CommonTip::SetTipRight(const std::string& iconRes, const std::string& tip, RewardType type) {
    const gui::Vec2 first{engine::ScreenSize.x, engine::ScreenSize.y / 4};
    Place(itemRightList, first, GameConfig::I().TipRightHeight)->PlayShowAni(iconRes, tip, type);
}
