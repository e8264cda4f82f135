#include "skins/skin_file_views.h"

#include "shell/window_style.h"
#include "skins/skin_lists.h"
#include "ui/controls.h"

namespace sortiva {

void designSkinFileList(ui::FileListBox& list, int left, int width) {
    list.setPattern("*.bmp");
    list.setNameFilter(IsSkinFileName);
    // Choosing the file already chosen runs nothing: the group activation, which the file list's Click
    // runs, selects the group's file again and ends there.
    list.setReselectRunsClick(false);
    list.move(left, 390, width, 4200);
    designWhiteOnBlack(list, style::comboFont);
}

void designSkinPreview(ui::Frame& frame, ui::Image& image, ui::Label& notice, int frameLeft, int frameWidth,
                       int imageLeft) {
    designFrame(frame, frameLeft, 120, frameWidth, 4470, "|617",
                "Skin File Preview  --   --  (Double Click For Full Size Image)");
    image.move(imageLeft, 270, 4095, 4095);
    image.setStretch(true);
    notice.move(120, 270, frameWidth - 240, 4095);
    notice.setTag("|615");
    notice.setCaption("No Skins Selected For This Flight Group");
    notice.setAlignment(ui::Alignment::Center);
    notice.setWordWrap(true);
    notice.setTransparent(true);
    notice.setForeColor(ui::colours::red);
    notice.setFont(ui::Font{"Tahoma", 36, true});
    notice.setVisible(false);
}

}  // namespace sortiva
