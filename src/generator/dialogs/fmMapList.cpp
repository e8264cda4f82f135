#include "generator/dialogs/fmMapList.h"

#include "generator/map_choice/map_choice.h"
#include "shell/language.h"
#include "shell/window_style.h"
#include "ui/keys.h"

namespace sortiva {

fmMapList::fmMapList(ui::Session& session) : LastingWindow(session, "fmMapList") {
    setTag("|180");
    setCaption("\"Esc\" to close");
    move(0, 0, 3165, 5250);
    setBorderStyle(ui::BorderStyle::FixedSingle);
    setControlBox(false);
    setBackColor(ui::colours::darkGrey);
    // Its callers place it beside what opened it.
    setStartPosition(ui::StartPosition::Manual);

    lblSelMap.setTag("|181");
    lblSelMap.setAlignment(ui::Alignment::Center);
    lblSelMap.setFont(ui::Font{"Tahoma", 8.25, true});
    lblSelMap.setForeColor(ui::colours::white);
    lblSelMap.setTransparent(true);
    lblSelMap.move(960, 15, 1245, 195);
    lblSelMap.setAutoSize(true);
    lblSelMap.setCaption("Select Desired Map");
    CentreTitle();

    Line1.setPoints(30, 240, 3120, 240);
    Line1.setBorderColor(ui::colours::white);

    lstMaps.move(60, 300, 3045, 4860);
    lstMaps.setSorted(true);
    designWhiteOnBlack(lstMaps, ui::Font{"Arial", 8.25, true});

    lstMaps.Click = [this] { ProcessMapChoice(); };
    lstMaps.KeyDown = [this](int& keyCode, int shift) { lstMaps_KeyDown(keyCode, shift); };
}

void fmMapList::ProcessMapChoice() {
    sortiva::ProcessMapChoice(*this);
}

void fmMapList::Form_Load() {
    TranslateForm(*this, modVar().LanguageIndex);
    CentreTitle();
}

// The title, sized to its text, over the middle of the window.
void fmMapList::CentreTitle() {
    lblSelMap.setLeft((width() - lblSelMap.width()) / 2);
}

void fmMapList::Form_Activate() {
    setCaption(UIString(180));
}

// Esc closes the list; every other key moves the choice as the list does, each move choosing a map.
void fmMapList::lstMaps_KeyDown(int& keyCode, int) {
    if (keyCode == ui::keys::Escape && visible()) hide();
}

}  // namespace sortiva
