#pragma once

#include <string>

namespace ui {
class PictureBox;
}

namespace sortiva {

// A warship in its side's colour ("Allied" red, "Axis" blue, any other side the grey of the fleet editor's
// water), its hull centred at (x+570, y+105) in the picture's units; a label other than "None" is printed
// above it on a white box. Leaves the fill colour at the side colour, copy pen, pen width 2 and, with a
// label, Arial 10 bold; the fill style is put back.
void DrawShipIcon(ui::PictureBox& picture, float x, float y, const std::string& side, const std::string& label);

// An aircraft carrier in its side's colour centred on (x, y): the deck with two dotted white lines and the
// black island. The label is not drawn. Leaves the fill colour at the side colour, copy pen and pen width
// 1; the fill style and the line pattern are put back.
void DrawCarrierIcon(ui::PictureBox& picture, float x, float y, const std::string& side,
                     const std::string& label);

}  // namespace sortiva
