#pragma once

#include <functional>
#include <string>

class BtnVideo;

// The day's free eggs, each for a video, with a wait between them.
class VideoEgg {
public:
    static constexpr int BoxId = 101;

    static bool Ready();
    // "00:59:12".
    static std::string TimeLeft();
    static void SetUpButton(BtnVideo& button, std::function<void()> onWatched);
    // Every frame: during the wait the button counts down, and its icon fills up.
    static void UpdateButton(BtnVideo& button);
};
