#include "engine/text/LineBreaks.h"
#include "gui/Stage.h"
#include "support/Screenshot.h"

using engine::Rect;
using TextBox = Stage;

namespace {

std::string Times(int count, const std::string& text) {
    std::string repeated;
    for (int i = 0; i < count; ++i) repeated += text;
    return repeated;
}

}  // namespace

// No text draws outside its box, whatever it holds: marks stacked on a letter, far more than a field keeps, as a text
// kept from before may bear, are cut at the box's edges, over labels of one line and of several, at several sizes and
// in the game's fonts, and the letter they stand on still shows: cut to fit, a text keeps its first character in any
// room, never the ellipsis alone.
TEST_F(TextBox, NoTextDrawsOutsideItsBox) {
    const std::string stacks[] = {
        "Hi Ze" + Times(20, "\u0301") + Times(20, "\u0323"),
        "Moss" + Times(9, "\u0301") + Times(9, "\u0323") + " & Mortar",
        "A" + Times(50, "\u0e49") + Times(40, "\u0301"),
    };
    const char* labels[] = {
        "<text name='t' pos='150,500' size='300,40' font='22' lines='1' color='#ffffff'/>",
        "<text name='t' pos='150,500' size='420,60' font='34' color='#ffffff'/>",
        "<text name='t' pos='150,500' size='200,120' font='26' lines='2' color='#ffffff'/>",
        "<text name='t' pos='150,500' size='500,30' font='display 26' lines='1' color='#ffffff'/>",
        "<text name='t' pos='150,500' size='60,40' font='22' lines='1' color='#ffffff'/>",
        "<text name='t' pos='150,500' size='24,40' font='22' lines='1' color='#ffffff'/>",
        "<text name='t' pos='150,500' size='10,40' font='22' lines='1' color='#ffffff'/>",
    };
    for (size_t l = 0; l < std::size(labels); ++l) {
        const char* label = labels[l];
        for (size_t t = 0; t < std::size(stacks); ++t) {
            const std::string& text = stacks[t];
            if (screen) screen->Dispose();
            Show(label);
            The<gui::Text>("t")->SetLiteral(text);
            const Rect box = Bounds("t");
            const engine::Bitmap shot = Screenshot("stacked marks " + std::to_string(l) + "." + std::to_string(t));
            int outside = 0, inside = 0;
            for (int y = 0; y < shot.height; ++y) {
                for (int x = 0; x < shot.width; ++x) {
                    const bool lit = shot.At(x, y).a > 0 && (shot.At(x, y).r > 60 || shot.At(x, y).b > 60);
                    const bool within = x >= int(box.x) - 1 && x <= int(box.MaxX()) + 1 && y >= int(box.y) - 1 &&
                                        y <= int(box.MaxY()) + 1;
                    (within ? inside : outside) += lit;
                }
            }
            EXPECT_EQ(outside, 0) << label << ": " << text.substr(0, 5) << " drawn beyond its box";
            EXPECT_GT(inside, 0) << label << ": " << text.substr(0, 5) << " shows nothing";
            const std::string first = text.substr(0, engine::CharacterStarts(text)[1]);
            EXPECT_TRUE(The<gui::Text>("t")->ShownText().starts_with(first))
                << label << ": " << text.substr(0, 5) << " lost its first character";
        }
    }
}
