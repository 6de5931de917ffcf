#pragma once

#include <numeric>

#include "gui/Stage.h"

using engine::StepFrames;

// A list of rows that a test shows, fills, changes and presses.
class Lists : public Stage {
protected:
    // In a pane, the list stands 100 pixels down its content, which the pane scrolls.
    gui::List* ShowList(const std::string& attributes = "", bool inPane = false) {
        if (!list)
            Define(
                "<button name='Row' mode='radio' size='100'><text name='title' size='90,30'/></button>"
                "<rect name='Header' h='60'/>");
        const std::string shown = "<list name='l' size='300,500' item='Row' " + attributes + "/>";
        Show(inPane ? "<scroll name='pane' size='300,500' layout='column'><rect size='300,100'/>" + shown + "</scroll>"
                    : shown);
        list = The<gui::List>("l");
        // Rows are known by their ids where a test gives them, else by their place.
        list->SetItemRenderer<gui::Button>(
            [this](int i) { return i < std::ssize(ids) ? ids[static_cast<size_t>(i)] : gui::List::ItemKey{i}; },
            [this](gui::Button& row, int index) {
                ++renders;
                row.SetTitle(std::to_string(index));
                if (uneven) row.SetHeight(index % 3 == 0 ? 40.f : 170.f);
            });
        list->OnItemClick(this, [this](int index) { clicked.push_back(index); });
        return list;
    }
    // That many rows, each with an id of its own.
    void Count(int rows) {
        ids.resize(static_cast<size_t>(rows));
        std::iota(ids.begin(), ids.end(), 0);
        list->SetItemCount(rows);
    }
    // Newcomers, with new ids.
    void Insert(int index, int count) {
        for (int i = 0; i < count; ++i) ids.insert(ids.begin() + index, nextId++);
        list->InsertItems(index, count);
    }
    static std::string TitleAt(Vec2 point) {
        auto* row = dynamic_cast<gui::Button*>(gui::Root::I().WidgetAt(point));
        return row ? row->Title() : "none";
    }

    gui::List* list = nullptr;
    std::vector<std::string> names, pressedNames;
    std::vector<gui::List::ItemKey> ids;
    gui::List::ItemKey nextId = 1000;
    int renders = 0;
    bool uneven = false;
    std::vector<int> clicked;
};
