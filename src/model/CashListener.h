#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "contracts/GameEnums.h"
#include "core/BigNumber.h"

using CashChangeListener = std::function<void(CashType, const BigNumber&)>;

// Where a rolling amount is written: a pointer to anything with SetText, or nullptr. It must live as long as the owner
// of the binding does.
struct CashText {
    CashText(std::nullptr_t = nullptr) {}
    template <class Text>
    CashText(Text* field) {
        if (field) write = [field](const std::string& text) { field->SetText(text); };
    }

    std::function<void(const std::string&)> write;
};
