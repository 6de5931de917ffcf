/*
 * Chains background tasks so that each waits for the one before it, and hands their reports back
 * one per update.
 */
#include "platform/Errands.h"

#include <utility>

#include "engine/base/WallClock.h"
#include "engine/frame/Frame.h"

namespace platform {

Errands::Errands() { engine::Frame::I().update.Connect(this, &Errands::Poll); }

Errands::~Errands() {
    // The last task waits for all the earlier ones, so waiting for it is enough.
    if (!pending.empty()) pending.back().wait();
}

void Errands::Run(std::function<Report()> work) {
    auto previous = pending.empty() ? std::shared_future<Report>() : pending.back();
    pending.push_back(
        std::async(std::launch::async, [previous = std::move(previous), work = std::move(work)]() mutable {
            // The exchange drops the earlier future once the wait is over, so finished results do
            // not pile up along the chain.
            if (previous.valid()) std::exchange(previous, {}).wait();
            return work();
        }));
}

void Errands::Poll() {
    if (pending.empty()) return;
    // A simulated run waits, so that it goes the same way every time.
    if (!engine::WallClock::I().IsSimulated() &&
        pending.front().wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    // Copied and popped before the call, so that a report may queue more work.
    const Report report = pending.front().get();
    pending.pop_front();
    if (report) report();
}

}  // namespace platform
