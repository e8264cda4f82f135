// The design of the aircraft selector: its controls' places, captions, tags and start states.
#include "shell/window_style.h"
#include "tools/Form_Mother.h"
#include "tools/selector_listing.h"

namespace sortiva {
namespace {

constexpr ui::Colour green = ui::rgb(0, 255, 0);

// Check boxes and option buttons share one height and the bold font, so rows of both line up.
void designCheck(ui::CheckBox& box, int left, int top, int width, const std::string& tag,
                 const std::string& caption) {
    designBox(box, left, top, width, style::boxHeight, style::boldFont, tag, caption);
}

void designOption(ui::OptionButton& box, int left, int top, int width, const std::string& tag,
                  const std::string& caption) {
    designBox(box, left, top, width, style::boxHeight, style::boldFont, tag, caption);
}

// A year filter's frame: its box and the list of the thirteen years from `firstYear`, disabled until the
// box is ticked.
void designYearFilter(ui::Frame& frame, ui::CheckBox& box, ui::ComboBox& years, int left, const std::string& tag,
                      const std::string& caption, int firstYear) {
    // Both year frames share top, size, tag and caption; only their left edge differs.
    designFrame(frame, left, 120, 1560, 1080, "|1100", "Choice of Year");
    designCheck(box, 120, 285, 1320, tag, caption);
    designCombo(years, 120, 630, 1320);
    // Thirteen years from firstYear: Before offers 1934 to 1946 and After offers 1933 to 1945. The
    // first catalogue preparation picks 1946 and 1933, the last and first entries.
    for (int year = firstYear; year < firstYear + 13; ++year)
        years.addItem(std::to_string(year));
    years.setEnabled(false);
}

}  // namespace

void Form_Mother::setUpDesign() {
    setCaption("Aircraft Selector Tool");
    setTag("|1166");
    designDialog(*this, ui::BorderStyle::FixedDialog, ui::StartPosition::CenterScreen, style::boldFont, 11040,
                 7200);
    setControlBox(false);

    // Year filters.
    designYearFilter(Fram_YearBefore, Chk_YearBefore, Comb_Before, 120, "|1101", "Before", 1934);
    designYearFilter(Fram_YearAfter, Chk_YearAfter, Comb_After, 1800, "|1102", "After", 1933);

    // Army or nation.
    designFrame(Fram_Army, 3480, 120, 4320, 1080, "|1103", "Army");
    designOption(Opt_Army[0], 120, 285, 1140, "|1105", "Allied");
    designOption(Opt_Army[1], 120, 660, 1140, "|1106", "Axis");
    designOption(Opt_Army[2], 1320, 285, 1260, "|1104", "All");
    designOption(Opt_Army[3], 1320, 660, 1260, "|1107", "Specific");
    // All is the start choice, so the nation list starts disabled, in keeping with the handler
    // that enables it only for Specific.
    Opt_Army[2].setValue(true);
    designCombo(cboNation, 2640, 630, 1560);
    cboNation.setEnabled(false);

    // Sort.
    designFrame(fraSortBy, 7920, 120, 3000, 1080, "|1160", "Sort By");
    designCombo(cboIndexBy, 120, 285, 2760);
    designOption(optAscending, 120, 720, 1320, "|1161", "Ascending");
    designOption(optDescending, 1500, 720, 1440, "|1162", "Descending");
    optAscending.setValue(true);

    // Properties, in two rows of four.
    const char* const propertyTags[] = {"|1132", "|1133", "|1135", "|1138", "|1136", "|1139", "|1137", "|1134"};
    const char* const propertyCaptions[] = {"Flyable",   "Fighter",  "Bomber",   "Naval",
                                            "Reconnaissance", "Transport", "Seaplane", "Jet"};
    // box % 4 gives the column and box / 4 the row; for example, box 5 (Transport) sits at left
    // 120 + 1860 = 1980, top 1350 + 330 = 1680.
    for (int box = 0; box < 8; ++box)
        designCheck(Chk_Property[box], 120 + box % 4 * 1860, 1350 + box / 4 * 330, 1800, propertyTags[box],
                    propertyCaptions[box]);

    designButton(imgApplySelections, 7920, 1290);
    designButtonCaption(lblApplySelections, 8460, 1440, 2460, ui::Alignment::Left, "|1141", "Apply Selection");

    // The active aircraft and the entry editor's buttons.
    designLabel(lblActivePlane, 120, 2145, style::boldFont, ui::colours::white, "|1130", "Selected Active Aircraft");
    lblActivePlaneID.setBorder(true);
    lblActivePlaneID.setBackColor(ui::colours::black);
    lblActivePlaneID.setForeColor(green);
    lblActivePlaneID.setFont(style::boldFont);
    lblActivePlaneID.setAlignment(ui::Alignment::Center);
    lblActivePlaneID.setTag("|1131");
    // "Null" is one of the captions that ActiveAircraft reads as no aircraft.
    lblActivePlaneID.setCaption("Null");
    lblActivePlaneID.move(2640, 2100, 2760, 300);
    designButton(imgAdd, 5520, 1950);
    designButtonCaption(lblAdd, 6060, 2100, 1800, ui::Alignment::Left, "", "Add Aircraft");
    designButton(imgEdit, 7920, 1950);
    designButtonCaption(lblEdit, 8460, 2100, 2460, ui::Alignment::Left, "", "Edit Selected Aircraft");
    // Edit stays disabled until the grid is first clicked.
    imgEdit.setEnabled(false);
    lblEdit.setEnabled(false);

    // The catalogue.
    Grid_SelectPlanes.move(120, 2640, 10800, SelectorGridHeight(Grid_SelectPlanes));
    Grid_SelectPlanes.setFont(style::windowFont);
    Grid_SelectPlanes.setCols(SelectorColumns);
    Grid_SelectPlanes.setFixedRows(1);
    // Only the header row at the start, so the grid has no data rows until a listing fills it.
    Grid_SelectPlanes.setRows(1);
    Grid_SelectPlanes.setSelectionMode(ui::Grid::SelectionMode::ByRow);

    // Flight groups and Apply.
    designFrame(fraPlayerPlanes, 120, 5280, 3060, 1320, "|1163", "Apply To Player Aircraft");
    designFrame(fraAIPlanes, 3300, 5280, 3060, 1320, "|1164", "Apply To AI Aircraft");
    ui::CheckBox* const players[] = {&chkPlyr1, &chkPlyr2, &chkPlyr3, &chkPlyr4};
    ui::CheckBox* const ais[] = {&chkAI1, &chkAI2, &chkAI3, &chkAI4};
    // Player and AI boxes take the same places, each within its own frame. Player tags run from
    // 805 to 808 and AI tags from 801 to 804; for example, group 2 sits at top 525 with tags |806
    // and |802.
    for (int group = 0; group < 4; ++group) {
        const std::string number = std::to_string(group + 1);
        designCheck(*players[group], 120, 270 + group * 255, 2820, "|" + std::to_string(805 + group),
                    "Player Group " + number);
        designCheck(*ais[group], 120, 270 + group * 255, 2820, "|" + std::to_string(801 + group),
                    "AI Group " + number);
    }
    designButton(imgApply, 6540, 5340);
    designButtonCaption(lblApply, 7080, 5490, 1440, ui::Alignment::Left, "|116", "Apply");
    // Apply stays disabled until a group box is ticked.
    imgApply.setEnabled(false);
    lblApply.setEnabled(false);

    // The external viewer.
    designButton(imgKestrix, 6540, 6000);
    designButtonCaption(lblKestrix, 7080, 6150, 2400, ui::Alignment::Left, "|1165", "Kestrix's Aircraft viewer");
    designCheck(chkCloseKestrix, 120, 6780, 6240, "|1140", "Close Kestrix's Aircraft Viewer On Exit");
    // The viewer controls wait for an active aircraft, which enables them through
    // SetViewerControlsEnabled.
    for (ui::Control* viewer : {static_cast<ui::Control*>(&imgKestrix), static_cast<ui::Control*>(&lblKestrix),
                                static_cast<ui::Control*>(&chkCloseKestrix)})
        viewer->setEnabled(false);

    designButton(imgExit, 10425, 6525);
    // The right-aligned Done caption ends at 9240 + 1110 = 10350, just left of the exit button at
    // 10425.
    designButtonCaption(lblDone, 9240, 6675, 1110, ui::Alignment::Right, "", "Done");
}

}  // namespace sortiva
