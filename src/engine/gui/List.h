#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <unordered_map>

#include "engine/gui/ScrollPane.h"

namespace gui {

// A scroll pane of items that it pools and selects. A virtual list makes only those in view.
class List : public ScrollPane {
public:
    enum class Selection { Single, Multiple, None };
    using ItemKey = std::int64_t;

    List();
    ~List() override;

    // What a row shows, as its data says: a member's id, a pack's, a line's. A list knows each row by it, so that a
    // row keeps its widget and its place on the screen however the rows around it come, go or change places.
    using Keys = std::function<ItemKey(int index)>;
    // Rows that are all alike, as the stars of a rank, are known by their place.
    static ItemKey ByIndex(int index) { return index; }
    // A row known by a name or a text key, as a line of a table of figures.
    static ItemKey Named(std::string_view name) { return static_cast<ItemKey>(std::hash<std::string_view>{}(name)); }
    // A key of rows of several kinds in one list: the kind, and the id among its kind.
    static constexpr ItemKey Kind(int kind, std::int64_t id) { return (static_cast<ItemKey>(kind) << 48) ^ id; }

    // Makes it hold `count` items, of the default item or the provider's, and calls show(T& item, int index) for
    // each. keyOf(index) says who each row shows; it is asked now, for every index. A row that shows someone it showed
    // before keeps its widget.
    template <class T = Widget>
    void Fill(size_t count, const Keys& keyOf, auto show) {
        const int rows = static_cast<int>(count);
        if (lines) {
            SetItemRenderer<T>(keyOf, show);
            return SetItemCount(rows);
        }
        std::vector<ItemKey> wanted(count);
        for (int i = 0; i < rows; ++i) wanted[static_cast<size_t>(i)] = keyOf(i);
        Order(wanted);
        for (int i = 0; i < rows && i < ChildCount(); ++i) {
            if (T* item = Checked<T>(ChildAt(i))) show(*item, i);
        }
    }

    // The pool. An empty url means the default item. An item that goes back ends its timers, tweens and transitions,
    // and keeps its listeners. An item taken out is known by `key` among the list's rows.
    template <class T = Widget>
    T* AddItemFromPool(ItemKey key, std::string_view itemUrl = {}) {
        return Checked<T>(AddChild(TakeFromPool(itemUrl, key)));
    }
    // Not added yet: for AddChildAt.
    template <class T = Widget>
    T* GetFromPool(ItemKey key, std::string_view itemUrl = {}) {
        return Checked<T>(TakeFromPool(itemUrl, key));
    }
    // The row now shows someone else, as a cell that was bound to other data.
    void SetItemKey(const Widget& item, ItemKey key);
    void RemoveChildToPool(Widget* item);
    // From `first` up to and including `last`; -1 is the end.
    void RemoveChildrenToPool(int first = 0, int last = -1);

    // show(T& item, int index) fills an item: all of them at SetItemCount, or in a virtual list as they come into view;
    // keyOf(index) says who the row at an index shows, and is asked whenever the list looks at its rows, only of
    // indices below the item count.
    template <class T = Widget>
    void SetItemRenderer(Keys keyOf, auto show) {
        keys = std::move(keyOf);
        renderer = [this, show](Widget* item, int index) {
            if (T* typed = Checked<T>(item)) show(*typed, index);
        };
        Changed();
    }
    // The url of each index's item, for lists of mixed items.
    void SetItemProvider(std::function<std::string(int index)> urlOf) { provider = std::move(urlOf); }
    // Items may differ in length. A looping list has no ends, and items of one length.
    void SetVirtual(bool looping = false);
    int ItemCount() const;
    // With a renderer, that many rows, known by the renderer's keys; without one, that many alike default items,
    // known by their place.
    void SetItemCount(int count);
    // Renders again the items that exist.
    void Refresh();
    // `count` new items come in before the item at `index`, and every item is rendered at its new index. When they
    // come in above what is in view, the view moves with the items it shows, so that none moves under the pointer;
    // the items in view keep their widgets, and a press on one goes on. A virtual grid or a looping list is only
    // filled anew.
    void InsertItems(int index, int count);

    // A list that follows its end, as the lines of a chat: while the reader is at the end, rows that come there bring
    // the view with them; a reader who has scrolled away to read stays where they are, and `cue`, if given, shows
    // that rows came until the reader is back at the end. A press on the cue takes the reader there.
    void FollowEnd(Widget* cue = nullptr);
    // Rows have come at the end since the reader left it.
    bool EndUnseen() const { return follow && follow->unseen; }

    // Rows that come before the view while the list keeps what the reader sees, as newcomers put on top of a list read
    // further down, are out of sight: a cue at the leading edge, the theme's `ListRowsAbove` (or `ListRowsBefore` in a
    // row), says that they came until the reader has them in view. A press on the cue takes the reader there.
    bool BeforeUnseen() const { return above && !above->unseen.empty(); }

