#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/ui/IUICompBase.h"
#include "app/ui/PressRule.h"
#include "app/ui/UIType.h"
#include "contracts/UIId.h"
#include "engine/gui/Window.h"

// A window as the manager sees it. It is made when first needed and lasts; its content is there before OnInit.
// What it listens to ends when it starts to hide, so it listens from OnShown.
class UIWindowBase : public Listening<gui::Window> {
public:
    static constexpr int PopOrderInterval = 3;

    UIId uiId() const { return _uiId; }
    UIType uiType() const { return _uiType; }
    const std::string& uiName() const { return name; }

    // The window goes at the manager's next pass. From now on what it shows takes no press (PressRule says where one
    // goes).
    virtual void CloseSelf();
    // For a window that goes when its time is up. A notice takes the first press that lands on any of it as it goes,
    // shade, hint and light included, the tap of a player who was about to close it, as the tap that closed it.
    void CloseByItself();
    bool IsClosing() const { return closing; }
    // Closing, or playing its own way out before it closes: none of what it shows works.
    bool IsGoing() const { return closing || leaving; }
    // A window that shows a gain or a notice, by its registration: PressRule gives it one closing tap. The unlock of a
    // function is the one notice that takes no tap at all: it comes in the middle of a fight, whose taps go on
    // reaching the battle beneath it.
    bool IsNotice() const { return notice; }
    // Whether the back key may close it. Only pop-ups are asked.
    virtual bool TouchBack() { return true; }
    // The back key on a window of the base layer: closes what the window holds open over itself, if anything. False
    // when nothing was open, so that the key does the window's own work.
    virtual bool CloseOpenPart() { return false; }

    // Captions from the package follow the language by themselves; this is for texts that the code has set.
    virtual void OnLanguageChange() {}
    // The device's clock has jumped.
    virtual void OnTimeChange() {}

protected:
    // Each showing: LoadExtraData, OnShown, the updates, OnHideEnd. No override needs to call its base.
    virtual void LoadExtraData() {}
    virtual void Update(float /*dt*/) {}
    virtual void UpdatePerSecond() {}
    // The next UpdatePerSecond comes a whole second from now.
    void RestartSeconds() { _timer = 0; }
    // In the tenth frame of each showing.
    virtual void UIAnimationEnd() {}
    virtual void OnHideEnd() {}

    // Whether a tap on a notice is meant for what it shows now (PressRule::TapIsMeant).
    bool TapIsMeant() const;
    // For a window whose pages come one after another, as each comes: the tap is then weighed against the page.
    void PageShown();
    // For a window that plays its own way out before it closes: it is going from now on, as after CloseSelf, and the
    // press that is acting now, if any, is the one that sent it away.
    void StartLeaving(bool byItself);
    bool Leaving() const { return leaving; }
    // Plays its way out, going from now on, and closes at the end of it. Going by itself, a tap taken as the one that
    // closed it quickens what is left of it and of the hide after it (PressRule::Hurry).
    void GoBy(gui::Transition* way, bool byItself);

    // Calls a method of this window, or a lambda, when that child is clicked.
    template <class Derived, class Method>
    gui::Widget* AddButtonEvent(std::string_view btnName, Method Derived::*method) {
        return AddButtonEvent(static_cast<Derived*>(this), btnName, method);
    }
    template <class Lambda>
    gui::Widget* AddButtonEvent(std::string_view btnName, Lambda lambda) {
        return AddButtonEvent(this, btnName, lambda);
    }

    void DoShowAnimation() override;
    void DoHideAnimation() final;
    // True if it has started an animation that ends in HideImmediately, of HideSeconds() played Pace() times as fast.
    virtual bool PlayHideAnimation() { return false; }
    virtual float HideSeconds() const { return 0; }
    float Pace() const { return pace; }
    void OnHide() override;
    gui::Widget* HitTest(gui::Vec2 local) override;
    // Whether, while it goes, a press on what it lays over the whole window reaches the screen beneath.
    virtual bool PassesPressesWhileGoing() const { return true; }

    std::vector<IUICompBase*> _comps;

private:
    friend class UIManagerBase;
    friend class PressRule;
    static constexpr int settlingFrames = 10;

    gui::Widget* AddButtonEvent(auto* owner, std::string_view btnName, auto callback) {
        gui::Widget* button = Child(btnName);
        if (button) button->OnClick(owner, callback);
        return button;
    }
    void BaseUpdate(float dt);
    void ChangeLanguage();
    bool Stacks() const;

    UIId _uiId = UIId::None;
    UIType _uiType = UIType::Pop;
    UIId _preUiId = UIId::None;
    float _timer = 0;
    int _delayFrame = settlingFrames;
    PressRule::Seen presses;
    bool notice = false;
    bool closing = false;
    bool leaving = false;
    bool byItself = false;
    // The way out that GoBy plays, and how much faster than their own what is left of its going plays.
    gui::Transition* wayOut = nullptr;
    float pace = 1;
};
