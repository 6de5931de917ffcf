#pragma once

#include "app/ui/IUICompBase.h"
#include "app/widgets/LocalTitle.h"
#include "engine/gui/Label.h"

// The frame of a pop-up. Its close button closes the window it is in, registered or not.
class PopFrame : public UIComp<gui::Label> {
public:
    // For a title with arguments; it follows the language if the frame is registered with its window.
    template <class... Args>
    void SetLocalTitle(std::string_view languageKey, Args... args) {
        title = LocalTitle(languageKey, args...);
        OnLanguageChange();
    }
    void SetCloseBtnState(bool visible) { closeBtn->SetVisible(visible); }
    // Makes the frame unseen until its window shows it again.
    void PlayHideAni();

    void OnShown() override { OnLanguageChange(); }
    void OnHide() override { SetAlpha(1); }
    void OnLanguageChange() override;

    gui::Widget* closeBtn = nullptr;

protected:
    void OnConstruct() override;

private:
    void CloseWindow();

    LocalTitle title;
};
