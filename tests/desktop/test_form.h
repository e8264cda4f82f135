/*
 * A test window built on ui::Form that holds a control of each kind at fixed pixel positions, with
 * handlers that append "name.Event" strings to `log`. The constructor creates the menus and
 * controls, gives them captions and geometry, fills the list and combo box, then attaches the same
 * recording handlers to every control that controls() returns. Mouse and key handlers also
 * overwrite lastButton, lastX, lastY, lastShift and lastKey, so a test reads them for the latest
 * event only. Form_Activate counts activations, and cancelClose decides whether Form_QueryUnload
 * refuses a close.
 */
#pragma once

#include <string>
#include <vector>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/session.h"

namespace desktop::testing {

// A window with a control of each kind whose handlers write what ran into `log`. Geometry is given in
// pixels (times 15 for twips) so that the tests can aim at the widgets.
class TestForm : public ui::Form {
public:
    // Members are built in declaration order, so each parent (mnuFile, mnuPopup, fraGroup, picMap)
    // exists before the children that take its address.
    explicit TestForm(ui::Session& session)
        : Form(session, "TestForm"),
          mnuFile(*this, "mnuFile"),
          mnuOpen(*this, "mnuOpen", &mnuFile),
          mnuSeparator(*this, "mnuSeparator", &mnuFile),
          mnuTick(*this, "mnuTick", &mnuFile),
          mnuHidden(*this, "mnuHidden"),
          mnuPopup(*this, "mnuPopup"),
          mnuPopA(*this, "mnuPopA", &mnuPopup),
          mnuPopB(*this, "mnuPopB", &mnuPopup),
          fraGroup(*this, "fraGroup"),
          optInFrame(*this, "optInFrame", &fraGroup),
          picMap(*this, "picMap"),
          lblOnMap(*this, "lblOnMap", &picMap),
          lblTitle(*this, "lblTitle"),
          imgLogo(*this, "imgLogo"),
          lstPlanes(*this, "lstPlanes"),
          cboMap(*this, "cboMap"),
          chkSound(*this, "chkSound"),
          optA(*this, "optA"),
          optB(*this, "optB"),
          txtName(*this, "txtName"),
          lblUnder(*this, "lblUnder"),
          txtNotes(*this, "txtNotes"),
          linDivider(*this, "linDivider"),
          shpBox(*this, "shpBox"),
          tmrTick(*this, "tmrTick") {
        setCaption("Test window");
        setStartPosition(ui::StartPosition::Manual);
        // The form sits at 50,40 pixels and is 600 by 400; at 15 twips a pixel, px(600) is 9000
        // twips.
        move(px(50), px(40), px(600), px(400));
        mnuFile.setCaption("&File");
        mnuOpen.setCaption("&Open");
        mnuSeparator.setCaption("-");
        mnuTick.setCaption("&Sound");
        mnuHidden.setCaption("Hidden");
        mnuHidden.setVisible(false);
        mnuPopup.setCaption("Popup");
        mnuPopup.setVisible(false);
        mnuPopA.setCaption("Entry A");
        mnuPopB.setCaption("Entry B");

        place(fraGroup, 390, 10, 200, 100);
        fraGroup.setCaption("Group");
        place(optInFrame, 10, 20, 150, 20);
        place(picMap, 170, 10, 200, 150);
        place(lblOnMap, 10, 10, 50, 20);
        place(lblTitle, 10, 10, 100, 20);
        lblTitle.setCaption("Title");
        place(imgLogo, 120, 10, 40, 40);
        imgLogo.setStretch(true);
        place(lstPlanes, 10, 40, 100, 100);
        place(cboMap, 10, 150, 100, 22);
        place(chkSound, 10, 180, 100, 20);
        chkSound.setCaption("Sound");
        place(optA, 10, 205, 100, 20);
        place(optB, 10, 230, 100, 20);
        place(txtName, 120, 180, 150, 22);
        // lblUnder covers exactly the same rectangle as txtName.
        place(lblUnder, 120, 180, 150, 22);  // after the text box, beneath it all the same
        place(txtNotes, 120, 210, 150, 60);
        txtNotes.setMultiLine(true);
        // A line takes its two end points rather than a box: here a horizontal line at y 280 from
        // x 10 to x 300 pixels.
        linDivider.setPoints(px(10), px(280), px(300), px(280));
        place(shpBox, 390, 150, 100, 60);

        for (const char* plane : {"Bf-109", "Fw-190", "Spitfire"})
            lstPlanes.addItem(plane);
        for (const char* map : {"Crimea", "Kursk", "Moscow"})
            cboMap.addItem(map);

        // This runs after every control is constructed, so each one gets the recording handlers.
        for (ui::Control* control : controls())
            record(*control);
        // The form's own mouse handlers go through note and leave lastShift untouched, unlike the
        // controls' MouseDown.
        MouseDown = [this](int button, int, double x, double y) { note("form.MouseDown", button, x, y); };
        MouseUp = [this](int button, int, double x, double y) { note("form.MouseUp", button, x, y); };
        Click = [this] { log.push_back("form.Click"); };
        txtName.Change = [this] { log.push_back("txtName.Change"); };
        tmrTick.TimerEvent = [this] { log.push_back("tmrTick.Timer"); };
    }

