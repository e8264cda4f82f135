/*
 * Builds a test window whose controls log every event they raise. The constructor fills the combo
 * and list, selects optA1 and then assigns handlers. Each handler appends a "name.Event" string to
 * `log`, so a test can drive the controls and compare `log` with the sequence it expects. Members
 * are built in declaration order, so the frames and `menu` exist before the controls that take
 * their addresses.
 */
#pragma once

#include <string>
#include <vector>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/session.h"

namespace ui::testing {

// A window with one control of each kind whose handlers write what ran into `log`.
class RecordingForm : public Form {
public:
    explicit RecordingForm(Session& session)
        : Form(session, "RecordingForm"),
          frameA(*this, "frameA"),
          frameB(*this, "frameB"),
          optA1(*this, "optA1", &frameA),
          optA2(*this, "optA2", &frameA),
          optB1(*this, "optB1", &frameB),
          check(*this, "check"),
          combo(*this, "combo"),
          list(*this, "list"),
          label(*this, "label"),
          image(*this, "image"),
          text(*this, "text"),
          picture(*this, "picture"),
          menu(*this, "mnuFile"),
          menuEntry(*this, "mnuOpen", &menu),
          timer(*this, "tmrClear") {
        // The combo and the list get the same three items, in the order A, B, C.
        for (const char* item : {"A", "B", "C"}) {
            combo.addItem(item);
            list.addItem(item);
        }
        // This and the addItem calls run before any handler is assigned, so the constructor leaves
        // `log` empty.
        optA1.setValue(true);
        record(optA1, "optA1");
        record(optA2, "optA2");
        record(optB1, "optB1");
        record(check, "check");
        record(combo, "combo");
        record(list, "list");
        record(label, "label");
        record(image, "image");
        record(picture, "picture");
        record(menuEntry, "mnuOpen");
        // These handlers are assigned outside record(): text and timer get no record() handlers at
        // all, while combo gets both kinds.
        text.Change = [this] { log.push_back("text.Change"); };
        combo.Change = [this] { log.push_back("combo.Change"); };
        timer.TimerEvent = [this] { log.push_back("tmrClear.Timer"); };
    }

    // Overwrites any handler already set on these eight events. Key events also log the key code,
    // e.g. "check.KeyDown 13". The lambdas copy `name` but capture `this`, so the form must
    // outlive any event they handle.
    void record(Control& control, const std::string& name) {
        control.Click = [this, name] { log.push_back(name + ".Click"); };
        control.DblClick = [this, name] { log.push_back(name + ".DblClick"); };
        control.MouseDown = [this, name](int, int, double, double) { log.push_back(name + ".MouseDown"); };
        control.MouseUp = [this, name](int, int, double, double) { log.push_back(name + ".MouseUp"); };
        control.KeyDown = [this, name](int& key, int) {
            log.push_back(name + ".KeyDown " + std::to_string(key));
        };
        control.KeyPress = [this, name](int& key) {
            log.push_back(name + ".KeyPress " + std::to_string(key));
        };
        control.GotFocus = [this, name] { log.push_back(name + ".GotFocus"); };
        control.LostFocus = [this, name] { log.push_back(name + ".LostFocus"); };
    }

    // Entries appear in the order the handlers ran.
    std::vector<std::string> log;
    Frame frameA, frameB;
    OptionButton optA1, optA2, optB1;
    CheckBox check;
    ComboBox combo;
    ListBox list;
    Label label;
    Image image;
    TextBox text;
    PictureBox picture;
    Menu menu, menuEntry;
    Timer timer;
};

}  // namespace ui::testing
