#include "app/popups/CommonTip.h"

#include <algorithm>

#include "app/Screen.h"
#include "config/GameConfig.h"

void TipItem::playAction(const std::string& tip) {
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

void CommonTip::setTip(const std::string& tip) {
    const auto& config = GameConfig::I();
    const gui::Vec2 first{engine::ScreenSize.x / 2, UIManager::I().GoldUIPosition.y + config.FirstTipInterval};
    Place(itemList, first, config.TipShowHeight)->playAction(tip);
}

void CommonTip::SetTipRight(const std::string& iconRes, const std::string& tip, RewardType type) {
    const gui::Vec2 first{engine::ScreenSize.x, engine::ScreenSize.y / 4};
    Place(itemRightList, first, GameConfig::I().TipRightHeight)->PlayShowAni(iconRes, tip, type);
}