    // px(10) is 10 * ui::twipsPerPixel, 150 twips at 15 twips a pixel.
    static int px(int pixels) { return pixels * ui::twipsPerPixel; }
    void place(ui::Control& control, int left, int top, int width, int height) {
        control.move(px(left), px(top), px(width), px(height));
    }

    // Mouse positions of the last press, in the control's units.
    double lastX = 0, lastY = 0;
    int lastButton = 0;
    int lastShift = 0;
    int lastKey = 0;
    std::vector<std::string> log;
    int activations = 0;
    bool cancelClose = false;

    ui::Menu mnuFile, mnuOpen, mnuSeparator, mnuTick, mnuHidden, mnuPopup, mnuPopA, mnuPopB;
    ui::Frame fraGroup;
    ui::OptionButton optInFrame;
    ui::PictureBox picMap;
    ui::Label lblOnMap;
    ui::Label lblTitle;
    ui::Image imgLogo;
    ui::ListBox lstPlanes;
    ui::ComboBox cboMap;
    ui::CheckBox chkSound;
    ui::OptionButton optA, optB;
    ui::TextBox txtName;
    ui::Label lblUnder;
    ui::TextBox txtNotes;
    ui::Line linDivider;
    ui::Shape shpBox;
    ui::Timer tmrTick;

protected:
    void Form_Activate() override { ++activations; }
    // A test sets cancelClose to keep the window open; cancel is 1 then, 0 otherwise.
    void Form_QueryUnload(int& cancel, ui::UnloadMode) override { cancel = cancelClose ? 1 : 0; }

private:
    // Shared by the form and control mouse-down handlers: logs the event and keeps its button and
    // position.
    void note(const std::string& what, int button, double x, double y) {
        log.push_back(what);
        lastButton = button;
        lastX = x;
        lastY = y;
    }
    void record(ui::Control& control) {
        const std::string name = control.name();
        // Each handler keeps its own copy of the control's name, taken once at wiring time.
        control.Click = [this, name] { log.push_back(name + ".Click"); };
        control.DblClick = [this, name] { log.push_back(name + ".DblClick"); };
        control.MouseDown = [this, name](int button, int shift, double x, double y) {
            lastShift = shift;
            note(name + ".MouseDown", button, x, y);
        };
        // A release only logs, so lastButton, lastX and lastY still hold the values of the last
        // press.
        control.MouseUp = [this, name](int, int, double, double) { log.push_back(name + ".MouseUp"); };
        // The key is read but left unchanged, so the control receives it as pressed.
        control.KeyDown = [this, name](int& key, int shift) {
            lastKey = key;
            lastShift = shift;
            log.push_back(name + ".KeyDown");
        };
        control.KeyPress = [this, name](int&) { log.push_back(name + ".KeyPress"); };
        control.GotFocus = [this, name] { log.push_back(name + ".GotFocus"); };
        control.LostFocus = [this, name] { log.push_back(name + ".LostFocus"); };
    }
};

}  // namespace desktop::testing
