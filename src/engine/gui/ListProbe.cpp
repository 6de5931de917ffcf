#include "engine/gui/ListProbe.h"

#include <algorithm>
#include <stdexcept>

namespace gui {

namespace {

using Rows = std::shared_ptr<const std::vector<ListProbe::Row>>;

// Who the rows of a changed list are, while the list is filled as the probe filled it; after a fill of the game's own,
// as when it only tells a list that renders its rows how many there are now, they are the game's rows again. A type
// of its own, so that the probe knows its own fill from the game's.
struct ProbeKeys {
    Rows rows;
    const std::uint64_t* fills;  // the list's, which holds these keys
    std::uint64_t probes;        // the fill that the probe made
    List::Keys game;
    bool Probed(int index) const { return *fills == probes && index >= 0 && index < std::ssize(*rows); }
    List::ItemKey operator()(int index) const {
        return Probed(index) ? (*rows)[static_cast<size_t>(index)].key : game(index);
    }
};

}  // namespace

ListProbe::ListProbe(List& list) : list(&list) { Note(); }

void ListProbe::Note() {
    if (!list) return;
    gameKeys = list->keys;
    gameRenderer = list->renderer;
    gameProvider = list->provider;
    keys.clear();
    urls.clear();
    rendered = gameKeys && gameRenderer;
    keyed = true;
    for (int i = 0; i < list->ItemCount(); ++i) {
        if (rendered) {
            keys.push_back(gameKeys(i));
            continue;
        }
        const Widget* row = list->ChildAt(i);
        keyed = keyed && list->rowKeys.contains(row);
        keys.push_back(list->KeyOf(*row));
        urls.emplace_back(row->Url());
    }
    changes = list->changes;
}

bool ListProbe::Scrolls() const { return list && list->CanShrink(list->ScrollAxis()); }

bool ListProbe::FilledByGame() const {
    if (!list) return false;
    // The game's own refresh of a list that renders its rows renders the probe's rows again, or as many of its own.
    if (installed && rendered) {
        const auto* probed = list->keys.target<ProbeKeys>();
        return !probed || list->fills != probed->probes;
    }
    return list->changes != changes;
}

void ListProbe::Reclaim() {
    if (!list || !list->keys.target<ProbeKeys>()) return;
    // The rows the game filled are its own already; only its ways of rendering them come back.
    list->keys = gameKeys;
    list->renderer = gameRenderer;
    list->provider = gameProvider;
}

void ListProbe::Fill(const std::vector<Row>& rows) {
    if (!list) return;
    if (FilledByGame()) {
        Reclaim();
        Note();
    }
    const auto shared = std::make_shared<const std::vector<Row>>(rows);
    const ProbeKeys probed{shared, &list->fills, list->fills + 1, gameKeys};
    const auto shows = [probed](int index) {
        return probed.Probed(index) ? (*probed.rows)[static_cast<size_t>(index)].shows : index;
    };
    std::function<std::string(int)> provider;
    if (rendered && gameProvider) provider = [game = gameProvider, shows](int index) { return game(shows(index)); };
    if (rendered) {
        list->keys = probed;
        list->renderer = [game = gameRenderer, shows](Widget* item, int index) { game(item, shows(index)); };
        list->provider = std::move(provider);
        list->Changed();
        list->SetItemCount(static_cast<int>(rows.size()));
    } else {
        std::vector<List::ItemKey> wanted;
        for (const Row& row : rows) wanted.push_back(row.key);
        for (const Row& row : rows) {
            if (std::ranges::find(keys, row.key) != keys.end()) continue;
            const bool stays =
                std::ranges::any_of(rows, [&](const Row& other) { return other.key == keys.at(row.shows); });
            Widget* widget = list->ChildAt(row.shows);
            if (stays || !widget) throw std::invalid_argument("a newcomer of a filled list shows a row that stays");
            rekeyed.emplace_back(widget, keys[static_cast<size_t>(row.shows)]);
            list->SetItemKey(*widget, row.key);
        }
        // Each row is of the item of the row whose data it shows, as the game made it.
        list->provider = [this, shared](int index) { return urls.at(static_cast<size_t>((*shared)[index].shows)); };
        list->Order(wanted);
        list->provider = gameProvider;
    }
    installed = true;
    changes = list->changes;
}

void ListProbe::Restore() {
    if (!list) return;
    if (FilledByGame()) {
        Reclaim();
        installed = false;
        rekeyed.clear();
        return Note();
    }
    if (rendered) {
        list->keys = gameKeys;
        list->renderer = gameRenderer;
        list->provider = gameProvider;
        list->Changed();
        list->SetItemCount(static_cast<int>(keys.size()));
    } else {
        for (const auto& [widget, key] : std::exchange(rekeyed, {})) {
            if (widget) list->SetItemKey(*widget.Get(), key);
        }
        list->provider = [this](int index) { return urls.at(static_cast<size_t>(index)); };
        list->Order(keys);
        list->provider = gameProvider;
    }
    installed = false;
    changes = list->changes;
}

std::optional<List::ItemKey> ListProbe::KeyOf(const Widget* widget) const {
    if (!list) return {};
    while (widget && widget->Parent() != list.Get()) widget = widget->Parent();
    if (!widget || list->IndexOf(widget) < 0) return {};
    return list->KeyOf(*widget);
}

}  // namespace gui
