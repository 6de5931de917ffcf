#pragma once

#include <optional>
#include <string>

#include "app/ui/UIManagerBase.h"
#include "core/Singleton.h"
#include "online/services/SDKMgr.h"

// The window manager, with the back key and the shortcuts that every screen uses.
class UIManager : public BSingleton<UIManager>, public UIManagerBase {
public:
    void Init() override;
    void UILoop(float dt);

    // Texts, not keys.
    // A tip of a `kind` takes the place of the one of that kind still showing.
    void ShowTip(const std::string& tip, std::string_view kind = {});
    void ShowTipRight(const std::string& iconRes, const std::string& tip, RewardType type);
    // `content` is a text key. The handler gets a bool: true for OK.
    void ShowPop(std::string title, std::string content, bool singleBtn, UICallBack handler = {});
    // Covers a change of screen.
    void PlayShade();
    // Without a message the overlay gives up after a while.
    void ShowNetLoading(const std::string& msg = {});
    void HideNetLoading();

    // `pos` names the place for analytics. The tutorial's video, and any for a player without adverts, is free.
    void ShowVideo(VideoCallBack callback, const std::string& pos, bool isGuide = false);

    // The middle of the gold display, in root coordinates. The main window keeps it up to date; tips hang below it.
    engine::Vec2 GoldUIPosition{620, 52};

    // Also a gain that waits for the screen to be free.
    bool SuccessorDue(const UIWindowBase* going = nullptr) const override;

private:
    void OnTouchBack();
    void OnCloudPop(bool hideCloseBtn);

    float exitTimer = 0;
};
