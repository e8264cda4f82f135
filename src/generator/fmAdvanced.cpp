/*
 * Lays out the advanced-options window: the attack-assignment picture holds four groups per side,
 * each made of an icon caption, a hidden bordered square and a plane caption, and each side also
 * has a formation frame with height, spacing, High images and a speed box. The constructor places
 * every group through place with one row of coordinates. Form_Initialize then clears the icon
 * captions, refills both speed lists and resets the target lists and plane display, and Form_Load
 * translates the window. The group accessors turn a side and group number into the matching
 * control through groupMember.
 */
#include "generator/fmAdvanced.h"

#include "shell/flight_groups.h"
#include "shell/language.h"
#include "shell/quick_mission_display.h"

namespace sortiva {
namespace {

// The positions of one group's three controls inside the picture; place supplies the remaining
// sizes itself.
struct GroupPlace {
    int iconLeft, iconTop, iconWidth;
    int shapeLeft, shapeTop;
    int planeLeft, planeTop;
};

// Every square starts hidden and filled with its side's colour; the plane label sizes itself
// automatically, so its width follows whatever caption it is later given.
void place(ui::Label& icon, ui::Shape& shape, ui::Label& plane, const GroupPlace& at, ui::Colour fill,
           ui::Colour planeColour) {
    icon.move(at.iconLeft, at.iconTop, at.iconWidth, 480);
    icon.setTransparent(true);
    shape.move(at.shapeLeft, at.shapeTop, 555, 555);
    shape.setShape(ui::Shape::Kind::Square);
    shape.setBorderColor(ui::colours::white);
    shape.setBorderWidth(2);
    shape.setFillColor(fill);
    shape.setFilled(true);
    shape.setVisible(false);
    plane.move(at.planeLeft, at.planeTop, 1200, 195);
    plane.setAutoSize(true);
    plane.setTransparent(true);
    plane.setFont(ui::Font{"Tahoma", 8.25, true});
    plane.setForeColor(planeColour);
    plane.setCaption("XXXX");
}

}  // namespace

fmAdvanced::fmAdvanced(ui::Session& session) : ui::Form(session, "fmAdvanced") {
    setTag("|717");
    setCaption("Advanced Options");
    move(0, 0, 9600, 8655);
    setBorderStyle(ui::BorderStyle::FixedDialog);
    setControlBox(false);
    setBackColor(ui::colours::darkGrey);

    picAttackAssign.move(30, 30, 9525, 5415);

    // Player squares are filled red and AI squares green.
    constexpr ui::Colour playerFill = ui::colours::red;
    constexpr ui::Colour aiFill = ui::rgb(0, 255, 0);
    constexpr ui::Colour playerPlane = 0x144BDE;
    constexpr ui::Colour aiPlane = 0x80FF80;
    // Player groups sit in the right half of the picture and AI groups in the left; groups 1 to 3
    // of a side share one column, and group 4 stands further out.
    place(lblPlyr1, ShapePlyr1, lblPlyrPlane1, {5737, 2520, 480, 5700, 2475, 5767, 3090}, playerFill,
          playerPlane);
    place(lblPlyr2, ShapePlyr2, lblPlyrPlane2, {5737, 990, 480, 5700, 945, 5767, 1560}, playerFill,
          playerPlane);
    place(lblPlyr3, ShapePlyr3, lblPlyrPlane3, {5737, 3960, 480, 5700, 3945, 5767, 4560}, playerFill,
          playerPlane);
    place(lblPlyr4, ShapePlyr4, lblPlyrPlane4, {7747, 3330, 480, 7710, 3285, 7777, 3900}, playerFill,
          playerPlane);
    place(lblAI1, ShapeAI1, lblAIPlane1, {2730, 2520, 555, 2730, 2475, 2797, 3090}, aiFill, aiPlane);
    place(lblAI2, ShapeAI2, lblAIPlane2, {2730, 960, 555, 2730, 945, 2797, 1560}, aiFill, aiPlane);
    place(lblAI3, ShapeAI3, lblAIPlane3, {2730, 3960, 555, 2730, 3945, 2797, 4560}, aiFill, aiPlane);
    place(lblAI4, ShapeAI4, lblAIPlane4, {997, 3330, 480, 960, 3285, 1027, 3900}, aiFill, aiPlane);
    // Each icon's caption is the side's tag followed by the group number; Form_Initialize clears
    // these captions again.
    for (int group = 1; group <= 4; ++group)
        for (Side side : BothSides)
            groupIcon(side, group)->setCaption(std::string(SideTag(side)) + std::to_string(group));

    // The formation frames: groups 2 and 3 level with the lead, the first height and the spacing that
    // the translation gives ("Tight").
    fraAIAtlts.move(60, 5520, 4635, 2445);
    fraPlyrAtlts.move(4860, 5520, 4635, 2445);
    for (ui::Frame* frame : {&fraAIAtlts, &fraPlyrAtlts}) {
        frame->setBackColor(ui::colours::darkGrey);
        frame->setForeColor(ui::colours::white);
    }
    for (ui::Label* height : {&lblAIAlt, &lblPlyrAlt}) {
        height->setTag("caption");
        height->setCaption("50 metres");
        height->move(2040, 840, 1080, 195);
    }
    for (ui::Label* spacing : {&lblAISpace, &lblPlyrSpace}) {
        spacing->setTag("caption|491");
        spacing->setCaption("Tight");
        spacing->move(840, 1320, 1080, 195);
    }
    for (ui::Label* label : {&lblAIAlt, &lblPlyrAlt, &lblAISpace, &lblPlyrSpace}) {
        label->setForeColor(ui::colours::white);
        label->setTransparent(true);
    }
    imgAI2High.move(3480, 240, 480, 480);
    imgAI3High.move(240, 240, 480, 480);
    imgPlyr2High.move(240, 240, 480, 480);
    imgPlyr3High.move(3480, 240, 480, 480);
    // All four High images start hidden, so groups 2 and 3 start level with the lead.
    for (ui::Image* high : {&imgAI2High, &imgAI3High, &imgPlyr2High, &imgPlyr3High})
        high->setVisible(false);
    // The drop-down-list style allows only the listed speeds to be chosen.
    for (ui::ComboBox* speed : {&cboAISpeed, &cboPlyrSpeed}) {
        speed->setTag("text");
        speed->setStyle(ui::ComboBox::Style::DropDownList);
        speed->setBackColor(ui::colours::black);
        speed->setForeColor(ui::colours::white);
        speed->setFont(ui::Font{"Tahoma", 8.25, true});
        speed->move(2400, 2040, 840, 315);
    }
}

void fmAdvanced::Form_Initialize() {
    for (Side side : BothSides)
        for (int group = 1; group <= 4; ++group)
            groupIcon(side, group)->setCaption("");
    for (ui::ComboBox* speed : {&cboAISpeed, &cboPlyrSpeed}) {
        speed->clear();
        // The loop adds seven speeds, 200, 250, up to 500 km/h, so index 3 selects 350 km/h.
        for (int kmh = 200; kmh <= 500; kmh += 50)
            speed->addItem(std::to_string(kmh));
        speed->setListIndex(3);
    }
    InitialiseTargetLists();
}

void fmAdvanced::Form_Load() {
    // The window is translated into the language chosen in the program's settings.
    TranslateForm(*this, modVar().LanguageIndex);
}

void fmAdvanced::InitialiseTargetLists() {
    ResetAdvancedTargets();
    ShowAdvancedGroupPlanes();
}

// Picks from the player list or the AI list of four controls by the group number.
ui::Label* fmAdvanced::groupIcon(Side side, int group) {
    return groupMember<ui::Label>(side, group, {&lblPlyr1, &lblPlyr2, &lblPlyr3, &lblPlyr4},
                                  {&lblAI1, &lblAI2, &lblAI3, &lblAI4});
}

ui::Shape* fmAdvanced::groupShape(Side side, int group) {
    return groupMember<ui::Shape>(side, group, {&ShapePlyr1, &ShapePlyr2, &ShapePlyr3, &ShapePlyr4},
                                  {&ShapeAI1, &ShapeAI2, &ShapeAI3, &ShapeAI4});
}

ui::Label* fmAdvanced::groupPlaneLabel(Side side, int group) {
    return groupMember<ui::Label>(side, group,
                                  {&lblPlyrPlane1, &lblPlyrPlane2, &lblPlyrPlane3, &lblPlyrPlane4},
                                  {&lblAIPlane1, &lblAIPlane2, &lblAIPlane3, &lblAIPlane4});
}

ui::TextList* fmAdvanced::targetList(Side side, int group) {
    return groupMember<ui::TextList>(side, group,
                                     {&lstPlyr1Target, &lstPlyr2Target, &lstPlyr3Target, &lstPlyr4Target},
                                     {&lstAI1Target, &lstAI2Target, &lstAI3Target, &lstAI4Target});
}

}  // namespace sortiva
