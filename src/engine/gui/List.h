#pragma once

#include <cstdint>
#include <map>
#include <set>

#include "engine/gui/ScrollPane.h"

namespace gui {

// A scroll pane of items that it pools and selects. A virtual list makes only those in view.
class List : public ScrollPane {
public:
    enum class Selection { Single, Multiple, None };
    using ItemKey = std::int64_t;

    List();
    ~List() override;

    // Makes it hold `count` default items, reusing those it has, and calls show(T& item, int index) for each.
    template <class T = Widget>
    void Fill(size_t count, auto show) {
        SetItemCount(static_cast<int>(count));
        for (int i = 0; i < static_cast<int>(count); ++i) {
            if (T* item = Checked<T>(ChildAt(i))) show(*item, i);
        }
    }

    // The pool. An empty url means the default item. An item that goes back ends its timers, tweens and transitions,
    // and keeps its listeners.
    template <class T = Widget>
    T* AddItemFromPool(std::string_view itemUrl = {}) {
        return Checked<T>(AddChild(TakeFromPool(itemUrl)));
    }
    // Not added yet: for AddChildAt.
    template <class T = Widget>
    T* GetFromPool(std::string_view itemUrl = {}) {
        return Checked<T>(TakeFromPool(itemUrl));
    }
    void RemoveChildToPool(Widget* item);
    // From `first` up to and including `last`; -1 is the end.
    void RemoveChildrenToPool(int first = 0, int last = -1);

    // show(T& item, int index) fills an item: all of them at SetItemCount, or in a virtual list as they come into view.
    template <class T = Widget>
    void SetItemRenderer(auto show) {
        renderer = [this, show](Widget* item, int index) {
            if (T* typed = Checked<T>(item)) show(*typed, index);
        };
    }
    // The url of each index's item, for lists of mixed items.
    void SetItemProvider(std::function<std::string(int index)> urlOf) { provider = std::move(urlOf); }
    // Items may differ in length. A looping list has no ends, and items of one length.
    void SetVirtual(bool looping = false);
    int ItemCount() const;
    void SetItemCount(int count);
    // Renders again the items that exist.
    void Refresh();
    // `count` new items come in before the item at `index`, and every item is rendered at its new index. When they
    // come in above what is in view, the view moves with the items it shows, so that none moves under the pointer;
    // the items in view keep their widgets, and a press on one goes on. A virtual grid or a looping list is only
    // filled anew.
    void InsertItems(int index, int count);

    // Who the item at an index shows, for a list whose rows change places or are refilled in another order: an item
    // that a move the player did not make has just brought under the pointer takes no press for a moment, and without
    // a key an item is known by its widget, or in a virtual list by its index. It is asked only of indices below the
    // item count.
    void SetItemKey(std::function<ItemKey(int index)> keyOf);
    // A press at `at` (on the screen) on that item or inside it counts: the item stood there before it last moved, or
    // it has stood still for a moment.
    bool TakesPressAt(const Widget& item, Vec2 at) const;

    // Null for an item of a virtual list that is out of view.
    template <class T = Widget>
    T* ItemAt(int index) const {
        return dynamic_cast<T*>(FindItem(index));
    }
    // Of an item or of anything inside one; -1 for a stranger.
    int IndexOf(const Widget* widget) const;
    int FirstIndexInView() const;
    void ScrollToItem(int index, bool animated = false, bool first = false);

    // Radio buttons among the items show a single selection, check buttons a multiple one. -1 is none.
    int SelectedIndex() const { return selected.empty() ? -1 : *selected.begin(); }
    std::vector<int> SelectedIndices() const { return {selected.begin(), selected.end()}; }
    void SetSelectedIndex(int index);
    void SetSelected(int index, bool value);
    void ClearSelection() { SetSelectedIndex(-1); }

    // The listener takes the item's index, or nothing. The selection has changed by then.
    void OnItemClick(auto* owner, auto callback) { itemClicked.Connect(owner, callback); }
    Signal<int> itemClicked;

protected:
    bool SetAttribute(std::string_view key, const Value& value) override;
    Vec2 Measure(const Room& room) override;
    void Arrange() override;
    void ChildMoved(int from, int to) override;
    void Relocated(Vec2 from) override;
    void ChildPlaced() override;
    void ViewChanged() override;
    void OnAddedToStage() override;
    void OnRemovedFromStage() override;
    void OnDispose() override;

private:
    friend class Builder;
    friend class Pointer;
    class Lines;
    class Watch;

    template <class T>
    T* Checked(Widget* item) const {
        T* typed = dynamic_cast<T*>(item);
        if (item && !typed) ReportWrongClass(*item);
        return typed;
    }
    void ReportWrongClass(const Widget& item) const;

    std::string UrlOf(int index) const;
    Widget* TakeFromPool(std::string_view itemUrl);
    Widget* FindItem(int index) const;
    void Click(int index);
    void Link(Controller& controller);
    void ShowSelection();
    ItemKey KeyOf(const Widget& item) const;

    // The virtual list. A slot is a place in the content; in a looping list many slots show the same index.
    int IndexInSlot(int slot) const;
    Room ItemRoom() const;
    void ResetLines(int count);
    void InsertLines(int index, int count);
    void UpdateSlots();
    void PlaceSlots();
    bool FillView();
    Widget* Occupy(int slot);
    void Render(Widget* item, int slot);

    std::string defaultItem;
    std::map<std::string, std::vector<Weak<Widget>>, std::less<>> pool;
    std::function<void(Widget*, int)> renderer;
    std::function<std::string(int)> provider;
    std::function<ItemKey(int)> keys;
    std::unique_ptr<Watch> watch;

    Selection selection = Selection::Single;
    std::set<int> selected;
    Controller* linked = nullptr;

    std::unique_ptr<Lines> lines;  // only in a virtual list
    std::map<int, Widget*> slots;
    Vec2 slotsView, slotsContent;  // the sizes for which the slots were filled
    int virtualCount = 0;
    bool updatingSlots = false;
};

}  // namespace gui
