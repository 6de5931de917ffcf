#pragma once

#include <string_view>

#include "engine/gui/Packages.h"

// Keeps the overlay's damage numbers and drops for reuse. Their classes belong to the screens, which name them as T.
class UIFactory {
public:
    template <class T>
    static T* CreateDamage() {
        return Create<T>(Pool::Damage, "ui://04_game/DamageAnimate");
    }
    template <class T>
    static T* CreateDropIcon() {
        T* icon = Create<T>(Pool::DropIcon, "ui://04_game/DropIcon");
        icon->SetVisible(true);
        return icon;
    }

    // Takes it off its parent, and ends its tweens and timers.
    static void RecycleDamage(gui::Widget* damage) { Recycle(Pool::Damage, damage); }
    static void RecycleDropIcon(gui::Widget* icon) { Recycle(Pool::DropIcon, icon); }

    // Frees what is in the pools.
    static void Destory();

private:
    enum class Pool { Damage, DropIcon };

    template <class T>
    static T* Create(Pool pool, std::string_view url) {
        gui::Widget* pooled = Take(pool);
        return pooled ? static_cast<T*>(pooled) : gui::Create<T>(url);
    }
    static gui::Widget* Take(Pool pool);
    static void Recycle(Pool pool, gui::Widget* widget);
};
