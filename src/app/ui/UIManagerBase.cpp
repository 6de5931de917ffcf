#include "app/ui/UIManagerBase.h"

#include <algorithm>

#include "app/ui/FGUIConfig.h"
#include "contracts/UIEvent.h"
#include "engine/base/Log.h"

namespace {

template <class T>
T TakeFront(std::deque<T>& queue) {
    T front = std::move(queue.front());
    queue.pop_front();
    return front;
}

}  // namespace

int UIManagerBase::GetSortOrderByType(UIType type) {
    switch (type) {
        case UIType::Bg: return UISortOrderBg;
        case UIType::Base: return UISortOrderBase;
        case UIType::Normal: return UISortOrderNormal;
        case UIType::Pop: return UISortOrderPop;
        case UIType::Tip: return UISortOrderTip;
        case UIType::Click: return UISortOrderClick;
        case UIType::Top: break;
    }
    return UISortOrderTop;
}

UIWindow* UIManagerBase::GetUI(UIId id) {
    if (const auto made = _uiResMaps.find(id); made != _uiResMaps.end()) return made->second;
    const FGUIWindowConfig* row = FGUIConfig::FindWindow(id);
    if (!row) {
        engine::LogError("cant find ui {}", engine::EnumName(id));
        return nullptr;
    }
    gui::Component* content = gui::Create(row->packageName, row->uiName);
    if (!content) return nullptr;

    UIWindow* window = row->make();
    window->_uiId = id;
    window->_uiType = row->type;
    window->notice = row->notice;
    window->SetSortingOrder(GetSortOrderByType(row->type));
    window->SetContentPane(content);
    return _uiResMaps[id] = window;
}

UIWindow* UIManagerBase::FindShown(UIId id) const {
    const auto shown = std::ranges::find(_shownUIs, id, &UIWindow::uiId);
    return shown == _shownUIs.end() ? nullptr : *shown;
}

UIWindow* UIManagerBase::GetTopShownUI() const {
    const auto top = std::ranges::max_element(_shownUIs, {}, [](UIWindow* w) { return gui::Root::I().ChildIndex(w); });
    return top == _shownUIs.end() ? nullptr : *top;
}

// A press on a button beneath a window that is going, which opens that window again, is not lost, whether the window
// is playing its own way out or hiding: it opens again once it has gone. A request in the frame of the close itself,
// before the window has begun to go, is still dropped when the loop finds it hiding. A notice shows every gain it is
// asked for: those asked for while it is shown, going or not, wait their turns, one after another, each until the one
// before it has gone.
void UIManagerBase::ShowUI(UIId id, std::any data, UICallBack callback) {
    const UIWindow* shown = FindShown(id);
    const bool notice = shown && shown->IsNotice();
    const bool going =
        shown && (shown->IsClosing() || shown->Leaving()) && std::ranges::find(_closeWins, shown) == _closeWins.end();
    const bool afterHide = notice || going;
    if (notice) {
        std::erase_if(_readyWins, [id](const UIReadyWin& request) { return request.uiId == id && !request.afterHide; });
    } else {
        CancelShowUI(id);
    }
    _readyWins.push_back({id, std::move(data), std::move(callback), afterHide});
}

void UIManagerBase::CancelShowUI(UIId id) {
    std::erase_if(_readyWins, [id](const UIReadyWin& request) { return request.uiId == id; });
}

void UIManagerBase::HideUI(UIId id) {
    UIWindow* window = FindShown(id);
    if (!window) return;
    if (window->uiType() == UIType::Normal) {
        _currentNormalUi = nullptr;
        _uihistory.erase(std::ranges::find(_uihistory, window), _uihistory.end());
    }
    QueueClose(window);
}

void UIManagerBase::HideAllUIByType(UIType type) {
    for (UIWindow* window : _shownUIs) {
        if (window->uiType() == type) QueueClose(window);
    }
}

void UIManagerBase::HideAllUI() {
    if (_shownUIs.empty()) return;
    _currentNormalUi = nullptr;
    _uihistory.clear();
    _readyWins.clear();
    for (UIWindow* window : _shownUIs) QueueClose(window);
}

void UIManagerBase::QueueClose(UIWindow* window) {
    if (std::exchange(window->closing, true)) return;
    window->StartLeaving(false);
    // One made while it was already on its way out is for once it has gone.
    std::erase_if(_readyWins,
                  [window](const UIReadyWin& request) { return request.uiId == window->uiId() && !request.afterHide; });
    _closeWins.push_back(window);
}

void UIManagerBase::Loop(float dt) {
    for (size_t i = 0; i < _shownUIs.size(); ++i) _shownUIs[i]->BaseUpdate(dt);
    while (!_closeWins.empty()) TakeFront(_closeWins)->Hide();
    std::deque<UIReadyWin> afterHide;
    while (!_readyWins.empty()) {
        UIReadyWin request = TakeFront(_readyWins);
        if (request.afterHide && FindShown(request.uiId)) {
            afterHide.push_back(std::move(request));
        } else {
            ShowUIImmediatly(std::move(request));
        }
    }
    _readyWins = std::move(afterHide);
    presses.Opened();
}

void UIManagerBase::ShowUIImmediatly(UIReadyWin request) {
    UIWindow* window = GetUI(request.uiId);
    if (!window || window->IsShowing()) return;

    const UIType type = window->uiType();
    if (type == UIType::Base) HideAllUIByType(UIType::Base);
    if (type == UIType::Base || (type == UIType::Normal && _currentNormalUi)) {
        HideAllUIByType(UIType::Normal);
        HideAllUIByType(UIType::Pop);
    }
    _shownUIs.push_back(window);
    if (type == UIType::Normal) RefreshUIHistory(window);

    window->initParam = std::move(request.openParam);
    window->callBack = std::move(request.callback);
    window->Show();
    BEventMgr::I().dispatchEvent(UIEvent::WinOpen, request.uiId);
}

void UIManagerBase::RemoveUIId(UIId id) {
    UIWindow* gone = FindShown(id);
    if (std::erase(_shownUIs, gone) == 0) return;
    presses.Gone(*gone);
    BEventMgr::I().dispatchEvent(UIEvent::WinClose, id);
}

// The count falls when any pop-up closes, the lowest too; a new one must still come up over those that are left.
int UIManagerBase::PushPop(const UIWindowBase* window) {
    PopCount += UIWindowBase::PopOrderInterval;
    int order = UISortOrderPop + PopCount;
    for (const UIWindow* other : _shownUIs) {
        if (other != window && other->Stacks()) order = std::max(order, other->SortingOrder());
    }
    return order;
}

void UIManagerBase::RefreshUIHistory(UIWindow* window) {
    if (const auto earlier = std::ranges::find(_uihistory, window); earlier != _uihistory.end()) {
        _uihistory.erase(earlier + 1, _uihistory.end());
    } else {
        window->_preUiId = _currentNormalUi ? _currentNormalUi->uiId() : UIId::None;
        _uihistory.push_back(window);
    }
    _currentNormalUi = window;
}

void UIManagerBase::HistoryReturn() {
    if (std::ranges::find(_uihistory, _currentNormalUi) == _uihistory.end()) return _uihistory.clear();
    const UIId before = _currentNormalUi->_preUiId == UIId::None ? UIId::Main : _currentNormalUi->_preUiId;
    HideUI(_currentNormalUi->uiId());
    ShowUI(before, UIParam::FormatMainUIParam(before));
}

void UIManagerBase::ChangeLanguage() {
    gui::Root::I().Retranslate();
    for (UIWindow* window : _shownUIs) window->ChangeLanguage();
}
