#pragma once

#include "engine/base/Global.h"
#include "engine/base/Owner.h"

// An object whose Init runs once it is fully constructed.
class NoneMonoScript : public engine::Owner {
public:
    virtual void Init() {}
};

// A manager that exists once, from its first use until the next reset. T needs a public default constructor.
template <class T>
class BSingleton : public NoneMonoScript {
public:
    BSingleton() = default;
    BSingleton(const BSingleton&) = delete;
    BSingleton& operator=(const BSingleton&) = delete;

    static T& I() {
        return engine::Global<T>([](NoneMonoScript& created) { created.Init(); });
    }

    static void Instantiation() { I(); }
};

// A manager that runs routines, timers or per-frame callbacks. Any owner can, so it needs no scene object to live on.
template <class T>
using BMonoSingleton = BSingleton<T>;
