// The main window's frame: the window drag, the title-bar looks and the placing of labels and lists.
#include "shell/fmSortiva.h"
#include "shell/language.h"

namespace sortiva {

void fmSortiva::DragWindow() {
    startDrag();
}

void fmSortiva::Image1_MouseMove() {
    for (ui::ComboBox* combo :
         {&cboFlightPos, &cboWeapons, &cboPlanes, &cboFuel, &cboSkill, &cboAircraft, &cboPlaneLists})
        combo->setVisible(false);
}

namespace {

// The pressed look swaps the light and dark frame lines and moves the caption 10 twips down and right.
void pressLook(ui::Line& left, ui::Line& top, ui::Line& right, ui::Line& bottom, ui::Label& label,
               bool pressed) {
    const ui::Colour lit = pressed ? ui::colours::darkShadow3D : ui::colours::lightGrey;
    const ui::Colour shaded = pressed ? ui::colours::lightGrey : ui::colours::darkShadow3D;
    left.setBorderColor(lit);
    top.setBorderColor(lit);
    right.setBorderColor(shaded);
    bottom.setBorderColor(shaded);
    const int shift = pressed ? 10 : -10;
    label.move(label.left() + shift, label.top() + shift);
}

}  // namespace

// Each press is undone by one release only, so that a double click, which brings two releases, leaves
// the released look.
void fmSortiva::MinButDown() {
    if (minPressed_) return;
    minPressed_ = true;
    pressLook(LnMinleft, LnMinTop, LnMinRight, LnMinBot, lblMin, true);
}

void fmSortiva::MinButUp() {
    if (!minPressed_) return;
    minPressed_ = false;
    pressLook(LnMinleft, LnMinTop, LnMinRight, LnMinBot, lblMin, false);
}

void fmSortiva::XButDown() {
    if (xPressed_) return;
    xPressed_ = true;
    pressLook(LnXleft, LnXTop, LnXRight, LnXBot, lblMax, true);
}

void fmSortiva::XButUp() {
    if (!xPressed_) return;
    xPressed_ = false;
    pressLook(LnXleft, LnXTop, LnXRight, LnXBot, lblMax, false);
}

void fmSortiva::SizeLabels() {
    const double size = IsFrench() ? 12 : 14;
    for (ui::Label* label : {&lblStartFB, &lblQuickMis, &lblOpen, &lblApply, &lblClose})
        label->setFontSize(size);
}

std::array<std::pair<ui::Label*, ui::ComboBox*>, 7> fmSortiva::pairedLists() {
    return {{{&lblPlaneLists, &cboPlaneLists},
             {&lblFlightPos, &cboFlightPos},
             {&lblWeapons, &cboWeapons},
             {&lblAircraft, &cboAircraft},
             {&lblPlanes, &cboPlanes},
             {&lblSkill, &cboSkill},
             {&lblFuel, &cboFuel}}};
}

void fmSortiva::PositionCombos() {
    for (const auto& [label, combo] : pairedLists())
        combo->setLeft(label->left() + label->width() + 50);
}

}  // namespace sortiva
