// The main window's creation, load and activation: the start-up of the whole program.
#include <algorithm>
#include <cmath>

#include "catalogues/plane_lists.h"
#include "core/text_file.h"
#include "editor/editing_lists.h"
#include "editor/editor_lists.h"
#include "editor/fmFlyable.h"
#include "generator/dialogs/fmAdvanced.h"
#include "generator/dialogs/fmFlyableList.h"
#include "generator/dialogs/fmMisDescription.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/quick_mission_window/parameter_files.h"
#include "naval/fmNavalProperties.h"
#include "shell/app.h"
#include "shell/countries.h"
#include "shell/fb_path_file.h"
#include "shell/fmFBDirectory.h"
#include "shell/fmSortiva.h"
#include "shell/folder_upkeep.h"
#include "shell/language.h"
#include "shell/main_sv.h"
#include "shell/message_boxes.h"
#include "shell/program_paths.h"
#include "shell/settings_file.h"
#include "shell/shared_routines.h"
#include "shell/text_routines.h"
#include "shell/version.h"
#include "shell/window_pictures.h"

namespace sortiva {
namespace {

constexpr char quote = '"';

std::string versionCaption(bool modContent) {
    return "v" + std::to_string(version::major) + "." + std::to_string(version::minor) + "." +
           std::to_string(version::revision) + (modContent ? " + MOD" : "");
}

// FBPath.txt is missing: the program cannot go on.
void showMissingFolderFile() {
    const std::string folder = app().programFolder();
    const std::string file = FBPathFilePath();
    if (IsFrench()) {
        ShowMessage(UIString(932),
                    UIString(876) + " " + quote + file + quote + " " + UIString(877) + ".\r" + UIString(878) +
                        ".\r\r" + UIString(879) + " " + quote + "FBPath.txt" + quote + " " + UIString(880) +
                        quote + folder + quote + " " + UIString(881),
                    ui::MessageIcon::Warning);
        return;
    }
    ShowMessage(
        "Sortiva Operation Error",
        "Sorry, the Sortiva required support file " + std::string(1, quote) + file + quote +
            " cannot be found.\rSortiva cannot continue without this support file.\r\r"
            "Please try reinstalling Sortiva to remedy this problem, or place a blank text file named "
            "\"FBPath.txt\" into the \"" +
            folder + "\" folder.",
        ui::MessageIcon::Warning);
}

// No simulator folders are known yet: the user is asked for them.
void showFolderRequest() {
    if (IsFrench()) {
        ShowMessage(UIString(933) + ".",
                    UIString(882) + " " + quote + UIString(883) + quote + " " + UIString(884) + ".\r" +
                        UIString(885) + ".",
                    ui::MessageIcon::Information);
        return;
    }
    ShowMessage("Need IL-2 1946 Location.",
                "Sortiva needs to know where the \"IL-2 1946\" folders are located.\r"
                "Please either key in the folder locations or browse using the directory list after closing "
                "this message.",
                ui::MessageIcon::Information);
}

// A picture of the folder for screens that are not at 96 pixels per inch, when it is there.
std::optional<ui::Picture> highDensityPicture(const std::string& fileName) {
    const std::string path = ProgramPath("120DPI Sup Files\\" + fileName);
    if (!FileExists(path)) return std::nullopt;
    return LoadPictureFile(path);
}

}  // namespace

void fmSortiva::Form_Initialize() {
    MainSV& sv = mainSV();
    const bool modContent = ReadAllowModContent();

    // The first use of a control of the window: the window loads here, before the caption is set.
    load();
    lblVersion.setCaption(versionCaption(modContent));
    placeVersionCaption();

    const std::string savedFiles = ProgramPath("Saved Sortiva Files\\");
    if (!FolderExists(savedFiles)) (void)CreateFolder(savedFiles);

    if (IsNormalDpi()) {
        Image1.setPicture(imgGB.picture());
        Image3.setPicture(IsFrench() ? imgFrIcon.picture() : imgNZIcon.picture());
    } else {
        Image1.setHeight(int(std::lround(Image1.height() * 1.25)));
        Image1.setWidth(int(std::lround(Image1.width() * 1.25)));
        if (auto picture = highDensityPicture("SortivaFrontPage120DPI.jpg")) Image1.setPicture(*picture);
        // Creating these windows runs their initialisation; the advanced options read the quick-mission
        // window's controls, so that window comes up here when it is not up yet.
        if (auto picture = highDensityPicture("AttackAssignDPI120.jpg"))
            app().form<fmAdvanced>().picAttackAssign.setPicture(*picture);
        if (auto picture = highDensityPicture("NavalPropBkGndDPI120.jpg"))
            app().form<fmNavalProperties>().picWater.setPicture(*picture);
        if (auto picture = highDensityPicture("P-40 Description BackgroundDPI120.bmp"))
            app().form<fmMisDescription>().Picture1.setPicture(*picture);
    }

    sv.ActiveFlightList = "Flyable";
    sv.MisFileOpening = false;
    sv.EditSettingsEnabled = false;
    sv.AITakeOff.clear();
    sv.PlyrTakeOff.clear();
    sv.AILanding.clear();
    sv.PlyrLanding.clear();
    sv.AIFleetSpeed = 31;
    sv.PlyrFleetSpeed = 31;
    sv.AIFleetROF = 33;
    sv.PlyrFleetROF = 33;

    SizeLabels();
    SetComboColours();

    PopulateHourList(cboHour);
    PopulateMinuteList(cboMins);
    PopulateWeatherList(cboWeather);
    PopulateWeatherList(app().form<fmQuickMis>().cboWeather);
    PopulateCloudHeightList(cboCloudHeight);
    PopulateCloudHeightList(app().form<fmQuickMis>().cboCloudHeight);
    PopulateFlightPosList(cboFlightPos);
    PopulatePlaneCountList(cboPlanes);
    PopulateFuelList(cboFuel);
    PopulateSkillList(cboSkill);

    lblWeapons.setCaption(UIString(20) + " default");
    sv.PlayerSide = PlayerSideName();
    sv.StartupComplete = true;

    TranslateForm(*this, modVar().LanguageIndex);
    // The fills and the translation chose entries, whose handling wrote values behind the labels: with no
    // mission open they read their bare captions, by which the lists are placed.
    ManageComboVis(*this, cboFlightPos);
    // The group's title sits on the frame's top line at its design place, or further left where the
    // language makes it too long to end short of the frame's right side.
    const int titleWidth = lnlEnvironment.width();
    lnlEnvironment.setLeft(std::max(Line15.x1() + 60, std::min(EnvironmentTitleLeft, Line14.x1() - 120 - titleWidth)));
    Line16.setX2(lnlEnvironment.left() - 50);
    Line13.setX1(lnlEnvironment.left() + titleWidth + 50);
    PositionCombos();
}

void fmSortiva::Form_Load() {
    MainSV& sv = mainSV();
    Mod_Var& language = modVar();
    sv.RedirectMode = false;

    if (!FileExists(FBPathFilePath())) {
        language.LanguageOffset = std::int16_t(GetLanguageOffset(language.LanguageIndex));
        showMissingFolderFile();
        session().endProgram();
    }

    // A file that holds no folders, or fewer than four lines, asks for the folders. The file itself stays
    // as it is until the folder dialog's Apply writes a new one.
    if (const auto folders = ReadFBPathFile()) {
        SetSimulatorFolders(*folders);
        Dialog1.initialFolder = NativePath(sv.FBPath + "Missions\\Single\\");
    } else {
        language.LanguageOffset = std::int16_t(GetLanguageOffset(language.LanguageIndex));
        showFolderRequest();
        fmFBDirectory& dialog = app().form<fmFBDirectory>();
        dialog.fraLanguage.setVisible(language.LanguageIndex == 0);
        dialog.showModal(nullptr);
    }

    // The folders are known from here on; a failure below must not ask for them again.
    try {
        installSimulatorFolders();
    } catch (const ui::ProgramEnd&) {
        throw;
    } catch (const std::exception& error) {
        Warn("Sortiva",
             std::string("Sortiva could not finish preparing the simulator folders:\r") + error.what());
    }
}

// Load steps that need the simulator folders: skin folders, the editor's plane lists (which bring up the
// quick-mission window in an ordinary start), the flyable list and the mission background.
void fmSortiva::installSimulatorFolders() {
    const MainSV& sv = mainSV();
    if (FolderExists(sv.SkinsDir)) CreateMissingSkinFolders();

    PopulateEditorPlaneLists();

    ui::ListBox& flyable = app().form<fmFlyableList>().lstFly;
    if (EndsWithFolder(sv.FBPath, "Pacific Fighters"))
        PopulatePacificFlyableLists(flyable);
    else
        PopulateFlyableLists(flyable);

    imgStartFB.setToolTipText(sv.FBPath);

    if (FileExists(ProgramPath("background.tga")) &&
        !FileExists(sv.FBPath + "Missions\\Single\\NN\\background.tga")) {
        CreateSingleMisFolders();
        CreateCoopMisFolder();
        if (!InstallMissionBackground())
            Warn("Sortiva", "Sortiva could not copy its mission background picture into the folder\r" +
                                sv.FBPath + "Missions\\Single\\NN\\");
    }
}

void fmSortiva::Form_Activate() {
    const MainSV& sv = mainSV();
    cboFlightPos.setVisible(false);
    if (FileExists(sv.FBPath + "il2fb.exe")) {
        imgStartFB.setEnabled(true);
        lblStartFB.setCaption(sv.FBPath.find("1946") != std::string::npos ? "IL-2 1946..."
                                                                          : "PF + FB + AEP...");
        lblStartFB.setEnabled(true);
    }
    if (FileExists(sv.FBPath + "pf.exe")) {
        imgStartFB.setEnabled(true);
        lblStartFB.setEnabled(true);
        lblStartFB.setCaption("Pacific Fighters...");
    }
    if (!ActivatedOnce) {
        // Set first: showing the quick-mission window below may activate this window again.
        ActivatedOnce = true;
        readCommandLine();
    }
}

// The command-line argument, looked at on the first activation only: a quick-mission parameter file.
void fmSortiva::readCommandLine() {
    const std::string& commandLine = app().commandLine();
    if (TrimBlanks(commandLine).empty()) return;
    std::string path = commandLine;
    if (path.front() == quote) path = path.size() >= 2 ? path.substr(1, path.size() - 2) : std::string();
    if (FileExists(path)) {
        fmQuickMis& quickMission = app().form<fmQuickMis>();
        OpenSortivaFromFile(path);
        quickMission.show();
        return;
    }
    Warn("Unrecognised Command Line Argument", "Unrecognised argument: " + commandLine);
}

void fmSortiva::placeVersionCaption() {
    lblVersion.setLeft(versionRight_ - lblVersion.width());
}

void fmSortiva::SetComboColours() {
    cboHour.setBackColor(ui::colours::black);
    cboMins.setBackColor(ui::rgb(119, 43, 43));
    for (ui::ComboBox* combo : {&cboWeather, &cboCloudHeight, &cboPlaneLists, &cboFlightPos, &cboFuel,
                                &cboAircraft, &cboPlanes, &cboSkill, &cboWeapons})
        combo->setBackColor(ui::colours::black);
}

}  // namespace sortiva
