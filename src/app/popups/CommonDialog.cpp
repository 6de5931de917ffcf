/*
 * Fills the dialog from its DialogParam and resets callBackData to false at each showing.
 */
#include "app/popups/CommonDialog.h"

#include "app/Screen.h"
#include "app/popups/DialogParam.h"

void CommonDialog::OnInit() {
    AddButtonEvent("btn_close", &CommonDialog::CloseSelf);
    AddButtonEvent("btn_ok", [this] {
        // Set before CloseSelf, so the answer is ready when the window closes.
        callBackData = true;
        CloseSelf();
    });
}

void CommonDialog::OnShown() {
    const auto dialog = ParamOr<DialogParam>();
    callBackData = false;
    Child<gui::Text>("txt_tips")->SetText(UICommonFunc::TextOf(dialog.content));
    GetController("type")->SetIndex(dialog.singleBtn);
}
