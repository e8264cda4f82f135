#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "catalogues/skin_folders.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "shell/main_sv.h"
#include "shell/program_paths.h"
#include "skins/fmQuickMisSkins.h"
#include "skins/skin_window_setup.h"
#include "support/list_entries.h"
#include "support/quick_mission_program.h"
#include "support/skin_pictures.h"

namespace sortiva::testing {

// The program with a skins folder of our own: player group 1 flies P_51D20NA, whose folder holds tiny
// bitmaps (two names that differ only in letter case, a damaged file the picture reader refuses, and names
// no mission line can hold); AI group 1 flies BF_109G6 with two bitmaps; player group 2 flies YAK_3, whose
// folder holds no bitmap; AI group 2 flies IAR_80, whose folder is missing.
struct SkinsWindowProgram : QuickMissionProgram {
    SkinsWindowProgram() {
        fmQuickMis& w = window();
        w.cboPlyrPlane1.setText("P_51D20NA");
        w.cboAIPlane1.setText("BF_109G6");
        w.cboPlyrPlane2.setText("YAK_3");
        w.cboAIPlane2.setText("IAR_80");
        for (const char* name : {"Camo.bmp", "a.bmp", "b.bmp", "c.bmp", "camo.bmp", "d.bmp"})
            write("P_51D20NA", name, TinyBitmap(0x2040C0));
        write("P_51D20NA", "damaged.bmp", "not a picture");
        test.platform().addUnreadablePicture(NativePath(SkinFilePath(folderOf("P_51D20NA"), "damaged.bmp")));
        write("P_51D20NA", "tab\there.bmp", TinyBitmap(0));
        write("P_51D20NA", "\xE6\x97\xA5\xE6\x9C\xAC.bmp", TinyBitmap(0));  // two CJK characters
        write("P_51D20NA", "notes.txt", "x");
        write("BF_109G6", "g1.bmp", TinyBitmap(0x00FF00));
        write("BF_109G6", "g2.bmp", TinyBitmap(0x0000FF));
        write("YAK_3", "readme.txt", "x");
        std::filesystem::remove_all(folderOf("IAR_80"));
    }

    fmQuickMisSkins& skins() { return test.app().form<fmQuickMisSkins>(); }

    std::string folderOf(const std::string& aircraft) { return AircraftSkinFolder(aircraft); }
    void write(const std::string& aircraft, const std::string& name, const std::string& bytes) {
        const std::filesystem::path folder = folderOf(aircraft);
        std::filesystem::create_directories(folder);
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }

    // The Skins button of the quick-mission window, the window closed again by its close button.
    void open() {
        test.platform().onModal("fmQuickMisSkins", [](ui::Form& form) {
            static_cast<fmQuickMisSkins&>(form).imgClose.userClick();
        });
        window().imgSkins.userClick();
    }
};

// A list's items replaced by these.
inline void Fill(ui::TextList& list, const std::vector<std::string>& items) {
    list.clear();
    for (const std::string& item : items)
        list.addItem(item);
}

// A Group Skin List at its initial values.
inline const std::vector<std::string> initialList{"True", "True", "True", "True",
                                                  "default", "default", "default", "default"};

// A click of the left mouse button on a control: press, then release over it.
inline void MouseClick(ui::Control& control) {
    control.userMouseDown(ui::LeftButton, 0, 30, 30);
    control.userMouseUp(ui::LeftButton, 0, 30, 30, true);
}

// Counts the group activations (the Click of the eight group options) and the file list's Clicks.
struct ActivationCount {
    explicit ActivationCount(fmQuickMisSkins& skins) {
        for (Side side : BothSides)
            for (int group = 1; group <= 4; ++group)
                skins.groupOption(side, group)->Click.connect([this] { ++activations; });
        skins.filSkins.Click.connect([this] { ++fileClicks; });
    }
    int activations = 0;
    int fileClicks = 0;
};

// The selected file of the file list, empty when none is.
inline std::string Selected(const fmQuickMisSkins& skins) {
    return skins.filSkins.listIndex() >= 0 ? skins.filSkins.text() : std::string();
}

// The values of the four Use Skin boxes, then of the four Markings On boxes, as a text like "1010 1111".
inline std::string Boxes(fmQuickMisSkins& skins) {
    std::string text;
    for (int plane = 1; plane <= 4; ++plane)
        text += std::to_string(skins.useSkinBox(plane)->value());
    text += ' ';
    for (int plane = 1; plane <= 4; ++plane)
        text += std::to_string(skins.markingsBox(plane)->value());
    return text;
}

// Whether the preview shows the picture (and not the notice).
inline bool PictureShown(const fmQuickMisSkins& skins) {
    return skins.imgSkins.visible() && !skins.lblNoSkin.visible();
}
inline bool NoticeShown(const fmQuickMisSkins& skins) {
    return !skins.imgSkins.visible() && skins.lblNoSkin.visible();
}

}  // namespace sortiva::testing
