#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/frame/OffscreenDisplay.h"

namespace playtest {

// Captioned pictures and poses in a grid, each at its natural size or shrunk to fit its cell.
class ContactSheet {
public:
    explicit ContactSheet(float cellSize = 200, size_t columns = 8) : cellSize(cellSize), columns(columns) {}

    void AddPicture(const std::string& path);
    // One cell: the start of "idle", or else the middle of the first animation.
    void AddSkeleton(const std::string& path);
    // Three cells: a figure at rest, in mid-attack and hurt.
    void AddPoses(const std::string& path);
    // A row for each animation, with its moments evenly spaced and all rows at one scale.
    void AddAnimations(const std::string& path);

    size_t CellCount() const { return cells.size(); }
    // A sheet too long to look at goes on in "name-2.png" and so on. Returns the files.
    std::vector<std::filesystem::path> Save(engine::OffscreenDisplay& display, const std::filesystem::path& file,
                                            float zoom = 1) const;

private:
    struct Cell {
        std::string caption;
        engine::Rect extent;  // what `draw` covers, y down
        std::function<void(engine::DrawList&)> draw;
    };

    void DrawCell(engine::DrawList& list, const Cell& cell) const;

    float cellSize;
    size_t columns;
    std::vector<Cell> cells;
};

}  // namespace playtest
