/*
 * Checks the event bus, where dispatchEvent queues an event and Update delivers it. Listeners
 * write what they hear into one shared string, and Deliver runs a single Update and returns that
 * string, leaving it empty for the next round.
 */
#include "core/BEventMgr.h"

#include <gtest/gtest.h>

namespace {

struct Listener : engine::Owner {
    std::string& heard;
    std::string name;

    Listener(std::string& heard, std::string name) : heard(heard), name(std::move(name)) {}
    void Plain() { heard += name + " "; }
    void Text(const std::string& text) { heard += name + ":" + text + " "; }
    void OtherText(const std::string& text) const { heard += name + "=" + text + " "; }
    void Any(const std::any& data) { heard += data.has_value() ? "some " : "none "; }
};

class Events : public testing::Test {
protected:
    std::string Deliver() {
        bus.Update();
        return std::exchange(heard, "");
    }

    BEventMgr& bus = BEventMgr::I();
    // Declared before a and b, which keep a reference to it.
    std::string heard;
    Listener a{heard, "a"}, b{heard, "b"};
};

}  // namespace

TEST_F(Events, ArriveInOrderOnTheNextUpdate) {
    bus.dispatchEvent("x", "before anybody listened");
    bus.addEvent("x", &a, &Listener::Text);
    bus.addEvent("y", &a, [this](int) { bus.dispatchEvent("x", "echo"); });
    bus.dispatchEvent("x", "1");
    bus.dispatchEvent("y", 5);
    bus.dispatchEvent("x");
    bus.dispatchEvent("z");
    bus.addEvent("z", &b, &Listener::Any);
    EXPECT_EQ(heard, "");
    // The first x, sent with data before anybody listened, is lost, while z, sent without data,
    // still reaches b, who joined before Update. The echo was sent during delivery and waits for
    // the next round.
    EXPECT_EQ(Deliver(), "a:1 a: none ");
    EXPECT_EQ(Deliver(), "a:echo ");
}

TEST_F(Events, OwnersKeepTheirPlaceAndCallbacksAreHeldOnce) {
    bus.addEvent("x", &a, &Listener::Text);
    bus.addEvent("x", &b, &Listener::Plain);
    bus.addEvent("x", &a, &Listener::OtherText);
    bus.addEvent("x", &a, &Listener::Text);
    bus.addEvent("x", &a, &Listener::Plain);
    bus.dispatchEvent("x", std::string("t"));
    // Owners are served in the order they joined, but the callbacks of one owner newest first.
    // Adding Text again neither doubles nor moves it.
    EXPECT_EQ(Deliver(), "a a=t a:t b ");

    bus.removeEvent("x", &a, &Listener::OtherText);
    bus.dispatchEvent("x", "t");
    bus.removeEvent(&b);
    EXPECT_EQ(Deliver(), "a a:t ");
    EXPECT_THROW(bus.addEvent("", &a, &Listener::Plain), std::invalid_argument);
}

TEST_F(Events, ADestroyedOwnerHearsNothingEvenMidDelivery) {
    auto doomed = std::make_unique<Listener>(heard, "doomed");
    bus.addEvent("x", &a, [&] { doomed.reset(); });
    bus.addEvent("x", doomed.get(), &Listener::Plain);
    bus.addEvent("x", &b, &Listener::Plain);
    bus.dispatchEvent("x");
    EXPECT_EQ(Deliver(), "b ");
}

TEST_F(Events, LeavingDuringDeliveryIsAnErrorThatLosesNoOtherEvent) {
    bus.addEvent("x", &a, [this] { bus.removeEvent(&a); });
    bus.addEvent("y", &b, &Listener::Text);
    bus.dispatchEvent("x");
    bus.dispatchEvent("y", "stranded");
    EXPECT_THROW(bus.Update(), std::logic_error);
    // The first Update after the error delivers nothing; the stranded event comes with the one
    // after, ahead of the new one.
    EXPECT_EQ(Deliver(), "");
    bus.dispatchEvent("y", "new");
    EXPECT_EQ(Deliver(), "b:stranded b:new ");
}
