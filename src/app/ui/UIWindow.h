#pragma once

#include <any>

#include "app/ui/UIWindowBase.h"
#include "contracts/UIParams.h"

// A window with an open parameter, an answer for whoever opened it, and parts that follow its life.
class UIWindow : public UIWindowBase {
public:
    // The window that holds the widget, if any.
    static UIWindow* Of(const gui::Widget* widget);

    std::any initParam;
    // What `callBack` is given once the window has hidden.
    std::any callBackData;
    UICallBack callBack;

protected:
    // The open parameter; null if there is none of that type.
    template <class T>
    const T* Param() const {
        return std::any_cast<T>(&initParam);
    }
    template <class T>
    T ParamOr(T fallback = {}) const {
        return Param<T>() ? *Param<T>() : fallback;
    }

    // From OnInit. Null, with an error, if there is no such child of that class.
    template <class T>
    T* RegisterComp(std::string_view path) {
        T* comp = Child<T>(path);
        if (comp) {
            _comps.push_back(comp);
            static_cast<IUICompBase*>(comp)->OnInit(this);
        }
        return comp;
    }

    // Plays a rewarded video in this window's name.
    void WatchVedio();
    virtual void OnVedioResult(bool /*success*/) {}

    void OnHide() final;
};
