#pragma once

#include <array>
#include <string>
#include <utility>

#include "editor/editor_store.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/platform.h"

namespace sortiva {

// The main window: borderless, drawn from pictures; the launcher of the program's commands and the
// place where the mission editor shows the open mission. Its creation brings the whole program up.
class fmSortiva : public ui::Form {
public:
    explicit fmSortiva(ui::Session& session);

    // Where the "Environment" group's title stands on its frame's top line, unless its text is too long.
    static constexpr int EnvironmentTitleLeft = 360;

    // The front picture and the corner icon, and the pictures they take.
    ui::Image Image1{*this, "Image1"};
    ui::Image Image3{*this, "Image3"};
    ui::Image imgGB{*this, "imgGB"};
    ui::Image imgFrIcon{*this, "imgFrIcon"};
    ui::Image imgNZIcon{*this, "imgNZIcon"};

    // The faces of the picture buttons of every window: normal and pressed, normal and red.
    ui::Image imgUp{*this, "imgUp"};
    ui::Image imgDown{*this, "imgDown"};
    ui::Image imgUpRed{*this, "imgUpRed"};
    ui::Image imgDownRed{*this, "imgDownRed"};

    // Title bar: minimise and close, each framed by four lines.
    ui::Line LnMinleft{*this, "LnMinleft"};
    ui::Line LnMinTop{*this, "LnMinTop"};
    ui::Line LnMinRight{*this, "LnMinRight"};
    ui::Line LnMinBot{*this, "LnMinBot"};
    ui::Label lblMin{*this, "lblMin"};
    ui::Line LnXleft{*this, "LnXleft"};
    ui::Line LnXTop{*this, "LnXTop"};
    ui::Line LnXRight{*this, "LnXRight"};
    ui::Line LnXBot{*this, "LnXBot"};
    ui::Label lblMax{*this, "lblMax"};
    ui::Label lblVersion{*this, "lblVersion"};

    // The "Environment" group of the editor.
    ui::Line Line15{*this, "Line15"};
    ui::Line Line14{*this, "Line14"};
    ui::Line Line17{*this, "Line17"};
    ui::Line Line16{*this, "Line16"};
    ui::Line Line13{*this, "Line13"};
    ui::Label lnlEnvironment{*this, "lnlEnvironment"};
    ui::Label lblHour{*this, "lblHour"};
    ui::ComboBox cboHour{*this, "cboHour"};
    ui::Label lblMins{*this, "lblMins"};
    ui::ComboBox cboMins{*this, "cboMins"};
    ui::Label lblWeather{*this, "lblWeather"};
    ui::ComboBox cboWeather{*this, "cboWeather"};
    ui::Label lblCloudHeight{*this, "lblCloudHeight"};
    ui::ComboBox cboCloudHeight{*this, "cboCloudHeight"};

    // The plane list and the player's flight: each label shows its value; its list shows on demand.
    ui::Label lblPlaneLists{*this, "lblPlaneLists"};
    ui::ComboBox cboPlaneLists{*this, "cboPlaneLists"};
    ui::Label lblFlightPos{*this, "lblFlightPos"};
    ui::ComboBox cboFlightPos{*this, "cboFlightPos"};
    ui::Label lblWeapons{*this, "lblWeapons"};
    ui::ComboBox cboWeapons{*this, "cboWeapons"};
    ui::Label lblAircraft{*this, "lblAircraft"};
    ui::ComboBox cboAircraft{*this, "cboAircraft"};
    ui::Label lblPlanes{*this, "lblPlanes"};
    ui::ComboBox cboPlanes{*this, "cboPlanes"};
    ui::Label lblSkill{*this, "lblSkill"};
    ui::ComboBox cboSkill{*this, "cboSkill"};
    ui::Label lblFuel{*this, "lblFuel"};
    ui::ComboBox cboFuel{*this, "cboFuel"};

    // The open mission.
    ui::Label lblMisName{*this, "lblMisName"};
    ui::Label lblMap{*this, "lblMap"};
    ui::Label lblMisRewrite{*this, "lblMisRewrite"};

    // The editor's commands.
    ui::Image imgOpen{*this, "imgOpen"};
    ui::Label lblOpen{*this, "lblOpen"};
    ui::Image imgApply{*this, "imgApply"};
    ui::Label lblApply{*this, "lblApply"};
    ui::Image imgEdSettings{*this, "imgEdSettings"};
    ui::Label lblOtherFlights{*this, "lblOtherFlights"};
    ui::Image imgSaveSingle{*this, "imgSaveSingle"};
    ui::Label lblSaveSingle{*this, "lblSaveSingle"};
    ui::Image imgSaveAsCoop{*this, "imgSaveAsCoop"};
    ui::Label lblSaveAsCoop{*this, "lblSaveAsCoop"};

    // The launcher's commands.
    ui::Image imgQuickMis{*this, "imgQuickMis"};
    ui::Label lblQuickMis{*this, "lblQuickMis"};
    ui::Image imgRedirect{*this, "imgRedirect"};
    ui::Label lblRedirect{*this, "lblRedirect"};
    ui::Image imgStartFB{*this, "imgStartFB"};
    ui::Label lblStartFB{*this, "lblStartFB"};
    ui::Image imgExit{*this, "imgExit"};
    ui::Label lblClose{*this, "lblClose"};

    // Clears the note of Apply Edit.
    ui::Timer Timer1{*this, "Timer1"};

    // The mission open in the editor: its files, its lines (the mission store), its properties lines and
    // its flight lists. Replaced only by a complete reading of another mission.
    EditorStore editorStore;

    // The open dialog of Edit Mission...; it starts in the single-mission folder.
    ui::FileDialogRequest Dialog1;

    // Replaces Sortiva.ini with the settings of this run (WriteCurrentSettings).
    void Writeini();

    // The frame: command-label sizes for the language, combos beside their translated labels, and the
    // pressed and released looks of the title-bar buttons.
    void SizeLabels();
    void PositionCombos();
    void MinButDown();
    void MinButUp();
    void XButDown();
    void XButUp();

    // The colours of the editor's value lists.
    void SetComboColours();

    // Opens the All Flights dialog (Edit Settings...; also the quick-mission window's editor command).
    void EditFlightSettings();

    // The seven labels that show a value, each with the list that shows over the value, in design order.
    std::array<std::pair<ui::Label*, ui::ComboBox*>, 7> pairedLists();

protected:
    void Form_Initialize() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, ui::UnloadMode mode) override;

private:
    void setUpDesign();
    void wireHandlers();
    void placeVersionCaption();
    void installSimulatorFolders();
    void readCommandLine();

    void DragWindow();
    void Image1_MouseMove();

    // The mission editor's commands and lists; their work is done by the editor's modules.
    void imgOpen_Click();
    void imgApply_Click();
    void imgSaveSingle_Click();
    void imgSaveAsCoop_Click();
    void imgEdSettings_Click();
    void cboAircraft_Click();
    void cboWeapons_Click();
    void cboPlanes_Click();
    void cboMins_Click();
    void cboWeather_Click();
    void playerList_LostFocus(ui::ComboBox& list);
    void Timer1_Timer();
    void imgQuickMis_Click();
    void imgRedirect_Click();
    void imgStartFB_Click();
    void imgExit_Click();
    void lblMax_Click();
    void lblMin_Click();

    bool ActivatedOnce = false;
    bool minPressed_ = false;
    bool xPressed_ = false;
    int versionRight_ = 0;
};

}  // namespace sortiva
