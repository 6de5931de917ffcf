#pragma once

#include "contracts/DebugType.h"
#include "ui/main/IMainUITabPage.h"

namespace gui {
class List;
}
class FriendNode;
class HeroNode;
class IRoleNodeChild;

// The role tab: the player's page and the party's under one header. It hears the model, and tells the page in view;
// the other catches up when its turn comes.
class RoleNode : public IMainUITabPage {
public:
    static constexpr int Tab_Player = 0, Tab_Hero = 1;

    MainUITabType PageType() const override { return MainUITabType::Role; }
    MainUIInnerPage InnerPageType() const override;

    void OnShow() override;
    void OnHide() override;
    void ShowUp(const JumpToShopInfo*) override;
    void HideDown() override;
    void OnHeroRevive() override;
    void HideGuideArrows() override;
    void OnLanguageChange() override;
    void OnTipEventChange(const UITipParam&) override { RefreshTips(); }

private:
    void OnConstruct() override;
    int CurSelected() const;
    IRoleNodeChild& GetCurrentNode() const;

    void ListenToResults();
    void ListenToGame();
    // Hands a successful result to `handler` if that page is in view.
    template <class Result, class Handler>
    void Route(std::string_view event, int tab, Handler handler);

    void OnTabChange();
    void OnFuncOpen(FuncType function);
    void OnDamageChange(int tab);
    void OnDebugSettingChange();

    void SetBtnLvTiele(int addLv);
    void SetAtkInfo();
    void RefreshFuncOpenStatus();
    void RefreshGuideArrow();
    void RefreshTips();

    gui::Controller* _roleCtr = nullptr;
    gui::List* _listType = nullptr;
    HeroNode* _heroNode = nullptr;
    FriendNode* _friendNode = nullptr;
};
