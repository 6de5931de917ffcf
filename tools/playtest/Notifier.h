#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace playtest {

// The desktop's notifier as a playtest has it: it shows nothing and remembers what it was asked to show. The desktop
// has no other program, so everything else the game starts comes back as missing, as it did before.
class Notifier {
public:
    static Notifier& I();

    // Makes it the device's launcher for this life of the game.
    void Install();

    // Each reminder shown since the last call, as "title: text", in the order shown.
    std::vector<std::string> TakeShown();

private:
    bool Launch(const std::vector<std::string>& arguments);

    std::mutex guard;
    std::vector<std::string> shown;
};

}  // namespace playtest