    // Seconds after it has come to rest for which a row that a move the player did not make brought under the finger
    // takes no press there: the time a quick hand, already on its way to what it aimed at, takes to see that something
    // else stands there now.
    static constexpr double settling = 0.35;
    // A press at `at` (on the screen) on that item or inside it counts: the item stood there before it last moved, or
    // it has been at rest for a moment since (see Watch::Takes).
    bool TakesPressAt(const Widget& item, Vec2 at) const;
    // A change of its rows is being played for the player to see: rows glide, or fade in where others stood.
    bool Playing() const;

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
    // Where the view must start for no row to be cut by its leading edge, were it to start at `position`.
    float WholeFrom(float position) const;
    void ChildPlaced() override;
    void Paint(DrawList& list) override;
    Widget* HitTest(Vec2 local) override;
    void ViewChanged() override;
    void ScrolledByCode() override;
    void OnAddedToStage() override;
    void OnRemovedFromStage() override;
    void OnDispose() override;

private:
    friend class Builder;
    friend class ListProbe;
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
    Widget* TakeFromPool(std::string_view itemUrl, std::optional<ItemKey> key = {});
    // Puts the rows in the order of those keys, each that was there before in its widget.
    void Order(const std::vector<ItemKey>& wanted);
    // The rows, or who they show, have changed: the list keeps what is in view in its place.
    void Changed();
    Widget* FindItem(int index) const;
    void Click(int index);
    void Link(Controller& controller);
    void ShowSelection();
    ItemKey KeyOf(const Widget& item) const;

    // Following the end (ListFollow.cpp).
    struct Follow {
        Weak<Widget> cue;
        std::optional<ItemKey> last;  // the key of the last row, when the rows last changed
        bool pending = false, wasAtEnd = false, unseen = false;
    };
    std::optional<ItemKey> LastKey() const;
    // Before the rows change, and once they have (before the frame is drawn).
    void BeforeChange();
    void AfterChange();
    void ShowCue(bool shown);

    // Rows out of sight before the view (ListAbove.cpp).
    struct Above {
        Weak<Widget> cue;
        std::vector<ItemKey> unseen;  // newcomers before the view that the reader has not had in view since
    };
    // Rows that came in, and rows that went, since the rows were last kept: a row that went and came back is no
    // newcomer.
    void CameIn(ItemKey key);
    void WentOut(ItemKey key);
    // Once the rows are kept: newcomers that stand before the view now are out of sight.
    void KeptNewcomers();
    void CameBefore(const std::vector<ItemKey>& came);
    // The rows in view, as the watch saw them.
    void SawRows(const std::function<bool(ItemKey)>& inView);
    // The index of each row by its key.
    std::unordered_map<ItemKey, int> IndicesOfKeys() const;
    void PlaceCue();
    void ShowAboveCue();
    void GoToNewcomers();

    // The virtual list. A slot is a place in the content; in a looping list many slots show the same index.
    int IndexInSlot(int slot) const;
    Room ItemRoom() const;
    void ResetLines(int count);
    // Each widget goes to the slot of the row it showed, who the rows were `before` the keys changed, so that a row
    // keeps its widget, and whatever the window gave it beyond its data, when rows come, go or change places.
    void FollowKeys(const std::vector<ItemKey>& before);
    void InsertLines(int index, int count);
    // Notes who the `count` rows show, and says whether it is not who they showed before.
    bool LinesChanged(int count);
    void UpdateSlots();
    void PlaceSlots();
    bool FillView();
    Widget* Occupy(int slot);
    void Render(Widget* item, int slot);

    std::string defaultItem;
    std::map<std::string, std::vector<Weak<Widget>>, std::less<>> pool;
    std::function<void(Widget*, int)> renderer;
    std::function<std::string(int)> provider;
    Keys keys;
    std::unordered_map<const Widget*, ItemKey> rowKeys;  // of the rows of a plain list, as they were given
    std::unique_ptr<Watch> watch;
    std::unique_ptr<Follow> follow;  // only in a list that follows its end
    std::unique_ptr<Above> above;    // once rows have come before the view
    std::vector<ItemKey> newcomers, leavers;

    Selection selection = Selection::Single;
    std::set<int> selected;
    Controller* linked = nullptr;

    std::unique_ptr<Lines> lines;  // only in a virtual list
    std::map<int, Widget*> slots;
    Vec2 slotsView, slotsContent;  // the sizes for which the slots were filled
    int virtualCount = 0;
    std::uint64_t fills = 0;         // how often it has been told how many rows it has
    std::vector<ItemKey> linesKeys;  // who the rows showed when it was last filled, if it has keys
    bool updatingSlots = false;
    std::uint64_t changes = 0;  // how often its rows, or who they show, have changed
};

}  // namespace gui
