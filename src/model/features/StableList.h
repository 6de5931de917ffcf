#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

// An owning list whose elements never move, because windows keep pointers to them while the list grows.
// It reads as a std::vector<T*>.
template <class T>
class StableList {
public:
    template <class... Args>
    T& Add(Args&&... args) {
        owned.push_back(std::make_unique<T>(std::forward<Args>(args)...));
        return *view.emplace_back(owned.back().get());
    }

    void Remove(T* element) {
        std::erase(view, element);
        std::erase_if(owned, [element](const auto& held) { return held.get() == element; });
    }

    void Clear() {
        view.clear();
        owned.clear();
    }

    // The first element that passes the test (a callable or a member), or null.
    template <class Test>
    T* Find(Test test) const {
        const auto found = std::ranges::find_if(view, [&](const T* element) { return std::invoke(test, *element); });
        return found == view.end() ? nullptr : *found;
    }

    // The first element whose member has that value, or null.
    template <class Value>
    T* Find(Value T::*member, const Value& value) const {
        return Find([&](const T& element) { return element.*member == value; });
    }

    operator const std::vector<T*>&() const { return view; }
    T* operator[](size_t index) const { return view[index]; }
    auto begin() const { return view.begin(); }
    auto end() const { return view.end(); }
    size_t size() const { return view.size(); }
    bool empty() const { return view.empty(); }

private:
    std::vector<std::unique_ptr<T>> owned;
    std::vector<T*> view;
};
