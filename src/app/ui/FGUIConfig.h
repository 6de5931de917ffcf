#pragma once

#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "app/ui/UIType.h"
#include "contracts/UIId.h"
#include "engine/gui/Packages.h"
#include "engine/gui/Root.h"

class UIWindow;

struct FGUIWindowConfig {
    UIId id = UIId::None;
    UIType type = UIType::Pop;
    std::string packageName;
    std::string uiName;
    UIWindow* (*make)() = nullptr;
    // It shows a gain or a notice, and goes as every notice goes: see UIWindowBase::IsNotice.
    bool notice = false;
};

struct FGUICompConfig {
    std::string pkgName;
    std::string resName;
    std::type_index type;

    std::string Url() const { return gui::ItemUrl(pkgName, resName); }
};

// Ties classes to the items of the UI packages. Each feature adds its own rows; nothing is made until it is needed.
class FGUIConfig {
public:
    // The first row of an id wins.
    template <class T>
    static void AddWindow(UIId id, std::string packageName, std::string uiName, UIType type = UIType::Pop) {
        Add({id, type, std::move(packageName), std::move(uiName), []() -> UIWindow* { return gui::Make<T>(); }});
    }
    // A pop-up that shows a gain or a notice.
    template <class T>
    static void AddNotice(UIId id, std::string packageName, std::string uiName) {
        Add({id, UIType::Pop, std::move(packageName), std::move(uiName), []() -> UIWindow* { return gui::Make<T>(); },
             true});
    }
    // That item, and any that extends it, is made as a T wherever it appears.
    template <class T>
    static void AddComp(std::string packageName, std::string compName) {
        gui::BindClass<T>(gui::ItemUrl(packageName, compName));
        Add(FGUICompConfig{std::move(packageName), std::move(compName), typeid(T)});
    }

    // From the first row of T that matches; an empty name matches any. Null if there is none.
    template <class T>
    static T* Create(std::string_view packageName = {}, std::string_view compName = {}) {
        const FGUICompConfig* row = FindComp(typeid(T), packageName, compName);
        return row ? gui::Create<T>(row->Url()) : nullptr;
    }
    // Empty if T has no row.
    template <class T>
    static std::string GetCompUrl() {
        const FGUICompConfig* row = FindComp(typeid(T), {}, {});
        return row ? row->Url() : std::string();
    }

    static const std::vector<FGUIWindowConfig>& AllUIWindows();
    static const std::vector<FGUICompConfig>& AllUIComps();
    static const FGUIWindowConfig* FindWindow(UIId id);

private:
    static void Add(FGUIWindowConfig row);
    static void Add(FGUICompConfig row);
    static const FGUICompConfig* FindComp(std::type_index type, std::string_view packageName,
                                          std::string_view compName);
};

// Where a point of the battle scene is in the interface.
class FGUIExtends {
public:
    static engine::Vec2 WorldToLocal(engine::Vec2 pos, const gui::Widget* root);
    static engine::Vec2 WorldToGRootLocal(engine::Vec2 pos);
};
