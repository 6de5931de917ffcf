#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/Format.h"
#include "playerdata/RecordLists.h"

using RecordLists::AddOnce;
using RecordLists::Contains;
using RecordLists::FindBy;

// Reading the short lists inside rows without ever stepping past their end.

// For price lists and the like, whose last entry repeats; zero for an empty list.
template <class Value>
Value AtOrLast(const std::vector<Value>& list, int index) {
    return list.empty() ? Value{} : list[std::clamp(index, 0, static_cast<int>(list.size()) - 1)];
}

template <class Value>
Value AtOr(const std::vector<Value>& list, size_t index, Value fallback = {}) {
    return index < list.size() ? list[index] : fallback;
}

inline int IntAt(const std::vector<std::string>& texts, size_t index, int fallback = 0) {
    return Strings::ParseInt(AtOr(texts, index)).value_or(fallback);
}

inline double DoubleAt(const std::vector<std::string>& texts, size_t index) {
    return Strings::ParseDouble(AtOr(texts, index)).value_or(0);
}
