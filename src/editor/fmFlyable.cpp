/*
 * Lays out the Change Planes dialog and connects its controls to the functions in change_planes.h,
 * which do the aircraft change. The army frame and its nine options start disabled, with Use
 * Logical Army checked. armyOptions pairs each option with its nation code, in the order
 * GetSelectedArmy reads them. Close only hides the window, so the lists and choices stay for the
 * next opening, and Form_Load translates the captions by their tags.
 */
#include "editor/fmFlyable.h"

#include "editor/change_planes.h"
#include "shell/language.h"
#include "shell/window_pictures.h"
#include "shell/window_style.h"

namespace sortiva {

fmFlyable::fmFlyable(ui::Session& session) : LastingWindow(session, "fmFlyable") {
    setUpDesign();
    wireHandlers();
}

void fmFlyable::setUpDesign() {
    setCaption("Flyable Aircraft");
    setTag("|150");
    designDialog(*this, ui::BorderStyle::FixedDialog, ui::StartPosition::Manual, style::boldFont, 5790, 6480);
    setControlBox(false);

    const ui::Font boxFont{"Tahoma", 9.75, true};
    designBox(chkLogicalArmies, 660, 60, 2205, 225, boxFont, "|152", "Use Logical Army");
    // A value of 1 checks the box, which fits the army frame and its options starting disabled.
    chkLogicalArmies.setValue(1);
    designBox(chkArmyArmy, 3300, 60, 2415, 225, boxFont, "|151", "Choose Army");
    designFrame(fraArmies, 60, 300, 5625, 915, "|153", "Choose Army");
    fraArmies.setFont(style::windowFont);
    fraArmies.setEnabled(false);
    // One row per army option gives its position, width, tag and caption; every option has a
    // height of 255.
    const struct {
        ui::OptionButton& option;
        int left, top, width;
        const char* tag;
        const char* caption;
    } options[] = {
        // The top row is spread wider than the design so that the French names fit.
        {optUSA, 180, 240, 780, "|155", "USA"},           {optGB, 990, 180, 1590, "|156", "Great Britain"},
        {optRussia, 2610, 240, 900, "|157", "Russia"},    {optFrance, 3540, 240, 840, "|158", "France"},
        {optNZ, 4410, 180, 1200, "|159", "RNZAF"},        {optJapan, 180, 570, 1380, "|160", "Japan"},
        {optGermany, 1620, 600, 1620, "|161", "Germany"}, {optItaly, 3300, 600, 1080, "|162", "Italy"},
        {optAus, 4410, 600, 1200, "|163", "RAAF"},
    };
    for (const auto& o : options) {
        designBox(o.option, o.left, o.top, o.width, 255, style::windowFont, o.tag, o.caption);
        // Each option starts disabled, as its frame does.
        o.option.setEnabled(false);
    }

    designLabel(lblFlyable, 90, 1260, style::windowFont, ui::colours::white, "|150", "Flyable Aircraft");
    designLabel(lnlNonFlyable, 2940, 1260, style::windowFont, ui::colours::white, "|154",
                "NonFlyable Aircraft");
    for (ui::ListBox* list : {&lstFlyable, &lstNonFlyable}) {
        designWhiteOnBlack(*list, style::comboFont);
    }
    lstFlyable.move(60, 1470, 2775, 4260);
    lstNonFlyable.move(2910, 1470, 2775, 4260);

    const ui::Font buttonFont{"Tahoma", 9.75, true};
    designButton(imgApply, 2010, 5820);
    designLabel(lblApply, 1380, 5970, buttonFont, ui::colours::white, "|116", "Apply");
    lblApply.setAutoSize(false);
    lblApply.setAlignment(ui::Alignment::Right);
    // The label ends at 180 + 1770 = 1950, just left of the Apply button at 2010, and right
    // alignment keeps the text against the button.
    lblApply.move(180, 5970, 1770, 270);
    designButton(imgClose, 3300, 5790);
    designLabel(lblClose, 3930, 5940, buttonFont, ui::colours::white, "|60", "Close");
}

void fmFlyable::wireHandlers() {
    SetUpPictureButton(imgApply, ButtonFace::Normal);
    SetUpPictureButton(imgClose, ButtonFace::Red);
    chkLogicalArmies.Click = [this] { LogicalArmyClicked(*this); };
    chkArmyArmy.Click = [this] { ChooseArmyClicked(*this); };
    lblFlyable.Click = [this] { UseFlyableAircraft(*this); };
    lnlNonFlyable.Click = [this] { UseNonFlyableAircraft(*this); };
    imgApply.Click = [this] { ApplyPlaneChange(*this); };
    // Hiding instead of unloading keeps the lists, their states and the army choice.
    imgClose.Click = [this] { hide(); };
}

void fmFlyable::Form_Load() {
    TranslateForm(*this, modVar().LanguageIndex);
}

// This order, not the order of the layout, is the order in which GetSelectedArmy goes through the
// options.
const std::array<fmFlyable::ArmyOption, 9> fmFlyable::armyOptions = {{{&fmFlyable::optFrance, "FR"},
                                                                      {&fmFlyable::optGermany, "GER"},
                                                                      {&fmFlyable::optGB, "UK"},
                                                                      {&fmFlyable::optItaly, "IT"},
                                                                      {&fmFlyable::optJapan, "JA"},
                                                                      {&fmFlyable::optNZ, "RZ"},
                                                                      {&fmFlyable::optAus, "RA"},
                                                                      {&fmFlyable::optRussia, "RU"},
                                                                      {&fmFlyable::optUSA, "USA"}}};

}  // namespace sortiva
