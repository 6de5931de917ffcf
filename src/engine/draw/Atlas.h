#pragma once

#include <list>
#include <map>
#include <memory>

#include "engine/draw/Bitmap.h"
#include "engine/draw/Picture.h"

namespace engine {

class DrawList;
struct AtlasShelf;

// Decides where pictures lie in the renderer's one texture. They are loaded when first drawn, at about the size at
// which they are drawn, into rows of like height; when there is no room, the rows that were drawn longest ago make way.
// So memory stays the same however many scenes a player passes through.
class Atlas {
public:
    class Texture {
    public:
        virtual ~Texture() = default;
        // Premultiplied pixels.
        virtual void Write(int x, int y, const Bitmap& pixels) = 0;
        // Places that were handed out in this very frame are about to be overwritten.
        virtual void FinishDrawing() = 0;
    };

    Atlas(Texture& texture, int width, int height);
    Atlas(const Atlas&) = delete;
    ~Atlas();

    // The list must last until the frame's last Locate.
    void BeginFrame(const DrawList& list);
    // The picture's place, from 0 to 1, for when the whole of it would cover `drawnSize` real pixels.
    Rect Locate(const Picture& picture, bool grey, Vec2 drawnSize);
    // True once pictures that were still in use have had to make way.
    bool Crowded() const { return crowded; }

private:
    using Shelves = std::list<std::shared_ptr<AtlasShelf>>;

    Bitmap PixelsOf(const Picture& picture);
    void ReadMissingFiles(const DrawList& list);
    int LevelFor(const Picture& picture, Vec2 sourceSize, Vec2 drawnSize) const;
    std::shared_ptr<AtlasShelf> ShelfFor(int boxWidth, int boxHeight);
    Shelves::iterator MakeRoom(int rows);

    Texture& texture;
    int width, height;
    Shelves shelves;  // top to bottom, without gaps
    int64_t frame = 1;
    bool crowded = false;
    const DrawList* unread = nullptr;  // this frame's, until its files have been read
    std::map<const Picture*, Bitmap> readAhead;
};

}  // namespace engine
