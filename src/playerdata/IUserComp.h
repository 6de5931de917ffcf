#pragma once

#include <string>
#include <string_view>

#include "contracts/SaveRecords.h"
#include "playerdata/RecordLists.h"

// Whether the calendar has moved on since then. A clock that was set back starts no new day.
bool IsLaterDayThan(DateTime then);

// One area of the save. It holds data and leaves the rules to the model and the actions.
class IUserComp {
public:
    virtual ~IUserComp() = default;

    // Loads the component's own JSON text; an empty one gives the defaults. Throws JsonError, with nothing changed,
    // for a text that cannot be read.
    virtual void Parse(std::string_view data) = 0;
    // The state of a new player.
    virtual void SetDefaultData() = 0;
    virtual std::string ToJson() const = 0;

    // Runs once the model is built.
    virtual void FreshOnLogin() {}
    // Unlike after the other hooks, the component is not saved afterwards unless it marks itself dirty.
    virtual void UpdatePerSecond() {}
    virtual void OnRevive(int /*restartStage*/) {}
    virtual void OnDayChange() {}

    void SetDirty(bool state) { isDirty = state; }
    bool IsDirty() const { return isDirty; }

private:
    bool isDirty = false;
};

// Reads and writes the component T through its field list. A member missing from a stored text keeps the value that
// the field is declared with, which need not be what a new player starts with.
template <class T>
class UserComp : public IUserComp {
public:
    // Compiled once, in UserComp.cpp.
    void Parse(std::string_view data) final;
    void SetDefaultData() final;
    std::string ToJson() const final;

protected:
    // Sets what a new player starts with, where that is not the declared value.
    virtual void FillDefaults() {}
    // Brings a stored state up to date: older saves, a new day, a clock that was set back.
    virtual void AfterLoad() {}

private:
    T& Self() { return static_cast<T&>(*this); }
};
