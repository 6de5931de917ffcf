#pragma once

#include <string>

#include "core/DateTime.h"

namespace gui {
class Text;
}

enum class TimerNodeEndType { DoNothing, Hide, SetString };

// Counts down in a text. Its owner calls Update every frame. It counts without a text, too.
class TimerNodeController {
public:
    TimerNodeController() = default;
    // `endString` is the key of what SetString shows at the end.
    explicit TimerNodeController(gui::Text* node, TimerNodeEndType endType = TimerNodeEndType::DoNothing,
                                 std::string endString = {})
        : TextNode(node), _endType(endType), _endString(std::move(endString)) {}

    DateTime EndTime() const { return _endTime; }
    // Starts it. DateTime::MaxValue() is without end.
    void SetEndTime(DateTime endTime);
    // Stops it and hides the text.
    void ResetTimer();
    void SetEndType(TimerNodeEndType endType, std::string endString = {});
    void Update();

    bool IsOver() const { return _isOver; }
    bool IsInfinitas() const { return _endTime == DateTime::MaxValue(); }
    double LeftTime() const { return _leftTime; }

    gui::Text* TextNode = nullptr;
    std::string InfinitasString = "∞";
    int TimeSuffixCount = 2;

private:
    void WriteTimeLeft();
    void RefreshWithEnd();

    TimerNodeEndType _endType = TimerNodeEndType::DoNothing;
    std::string _endString;
    DateTime _endTime = DateTime::MinValue();
    double _leftTime = 0;
    bool _isOver = true;
};
