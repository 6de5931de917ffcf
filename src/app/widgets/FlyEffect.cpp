/*
 * Puts independent labels on the GUI root, each with its own tween sequence that scatters it,
 * pauses, flies it to the target and then disposes of it.
 */
#include "app/widgets/FlyEffect.h"

#include <cmath>
#include <numbers>

#include "core/Util.h"
#include "engine/gui/Label.h"
#include "engine/gui/Packages.h"
#include "engine/gui/Root.h"

namespace {

engine::Vec2 RandomInUnitCircle() {
    const float angle = Util::RandomFloatSimple(0, 2 * std::numbers::pi_v<float>);
    // The square root spreads points evenly over the disc: a draw of 0.25 gives radius 0.5, which
    // encloses a quarter of the area.
    return engine::Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Util::RandomFloatSimple(0, 1));
}

// Between half and all of the given time: 0.8 gives 0.4 to 0.8, so the icons don't move in step.
float UpTo(float seconds) { return Util::RandomFloat(seconds / 2, seconds); }

}  // namespace

void FlyEffect::Play(const FlyEffetParam& param) {
    for (int i = 0; i < param.count; ++i) {
        auto* item = gui::Root::I().AddChild(gui::Create<gui::Label>("01_common", "flyComp"));
        item->SetIcon(param.url);
        item->SetPosition(param.fromPos);
        const engine::Vec2 scattered = param.fromPos + RandomInUnitCircle() * param.distance;
        engine::Sequence(item)
            .Append(item->TweenMove(scattered, UpTo(param.outTime)).SetEase(engine::Ease::OutQuad))
            .AppendInterval(param.midPauseTime)
            .Append(item->TweenMove(param.toPos, UpTo(param.flyTime)).SetEase(engine::Ease::InQuad))
            .OnComplete([item] { item->Dispose(); });
    }
}
