/*
 * Builds the Save Mission dialog and writes two files for the quick mission. The first is the
 * mission file, made from the quick-mission window's line store plus, when its template box is
 * ticked, the template lines that IsWrittenTemplateLine accepts. The second is a three-line
 * properties file built from the description choices of the quick-mission and description windows.
 * Both go into the single-player or co-op folder picked by the option buttons. Each write failure
 * is reported through Written, and a full save adds a note to the title label that the next
 * keystroke in the title clears.
 */
#include "generator/dialogs/fmSaveAs.h"

#include "generator/dialogs/fmMisDescription.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/mission/mission_description.h"
#include "generator/mission/mission_output.h"
#include "generator/mission/mission_save.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "shell/app.h"
#include "shell/language.h"
#include "shell/main_sv.h"
#include "shell/message_boxes.h"
#include "shell/window_pictures.h"
#include "shell/window_style.h"

namespace sortiva {
namespace {

const ui::Font captionFont{"Tahoma", 9.75, true};

SaveKind KindOf(const fmSaveAs& dialog) {
    // Co-op only when its option is set; otherwise single player, which the constructor selects by
    // default.
    return dialog.optCoOp.value() ? SaveKind::Coop : SaveKind::SinglePlayer;
}

// Shows the warning of a file that was not written; true when there is none.
bool Written(const std::optional<ui::MessageBoxRequest>& failure) {
    // A present request means the write failed, so it is shown and false returned; an empty one
    // means the file was written.
    if (failure) ShowMessage(*failure);
    return !failure;
}

}  // namespace

fmSaveAs::fmSaveAs(ui::Session& session) : ui::Form(session, "fmSaveAs") {
    setTag("|620");
    setCaption("Save Sortiva Quick Mission");
    designDialog(*this, ui::BorderStyle::FixedDialog, ui::StartPosition::CenterScreen, style::boldFont, 4800,
                 3030);
    setMinMaxButtons(false);

    designLabel(lblMissionName, 120, 120, captionFont, ui::colours::white, "|63", "Enter Mission Title");
    txtMissionName.move(120, 420, 4560, 345);
    txtMissionName.setBackColor(ui::colours::white);
    txtMissionName.setForeColor(ui::colours::black);
    txtMissionName.setFont(captionFont);
    designFrame(fraMissionType, 120, 900, 4560, 615, "|621", "Mission Type");
    designBox(optSingle, 240, 270, 2040, 255, style::boldFont, "|622", "Single Player");
    designBox(optCoOp, 2400, 270, 2040, 255, style::boldFont, "|623", "Co-Operative");
    // Single player starts selected, so KindOf and targetFolder have a type before the user picks
    // one.
    optSingle.setValue(true);
    designButton(imgCreate, 120, 1680);
    designLabel(lblCreate, 720, 1830, captionFont, ui::colours::white, "|624", "Save Mission");
    designButton(imgCancel, 3120, 1680);
    designLabel(lblCancel, 3720, 1830, captionFont, ui::colours::white, "|60", "Close");
    designButton(imgAddDesc, 120, 2340);
    designLabel(lblAddDesc, 720, 2490, captionFont, ui::colours::white, "|625", "Mission Description...");

    SetUpPictureButton(imgCreate, ButtonFace::Normal);
    SetUpPictureButton(imgAddDesc, ButtonFace::Normal);
    SetUpPictureButton(imgCancel, ButtonFace::Red);
    imgCreate.Click = [this] { imgCreate_Click(); };
    imgAddDesc.Click = [this] { imgAddDesc_Click(); };
    imgCancel.Click = [this] { imgCancel_Click(); };
    txtMissionName.KeyUp = [this](int&, int) { txtMissionName_KeyUp(); };
}

void fmSaveAs::Form_Load() {
    TranslateForm(*this, modVar().LanguageIndex);
}

std::string fmSaveAs::targetFolder() const {
    return KindOf(*this) == SaveKind::Coop ? mainSV().CoopMisDir : mainSV().SingleMisDir;
}

bool fmSaveAs::SaveAsQuickMission() {
    fmQuickMis& quickMis = app().form<fmQuickMis>();
    std::vector<std::string> templateLines;
    // Template lines are added only when the template box is ticked, and then only those
    // IsWrittenTemplateLine accepts, in stored order.
    if (quickMis.chkUseTemplate.ticked())
        for (const std::string& line : quickMisSV().TemplateLines)
            if (IsWrittenTemplateLine(line)) templateLines.push_back(line);
    const std::vector<std::string> lines =
        SavedMissionLines(KindOf(*this), quickMis.lstQuickMisFile.items(), templateLines);
    return Written(WriteSavedFile(SavedMissionPath(targetFolder(), txtMissionName.text()), lines));
}

std::array<std::string, 3> fmSaveAs::MisPropertiesLines() {
    const DescriptionChoices choices =
        CurrentDescriptionChoices(app().form<fmQuickMis>(), app().form<fmMisDescription>());
    return MissionPropertiesLines(txtMissionName.text(), choices);
}

bool fmSaveAs::SaveAsMisProperties(const std::array<std::string, 3>& lines) {
    // The properties file goes into the same folder as the mission, named by SavedMissionTitle
    // from the text box with ".properties" appended.
    const std::string path = targetFolder() + SavedMissionTitle(txtMissionName.text()) + ".properties";
    return Written(WriteSavedFile(path, {lines.begin(), lines.end()}));
}

void fmSaveAs::PreviewDescription() {
    fmMisDescription& description = app().form<fmMisDescription>();
    // The preview is made from the same CurrentDescriptionChoices call that MisPropertiesLines
    // makes, taken at this moment.
    const DescriptionPreview preview = PreviewOf(CurrentDescriptionChoices(app().form<fmQuickMis>(), description));
    description.lblHeader.setCaption(preview.header);
    description.lblAllied.setCaption(preview.allied);
    description.lblAxis.setCaption(preview.axis);
}

// Save Mission: the dialog stays open, with its title and type, whatever comes of it.
void fmSaveAs::imgCreate_Click() {
    // Folder and title are checked before anything is built; a refusal shows its message and no
    // file is written.
    if (auto refusal = RefusedSave(targetFolder(), txtMissionName.text())) {
        ShowMessage(*refusal);
        return;
    }
    // The properties file's text is made and checked first: a description that it cannot hold leaves
    // both files unwritten.
    const std::array<std::string, 3> properties = MisPropertiesLines();
    if (auto refusal = RefusedDescription(properties)) {
        ShowMessage(*refusal);
        return;
    }
    // The || stops at the first failure: a mission file that was not written leaves the properties
    // file unwritten, while a failed properties write comes after a written mission file. In both
    // cases Written has already shown the warning.
    if (!SaveAsQuickMission() || !SaveAsMisProperties(properties)) return;
    // Only after both writes succeed does the label gain the note, made from strings 63 and 984.
    lblMissionName.setCaption(UIString(63) + " - " + UIString(984) + ".");
}

void fmSaveAs::imgAddDesc_Click() {
    PreviewDescription();
    // The preview is filled before the window opens, so it shows current choices; the window is
    // then shown modally, owned by this dialog.
    app().form<fmMisDescription>().showModal(this);
}

void fmSaveAs::imgCancel_Click() {
    hide();
}

// Typing in the title clears the note of the last save.
void fmSaveAs::txtMissionName_KeyUp() {
    lblMissionName.setCaption(UIString(63));
}

}  // namespace sortiva
