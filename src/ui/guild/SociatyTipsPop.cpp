/*
 * Shows a text with one or two buttons and reports the choice through a callback. Both buttons
 * only close the window; the answer goes out when hiding has ended, carrying a flag that OK alone
 * sets.
 */
#include "ui/guild/SociatyTipsPop.h"

#include "app/Screen.h"

using TipsParam = UIParam::SociatyTipsParam;

void SociatyTipsPop::Tell(std::string notice) {
    UIManager::I().ShowUI(UIId::SociatyTipsPop, TipsParam{.desc = std::move(notice)});
}

void SociatyTipsPop::Ask(std::string question, std::function<void()> onYes) {
    const auto answered = [onYes](const std::any& yes) {
        if (std::any_cast<bool>(yes)) onYes();
    };
    UIManager::I().ShowUI(UIId::SociatyTipsPop, TipsParam{2, std::move(question), answered});
}

void SociatyTipsPop::OnInit() {
    AddButtonEvent("btn_cancel", [this] { CloseSelf(); });
    AddButtonEvent("btn_ok", [this] {
        clickComfirm = true;
        CloseSelf();
    });
}

void SociatyTipsPop::OnShown() {
    const auto param = ParamOr<TipsParam>();
    // A yes to the last question must not answer this one.
    clickComfirm = false;
    GetController("btn_show")->SetIndex(param.btnnum > 1);
    Child<gui::Text>("txt_desc")->SetLiteral(param.desc);
}

void SociatyTipsPop::OnHideEnd() {
    if (const auto answer = ParamOr<TipsParam>().confirmCallBack) answer(clickComfirm);
}
