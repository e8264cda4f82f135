/*
 * Builds the borderless main window. The constructor runs setUpDesign, which places every picture,
 * line, label, list and command, and then wireHandlers, which gives the command pictures their
 * faces and attaches the handlers. Pictures placed beyond the window's 11190 by 7890 area hold
 * button faces and language icons. Pressing on the background or on the listed labels drags the
 * window, and lblMin and lblMax with their line frames serve as title buttons. The player's flight
 * lists start hidden until a paired label's MouseMove reaches ManageComboVis.
 */
#include "shell/fmSortiva.h"

#include "editor/editing_lists.h"

#include "shell/window_pictures.h"
#include "shell/window_style.h"

namespace sortiva {
namespace {

// Used for the Environment frame's left edge and for the two top segments on either side of its
// title; the right and bottom edges are white.
constexpr ui::Colour frameGrey = ui::rgb(192, 192, 192);

void placeLine(ui::Line& line, int x1, int y1, int x2, int y2, ui::Colour colour) {
    line.setPoints(x1, y1, x2, y2);
    line.setBorderColor(colour);
    // Every line drawn through this helper is 2 wide.
    line.setBorderWidth(2);
}

// A white caption, sized to its text.
void designLabel(ui::Label& label, int left, int top, const ui::Font& font, const std::string& tag,
                 const std::string& caption) {
    // Forwards to the shared designLabel with white text.
    sortiva::designLabel(label, left, top, font, ui::colours::white, tag, caption);
}

void designButton(ui::Image& button, int left, int top, const std::string& toolTip) {
    sortiva::designButton(button, left, top);
    button.setToolTipText(toolTip);
}

// The right edge of the editor's panel in the front picture (346 pixels).
constexpr int editorPanelRight = 5190;

// The caption of a command of the editor's panel that stands beside the player's flight: it breaks onto a
// second line, within the panel, where the language makes it long.
void designPanelCaption(ui::Label& label, int left, int top, const std::string& tag, const std::string& caption) {
    // A fixed size: the caption is never measured.
    label.setTransparent(true);
    label.setForeColor(ui::colours::white);
    label.setFont(ui::Font{"Arial", 10, true});
    label.setTag(tag);
    label.setAutoSize(false);
    // The width runs to 90 short of the panel's right edge: lblSaveSingle at 3885 gets 5190 - 90 -
    // 3885 = 1215, with a height of 600 for two lines.
    label.move(left, top, editorPanelRight - 90 - left, 600);
    label.setCaption(caption);
}

}  // namespace

fmSortiva::fmSortiva(ui::Session& session) : ui::Form(session, "fmSortiva") {
    // Layout runs before wiring, so no handler is attached while the controls are still being set
    // up.
    setUpDesign();
    wireHandlers();
}

void fmSortiva::setUpDesign() {
    setCaption("Sortiva");
    setBorderStyle(ui::BorderStyle::None);
    setStartPosition(ui::StartPosition::CenterScreen);
    move(0, 0, 11190, 7890);
    setBackColor(ui::colours::black);
    setForeColor(ui::colours::white);

    // The background picture leaves a border of 30 inside the 11190-wide window: 30 + 11130 + 30 =
    // 11190.
    Image1.move(30, 30, 11130, 7830);
    Image1.setBorder(true);
    Image1.setPicture(DesignPicture("FrontPage.png"));
    // The front page shows as the program starts: it decodes while the rest of the start-up runs.
    Image1.picture().decodeAhead();
    Image3.setStretch(true);
    Image3.move(-60, 120, 540, 825);
    Image3.setPicture(DesignPicture("CornerIcon.png"));
    Image3.picture().decodeAhead();

    // Stores, outside the visible area.
    imgGB.move(12000, 0);
    imgGB.setPicture(DesignPicture("FrontPage.png"));
    // Like imgGB, these sit past the window's 11190 width and 7890 height, so they never show.
    imgFrIcon.move(12000, 8000);
    imgFrIcon.setPicture(DesignPicture("CornerIconFR.png"));
    imgNZIcon.move(12600, 8000);
    imgNZIcon.setPicture(DesignPicture("CornerIcon.png"));
    // Pairs each stored face picture with its file, so one loop places and loads all four.
    const struct {
        ui::Image& image;
        const char* file;
    } faces[] = {{imgUp, "ButtonUp.png"},
                 {imgDown, "ButtonDown.png"},
                 {imgUpRed, "ButtonUpRed.png"},
                 {imgDownRed, "ButtonDownRed.png"}};
    // The faces go 600 apart from 12000, at 12000, 12600, 13200 and 13800, each 495 wide.
    int faceLeft = 12000;
    for (const auto& face : faces) {
        face.image.move(faceLeft, 9000, 495, 555);
        face.image.setPicture(DesignPicture(face.file));
        faceLeft += 600;
    }

    // Title bar.
    const ui::Font titleFont{"Tahoma", 12, true};
    for (ui::Label* label : {&lblMin, &lblMax}) {
        label->setAlignment(ui::Alignment::Center);
        label->setFont(titleFont);
        label->setForeColor(ui::colours::white);
        label->setTransparent(true);
    }
    lblMin.move(10110, 210, 315, 315);
    lblMin.setCaption("_");
    lblMin.setToolTipText("Minimize");
    // Light grey top and left edges with dark shadow right and bottom edges frame lblMin as a
    // raised button; lblMax gets the same frame.
    placeLine(LnMinleft, 10065, 150, 10065, 550, ui::colours::lightGrey);
    placeLine(LnMinTop, 10050, 150, 10470, 150, ui::colours::lightGrey);
    placeLine(LnMinRight, 10470, 150, 10470, 550, ui::colours::darkShadow3D);
    placeLine(LnMinBot, 10065, 555, 10465, 555, ui::colours::darkShadow3D);
    lblMax.move(10665, 195, 315, 315);
    lblMax.setCaption("X");
    lblMax.setToolTipText("60");
    placeLine(LnXleft, 10620, 150, 10620, 550, ui::colours::lightGrey);
    placeLine(LnXTop, 10600, 150, 11020, 150, ui::colours::lightGrey);
    placeLine(LnXRight, 11025, 150, 11025, 550, ui::colours::darkShadow3D);
    placeLine(LnXBot, 10620, 555, 11020, 555, ui::colours::darkShadow3D);

    // The tag and caption are empty; the label only takes its font and place here.
    designLabel(lblVersion, 9000, 7500, ui::Font{"Tahoma", 8.25, true}, {}, {});
    lblVersion.setAlignment(ui::Alignment::Right);
    lblVersion.setForeColor(ui::colours::lightGrey);
    versionRight_ = 11040;
    // Right-aligned at versionRight_ once the initialisation has written the version.
    lblVersion.setCaption("vX.X.X");

    // The "Environment" group.
    placeLine(Line15, 120, 1110, 120, 3330, frameGrey);
    placeLine(Line14, 1830, 1110, 1830, 3330, ui::colours::white);
    placeLine(Line17, 120, 3330, 1830, 3330, ui::colours::white);
    // The top edge is two segments, 120 to 310 and 1350 to 1830, leaving a gap where the
    // Environment title sits.
    placeLine(Line16, 120, 1110, 310, 1110, frameGrey);
    placeLine(Line13, 1350, 1110, 1830, 1110, frameGrey);
    designLabel(lnlEnvironment, EnvironmentTitleLeft, 990, ui::Font{"Tahoma", 9.75, true}, "|10", "Environment");
    const ui::Font smallLabel{"Tahoma", 8.25, true};
    designLabel(lblHour, 330, 1290, smallLabel, "|11", "Hours");
    designCombo(cboHour, 330, 1530, 615);
    designLabel(lblMins, 1020, 1290, smallLabel, "|12", "Mins");
    designCombo(cboMins, 1020, 1530, 585);
    designLabel(lblWeather, 330, 1950, smallLabel, "|13", "Weather");
    designCombo(cboWeather, 330, 2190, 1275, "|31");
    designLabel(lblCloudHeight, 330, 2610, smallLabel, "|14", "Cloud Height");
    designCombo(cboCloudHeight, 330, 2850, 1275);

    // The plane list and the player's flight; each list stands 60 above its label.
    const ui::Font pairFont{"Tahoma", 9, true};
    // One table places all seven label and list pairs.
    const struct {
        ui::Label& label;
        ui::ComboBox& combo;
        int left, top, width;
        const char* tag;
        const char* caption;
        const char* comboTag;
    } pairs[] = {
        {lblPlaneLists, cboPlaneLists, 120, 3480, 1695, "", "Plane Lists", ""},
        {lblFlightPos, cboFlightPos, 180, 5580, 1155, "|19", "Flight Position:", "|42"},
        {lblWeapons, cboWeapons, 180, 5940, 2055, "|20", "Weapons:", ""},
        {lblAircraft, cboAircraft, 180, 6330, 2175, "|21", "Aircraft:", ""},
        {lblPlanes, cboPlanes, 180, 6720, 585, "|22", "Planes:", ""},
        {lblSkill, cboSkill, 180, 7110, 1125, "|23", "AI Skill:", "|49"},
        {lblFuel, cboFuel, 180, 7500, 915, "|24", "Fuel:", ""},
    };
    for (const auto& pair : pairs) {
        designLabel(pair.label, pair.left, pair.top, pairFont, pair.tag, pair.caption);
        // Each list stands 1500 right of its label and 60 above it: lblFlightPos at 180, 5580 puts
        // cboFlightPos at 1680, 5520.
        designCombo(pair.combo, pair.left + 1500, pair.top - 60, pair.width, pair.comboTag);
        // Hidden here; wireHandlers ties each paired label's MouseMove to ManageComboVis.
        pair.combo.setVisible(false);
    }

    // The open mission.
    designLabel(lblMisName, 120, 3960, ui::Font{"Tahoma", 9.75, true}, {}, {});
    lblMisName.setForeColor(ui::colours::lightGrey);
    designLabel(lblMap, 120, 4320, ui::Font{"Tahoma", 9.75, true}, {}, {});
    lblMap.setForeColor(ui::colours::lightGrey);
    designLabel(lblMisRewrite, 3240, 7470, ui::Font{"Tahoma", 12, true, true}, {}, {});
    lblMisRewrite.setAutoSize(false);
    lblMisRewrite.setAlignment(ui::Alignment::Center);
    // With a fixed, centred width, the rewrite notice keeps its place whatever the length of its
    // text.
    lblMisRewrite.setWidth(4665);

    // Commands: a picture button and its caption.
    const ui::Font commandFont{"Arial", 14, true};
    const ui::Font smallCommandFont{"Arial", 12, true};
    designButton(imgOpen, 2160, 1140, "75");
    designLabel(lblOpen, 2760, 1275, commandFont, "|27", "Edit Mission...");
    designButton(imgApply, 2160, 1800, "76");
    designLabel(lblApply, 2760, 1935, commandFont, "|28", "Apply Edit");
    designButton(imgEdSettings, 2160, 2460, "72");
    designLabel(lblOtherFlights, 2760, 2610, smallCommandFont, "|18", "Edit Settings...");
    designButton(imgSaveSingle, 3300, 5520, "71");
    designPanelCaption(lblSaveSingle, 3885, 5655, "|17", "Save As...");
    designButton(imgSaveAsCoop, 3300, 6180, "70");
    designPanelCaption(lblSaveAsCoop, 3885, 6315, "|16", "Save As Co-op...");
    // Apply Edit and Edit Settings start disabled, and the two Save commands start hidden.
    for (ui::Control* control :
         std::initializer_list<ui::Control*>{&imgApply, &lblApply, &imgEdSettings, &lblOtherFlights})
        control->setEnabled(false);
    for (ui::Control* control :
         std::initializer_list<ui::Control*>{&imgSaveSingle, &lblSaveSingle, &imgSaveAsCoop, &lblSaveAsCoop})
        control->setVisible(false);

    designButton(imgQuickMis, 7680, 3000, "74");
    designLabel(lblQuickMis, 8280, 3135, commandFont, "|26", "Quick Mission...");
    designButton(imgRedirect, 7680, 3720, "Select A Different  IL-2");
    designLabel(lblRedirect, 8280, 3855, commandFont, {}, "Redirect...");
    designButton(imgStartFB, 7680, 4440, {});
    designLabel(lblStartFB, 8280, 4575, commandFont, {}, "Launch...");
    // Launch starts disabled, picture and caption alike.
    imgStartFB.setEnabled(false);
    lblStartFB.setEnabled(false);
    designButton(imgExit, 7680, 5160, {});
    designLabel(lblClose, 8280, 5295, commandFont, "|29", "Exit");

    // The timer is set up stopped; its handler is Timer1_Timer.
    Timer1.setInterval(5000);
    Timer1.setEnabled(false);

    Dialog1.title = "Select Mission File";
    // The file dialog opens on *.mis files only.
    Dialog1.fileName = "*.mis";
    Dialog1.filter = "(*.mis)|*.mis";
}

void fmSortiva::wireHandlers() {
    for (ui::Image* button : {&imgOpen, &imgApply, &imgEdSettings, &imgSaveSingle, &imgSaveAsCoop,
                              &imgQuickMis, &imgRedirect, &imgStartFB})
        SetUpPictureButton(*button, ButtonFace::Normal);
    // Exit alone gets the red face.
    SetUpPictureButton(imgExit, ButtonFace::Red);
    // The buttons' faces show at the first paint too.
    imgOpen.picture().decodeAhead();
    imgExit.picture().decodeAhead();

    // The mouse arguments are ignored: a press on the form or on any of the listed labels drags
    // the borderless window. The command pictures, the lists, lblMin and lblMax are not in the
    // list.
    auto drag = [this](int, int, double, double) { DragWindow(); };
    MouseDown = drag;
    for (ui::Control* control : std::initializer_list<ui::Control*>{
             &Image1,         &Image3,        &lnlEnvironment, &lblHour,     &lblMins,       &lblWeather,
             &lblCloudHeight, &lblPlaneLists, &lblFlightPos,   &lblWeapons,  &lblAircraft,   &lblPlanes,
             &lblSkill,       &lblFuel,       &lblMisName,     &lblMap,      &lblMisRewrite, &lblVersion,
             &lblOpen,        &lblApply,      &lblClose,       &lblQuickMis, &lblStartFB,    &lblOtherFlights,
             &lblSaveAsCoop,  &lblSaveSingle})
        control->MouseDown = drag;
    Image1.MouseMove = [this](int, int, double, double) { Image1_MouseMove(); };

    // The title labels handle press, release and click separately.
    lblMin.MouseDown = [this](int, int, double, double) { MinButDown(); };
    lblMin.MouseUp = [this](int, int, double, double) { MinButUp(); };
    lblMin.Click = [this] { lblMin_Click(); };
    lblMax.MouseDown = [this](int, int, double, double) { XButDown(); };
    lblMax.MouseUp = [this](int, int, double, double) { XButUp(); };
    lblMax.Click = [this] { lblMax_Click(); };

    // The mission editor.
    imgOpen.Click = [this] { imgOpen_Click(); };
    imgApply.Click = [this] { imgApply_Click(); };
    imgSaveSingle.Click = [this] { imgSaveSingle_Click(); };
    imgSaveAsCoop.Click = [this] { imgSaveAsCoop_Click(); };
    imgEdSettings.Click = [this] { imgEdSettings_Click(); };
    // The plane-list choice goes to ShowEditorPlaneList with the whole window.
    cboPlaneLists.Click = [this] { ShowEditorPlaneList(*this); };
    cboAircraft.Click = [this] { cboAircraft_Click(); };
    cboWeapons.Click = [this] { cboWeapons_Click(); };
    cboPlanes.Click = [this] { cboPlanes_Click(); };
    // The number passed matches the label's tag: 19 for lblFlightPos, 23 for lblSkill and 24 for
    // lblFuel.
    cboFlightPos.Click = [this] { ShowPairChoice(cboFlightPos, lblFlightPos, 19); };
    cboSkill.Click = [this] { ShowPairChoice(cboSkill, lblSkill, 23); };
    cboFuel.Click = [this] { ShowPairChoice(cboFuel, lblFuel, 24); };
    cboMins.Click = [this] { cboMins_Click(); };
    cboWeather.Click = [this] { cboWeather_Click(); };
    for (ui::ComboBox* list : {&cboAircraft, &cboFlightPos, &cboFuel, &cboPlanes, &cboSkill, &cboWeapons})
        list->LostFocus = [this, list] { playerList_LostFocus(*list); };
    for (const auto& [label, list] : pairedLists())
        label->MouseMove = [this, list = list](int, int, double, double) { ManageComboVis(*this, *list); };
    Timer1.TimerEvent = [this] { Timer1_Timer(); };

    imgQuickMis.Click = [this] { imgQuickMis_Click(); };
    imgRedirect.Click = [this] { imgRedirect_Click(); };
    imgStartFB.Click = [this] { imgStartFB_Click(); };
    imgExit.Click = [this] { imgExit_Click(); };
}

}  // namespace sortiva
