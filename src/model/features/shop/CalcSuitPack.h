#pragma once

#include "core/DateTime.h"

class CompSuitPack;
struct TableSuit;

// The short offer of a whole suit that follows winning a piece of it.
class CalcSuitPack {
public:
    void SetData(const CompSuitPack& comp);
    void Reset() { *this = {}; }

    void ActiveSuitPack(int id);
    void RemovSuitPack();
    void UpdatePerSecond();
    void OnTimeChange() { UpdatePerSecond(); }
    void OnSuitChange();

    bool IsActive() const { return suitId > 0; }
    DateTime GetEndTime() const;

    int suitId = 0;
    DateTime startTime;
    const TableSuit* cfg = nullptr;

private:
    void SaveAndAnnounce() const;
};
