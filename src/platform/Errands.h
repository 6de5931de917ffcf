#pragma once

#include <deque>
#include <functional>
#include <future>

#include "engine/base/Owner.h"

namespace platform {

// Slow work done off the main thread, one piece at a time and in order. Each piece returns what is to be done with its
// result, which happens on the main thread on a later frame. Destruction finishes the work and drops the results.
class Errands : public engine::Owner {
public:
    using Report = std::function<void()>;

    Errands();
    ~Errands() override;

    void Run(std::function<Report()> work);

private:
    void Poll();

    std::deque<std::shared_future<Report>> pending;
};

}  // namespace platform
