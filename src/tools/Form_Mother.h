#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/aircraft_catalogue.h"
#include "tools/viewer_process.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/text_list.h"

namespace sortiva {

// The aircraft selector "Aircraft Selector Tool": the aircraft catalogue in a grid, narrowed by year, army
// or nation and properties, sorted by any column, with one active aircraft that Apply gives to the ticked
// flight groups of the quick-mission window and that the entry editor changes. It is created once and
// hidden by Done, so it keeps its catalogue, filters, grid, active aircraft and ticks for the whole run.
class Form_Mother : public ui::Form {
public:
    explicit Form_Mother(ui::Session& session);

    ui::Frame Fram_YearBefore{*this, "Fram_YearBefore"};
    ui::CheckBox Chk_YearBefore{*this, "Chk_YearBefore", &Fram_YearBefore};
    ui::ComboBox Comb_Before{*this, "Comb_Before", &Fram_YearBefore};
    ui::Frame Fram_YearAfter{*this, "Fram_YearAfter"};
    ui::CheckBox Chk_YearAfter{*this, "Chk_YearAfter", &Fram_YearAfter};
    ui::ComboBox Comb_After{*this, "Comb_After", &Fram_YearAfter};
    ui::Frame Fram_Army{*this, "Fram_Army"};
    // Allied, Axis, All, Specific.
    ui::OptionButton Opt_Army[4]{{*this, "Opt_Army", &Fram_Army, 0},
                                 {*this, "Opt_Army", &Fram_Army, 1},
                                 {*this, "Opt_Army", &Fram_Army, 2},
                                 {*this, "Opt_Army", &Fram_Army, 3}};
    ui::ComboBox cboNation{*this, "cboNation", &Fram_Army};
    // Flyable, Fighter, Bomber, Naval, Reconnaissance, Transport, Seaplane, Jet.
    ui::CheckBox Chk_Property[8]{{*this, "Chk_Property", nullptr, 0}, {*this, "Chk_Property", nullptr, 1},
                                 {*this, "Chk_Property", nullptr, 2}, {*this, "Chk_Property", nullptr, 3},
                                 {*this, "Chk_Property", nullptr, 4}, {*this, "Chk_Property", nullptr, 5},
                                 {*this, "Chk_Property", nullptr, 6}, {*this, "Chk_Property", nullptr, 7}};
    ui::Image imgApplySelections{*this, "imgApplySelections"};
    ui::Label lblApplySelections{*this, "lblApplySelections"};
    ui::Image imgAdd{*this, "imgAdd"};
    ui::Label lblAdd{*this, "lblAdd"};
    ui::Image imgEdit{*this, "imgEdit"};
    ui::Label lblEdit{*this, "lblEdit"};
    ui::Frame fraSortBy{*this, "fraSortBy"};
    ui::ComboBox cboIndexBy{*this, "cboIndexBy", &fraSortBy};
    ui::OptionButton optAscending{*this, "optAscending", &fraSortBy};
    ui::OptionButton optDescending{*this, "optDescending", &fraSortBy};
    ui::Label lblActivePlane{*this, "lblActivePlane"};
    ui::Label lblActivePlaneID{*this, "lblActivePlaneID"};
    ui::Grid Grid_SelectPlanes{*this, "Grid_SelectPlanes"};
    ui::Frame fraPlayerPlanes{*this, "fraPlayerPlanes"};
    ui::CheckBox chkPlyr1{*this, "chkPlyr1", &fraPlayerPlanes};
    ui::CheckBox chkPlyr2{*this, "chkPlyr2", &fraPlayerPlanes};
    ui::CheckBox chkPlyr3{*this, "chkPlyr3", &fraPlayerPlanes};
    ui::CheckBox chkPlyr4{*this, "chkPlyr4", &fraPlayerPlanes};
    ui::Frame fraAIPlanes{*this, "fraAIPlanes"};
    ui::CheckBox chkAI1{*this, "chkAI1", &fraAIPlanes};
    ui::CheckBox chkAI2{*this, "chkAI2", &fraAIPlanes};
    ui::CheckBox chkAI3{*this, "chkAI3", &fraAIPlanes};
    ui::CheckBox chkAI4{*this, "chkAI4", &fraAIPlanes};
    ui::Image imgApply{*this, "imgApply"};
    ui::Label lblApply{*this, "lblApply"};
    ui::Image imgKestrix{*this, "imgKestrix"};
    ui::Label lblKestrix{*this, "lblKestrix"};
    // "Close Kestrix's Aircraft Viewer On Exit": the setting CloseKestrix of Sortiva.ini.
    ui::CheckBox chkCloseKestrix{*this, "chkCloseKestrix"};
    ui::Image imgExit{*this, "imgExit"};
    ui::Label lblDone{*this, "lblDone"};
    // One text per catalogue record (its line), in alphabetical order, letter case ignored, except where
    // an edited entry took the place of the one it replaced; the catalogue file is written from it.
    ui::TextList lstAll{"lstAll"};

    // The external viewer the selector started last, and whether the viewer button asks to end it
    // whatever the close-on-exit box says (until the selector next stops being the active window).
    ViewerProcess viewerProcess;
    bool CloseViewerRequest = false;

    // The player's groups 1 to 4 and the AI's (index 0 to 7), in the order Apply sets them.
    ui::CheckBox& groupBox(int index);
    const ui::CheckBox& groupBox(int index) const { return const_cast<Form_Mother*>(this)->groupBox(index); }

    // Reads the catalogue of the current language and shows all of it in file order.
    void LoadAircraftListings();
    // Applies the filters, shows what they keep, sorted, and makes its first aircraft active.
    void ApplySelections();
    void imgApplySelections_Click();
    // Whether any of the eight group boxes is ticked.
    bool IsApplyValid() const;
    // The external viewer for the active aircraft.
    void imgKestrix_Click();

    // The Aircraft ID of the active aircraft; nothing while none is active.
    std::optional<std::string> ActiveAircraft() const;
    // Makes an aircraft active, or none; the viewer controls follow.
    void SetActiveAircraft(const std::optional<std::string>& aircraft);
    // The catalogue file as the selector last read it (its language, bytes, encoding and the lines that make
    // no entry, which a write keeps); nothing before it has read one. The reader notes it, with what there
    // is to tell of it (lines that make no entry, a file that could not be read), told once the selector shows.
    bool catalogueIsFrench() const { return catalogueFile_ && catalogueFile_->french; }
    const std::optional<CatalogueFileNote>& catalogueFile() const { return catalogueFile_; }
    void noteCatalogue(CatalogueFileNote file, std::string notice);
    // Shows what the last reading of the catalogue had to tell, once, while the selector is shown.
    void TellOfCatalogueReading();
    bool catalogueNoticePending() const { return !catalogueNotice_.empty(); }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_QueryUnload(int& cancel, ui::UnloadMode mode) override;

private:
    void setUpDesign();
    void wireHandlers();
    // The load's steps once the catalogue file is there: the choice lists, the viewer's setting, the
    // column widths and the catalogue.
    void prepareCatalogue();
    void SetViewerControlsEnabled(bool enabled);
    void SortGrid();

    void Grid_SelectPlanes_Click();
    void Grid_SelectPlanes_SelChange();
    void Grid_SelectPlanes_DblClick();
    void MouseHelper1_MouseWheel(int delta);
    void imgAdd_Click();
    void imgEdit_Click();
    void imgApply_Click();
    void imgExit_Click();
    void chkCloseKestrix_Click();

    std::optional<CatalogueFileNote> catalogueFile_;
    std::string catalogueNotice_;
    std::optional<bool> translatedFrench_;
};

}  // namespace sortiva
