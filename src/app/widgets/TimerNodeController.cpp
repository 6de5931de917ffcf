/*
 * Counts down to an end time and writes the rest into an optional text. SetEndTime starts the
 * count, Update advances it, and RefreshWithEnd applies the chosen ending once when it reaches
 * zero.
 */
#include "app/widgets/TimerNodeController.h"

#include <cmath>

#include "app/ui/UICommonFunc.h"
#include "core/NumberFormatter.h"
#include "engine/gui/Text.h"

void TimerNodeController::SetEndTime(DateTime endTime) {
    _endTime = endTime;
    _isOver = false;
    if (TextNode) {
        TextNode->SetVisible(true);
        if (IsInfinitas()) TextNode->SetText(InfinitasString);
    }
    // Zero makes Update take this for a first pass and write at once, even if the whole second has
    // not changed.
    _leftTime = 0;
    Update();
}

void TimerNodeController::ResetTimer() {
    _isOver = true;
    _endTime = DateTime::MinValue();
    if (TextNode) TextNode->SetVisible(false);
}

void TimerNodeController::SetEndType(TimerNodeEndType endType, std::string endString) {
    _endType = endType;
    _endString = std::move(endString);
    // A timer that is already over, as a new one is, shows the new ending immediately.
    if (_isOver) RefreshWithEnd();
}

void TimerNodeController::Update() {
    if (_isOver || IsInfinitas()) return;
    const double before = std::exchange(_leftTime, std::max(0.0, (_endTime - DateTime::Now()).TotalSeconds()));
    _isOver = _leftTime == 0;
    if (_isOver) {
        RefreshWithEnd();
    } else if (before == 0 || std::floor(before) != std::floor(_leftTime)) {
        // Written only when the whole second changes: from 61.02 to 60.98 it is, from 60.98 to
        // 60.96 it is not.
        WriteTimeLeft();
    }
}

void TimerNodeController::WriteTimeLeft() {
    if (!TextNode) return;
    TextNode->SetText(NumberFormatter::ConvertTimeToString(_leftTime, TimeSuffix::d, TimeSuffix::s, TimeSuffixCount));
}

void TimerNodeController::RefreshWithEnd() {
    if (!TextNode) return;
    _leftTime = 0;
    switch (_endType) {
        case TimerNodeEndType::DoNothing: WriteTimeLeft(); break;
        case TimerNodeEndType::Hide: TextNode->SetVisible(false); break;
        case TimerNodeEndType::SetString:
            TextNode->SetVisible(true);
            TextNode->SetText(UICommonFunc::TextOf(_endString));
            break;
    }
}
