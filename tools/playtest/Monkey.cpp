/*
 * Plays the game at random, round after round, until the wanted number of events is done or an
 * error is logged. Each round starts from an emptied data folder, prepares a save and hands the
 * session to a fresh Monkey, which turns one weighted draw per event into input. Presses aim at
 * widgets found by walking the tree from the root, leaning towards the seldom pressed. The windows
 * seen are gathered over all rounds and reported at the end.
 */
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/gui/Gui.h"
#include "tools/playtest/GameCommands.h"
#include "tools/playtest/Neighbours.h"

namespace playtest {

namespace {

using engine::Vec2;

// Mostly presses whatever can be pressed, and now and then does anything else a player can do.
class Monkey {
public:
    Monkey(Session& session, uint64_t seed) : session(session), chance(seed) {}

    void Act() {
        // With a text field in focus, half the draws become typing, as Range leaves out its upper
        // bound. The rest fall between 0 and 9999, and each threshold below closes a share: the
        // first tap gets 5500 in 10000, a restart only the last 3.
        const int roll = gui::Root::I().FocusedInput() && chance.Range(0, 2) ? typing : chance.Range(0, 10000);
        if (roll < 5500) return session.Tap(Pressable());
        if (roll < 7300) return session.Tap(Anywhere());
        if (roll < 8000) return session.Drag(Anywhere(), Anywhere(), chance.Range(0.05, 0.3));
        if (roll < 8300) return session.Hold(Pressable(), chance.Range(0.1, 1.0));
        if (roll < 8700) return session.PressKey(engine::Key::Escape);
        if (roll < 8800) return session.PressKey(engine::Key(chance.Range(1, int(engine::Key::Z) + 1)));
        if (roll < 9000)
            return session.Type(
                OneOf<const char*>({"Bell Ringers", "塔の主", "[color=#f00]<br>&id=1%", "😀", "100001"}));
        if (roll < 9980) return session.Wait(chance.Range(0.1, 1.0));
        if (roll < 9997) return session.Away(OneOf({2.0, 70.0, 7200.0, 90000.0, 2e6}));
        session.Restart();
    }

private:
    // Must stay within the share that Act gives to Type, 8800 to 8999, or a focused field gets
    // some other action.
    static constexpr int typing = 8900;

    template <class T>
    T OneOf(std::initializer_list<T> choices) {
        return choices.begin()[chance.Range(0, int(choices.size()))];
    }

    Vec2 Anywhere() { return {chance.Range(0.f, engine::ScreenSize.x), chance.Range(0.f, engine::ScreenSize.y)}; }

    // The less often something has been pressed, the likelier it is next, which leads into the far corners of the game.
    Vec2 Pressable() {
        std::vector<gui::Widget*> targets;
        Collect(gui::Root::I(), targets);
        if (targets.empty()) return Anywhere();
        const auto draw = [&] { return targets[chance.Range(0, int(targets.size()))]; };
        gui::Widget* target = draw();
        // Up to eight challengers, of which only one pressed less often takes over: with counts 5,
        // 2, 2 the first 2 stays. A path not pressed yet counts as 0.
        for (int i = 0; i < 8; ++i) {
            if (gui::Widget* other = draw(); presses[other->Path()] < presses[target->Path()]) target = other;
        }
        ++presses[target->Path()];
        return target->RootBounds().Center();
    }

    static void Collect(gui::Widget& widget, std::vector<gui::Widget*>& targets) {
        if (!widget.IsShown() || !widget.Touchable()) return;
        if (!widget.clicked.Empty() || dynamic_cast<gui::Button*>(&widget)) {
            // The centre must hit the widget or something inside it, so a button covered there by
            // another window is no target.
            if (gui::Root::I().WidgetAt(widget.RootBounds().Center())->IsInside(&widget)) targets.push_back(&widget);
        }
        if (auto* component = dynamic_cast<gui::Component*>(&widget)) {
            for (gui::Widget* child : component->Children()) Collect(*child, targets);
        }
    }

    Session& session;
    engine::Random chance;
    // Keyed by path, so a count still holds when a window is built anew with other widget objects.
    std::map<std::string, int> presses;
};

// A monkey soon spends and sells all it has, so the events come in rounds, each on a game of its own: a new player's,
// then a veteran's without a guild, then a guildmaster's.
void Run(const Arguments& arguments) {
    const auto events = int64_t(arguments.Number("--events"));
    // 10000 events make three rounds of 3333 and a fourth of one event; 30000 make six of 5000.
    // The lower bound keeps rounds from being empty when there are fewer than 3 events.
    const int64_t roundLength = std::clamp<int64_t>(events / 3, 1, 5000);
    std::set<UIId> seen;
    int64_t done = 0;
    for (int round = 0; done < events && engine::LoggedErrors() == 0; ++round) {
        Arguments own = arguments;
        own.dataFolder /= "round";
        // Seeds lie 65536 apart: from 7, the third round gets 131079.
        own.seed += uint64_t(round) << 16;
        // The rounds share one folder, so it must be emptied before the Session starts on it.
        std::filesystem::remove_all(own.dataFolder);
        Session session(own);
        if (round % 3 != 0) BecomeVeteran(session, Gating::Off);
        if (round % 3 == 1) SettleAmongGuilds(session);
        if (round % 3 == 2) LeadAGuild(session);

        Monkey monkey(session, own.seed);
        for (const int64_t end = std::min(events, done + roundLength); done < end && engine::LoggedErrors() == 0;
             ++done) {
            monkey.Act();
            seen.merge(OpenWindows());
            // Drawing has faults of its own to find.
            if (done % 16 == 0) session.StepDrawn();
        }
    }

    std::string unseen;
    for (const auto& [name, id] : engine::EnumEntries<UIId>()) {
        if (id != UIId::None && !seen.contains(id)) unseen += fmt::format("{}{}", unseen.empty() ? "" : ",", name);
    }
    Report("events", done);
    Report("windows_seen", seen.size());
    Report("windows_unseen", unseen);
}

const Register<Verb> monkeyVerb({"monkey",
                                 "Presses, drags, types, leaves and restarts at random, early and late in the game",
                                 {{"--events", "How many", "10000", {}, Span{0, unbounded, true, true}}},
                                 Run});

}  // namespace

}  // namespace playtest
