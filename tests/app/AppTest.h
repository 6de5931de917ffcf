#pragma once

#include "app/AppScreens.h"
#include "app/Screen.h"
#include "engine/base/Log.h"
#include "engine/frame/Frame.h"
#include "engine/frame/FrameDriver.h"
#include "support/GameFixture.h"

// The window manager and the shared screens over the fixture's rules, with a pointer to work them.
class AppTest : public GameFixture, public engine::Owner {
protected:
    AppTest() {
        RegisterAppScreens();
        engine::Frame::I().update.Connect(this, [this](float dt) {
            engine::WallClock::I().Advance(dt);
            BEventMgr::I().Update();
            windows.UILoop(dt);
        });
    }

    static void Wait(float seconds) { engine::StepFrames(seconds); }
    static void Tap(engine::Vec2 at) {
        engine::Input::I().Post({engine::InputEvent::Type::PointerDown, at});
        engine::Input::I().Post({engine::InputEvent::Type::PointerUp, at});
        engine::StepFrame();
    }
    static void Tap(const gui::Widget* widget) { Tap(widget->RootBounds().Center()); }

    // Opens it, and lets any animation end.
    template <class T = UIWindow>
    T* Open(UIId id, std::any param = {}, UICallBack callback = {}) {
        windows.ShowUI(id, std::move(param), std::move(callback));
        Wait(0.4f);
        return windows.GetShownUI<T>(id);
    }

    UIManager& windows = UIManager::I();
};
