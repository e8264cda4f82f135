/*
 * Builds the Qt view for a control model by its kind, each view taking the form's window, the
 * model cast to its concrete class and the parent widget for its Qt widget. Menus and timers get
 * no view: createView gives null for them, and callers must allow for that.
 */
#include "desktop/button_views.h"
#include "desktop/combo_box_view.h"
#include "desktop/control_view.h"
#include "desktop/drive_list_views.h"
#include "desktop/frame_view.h"
#include "desktop/grid_view.h"
#include "desktop/image_view.h"
#include "desktop/label_view.h"
#include "desktop/list_box_view.h"
#include "desktop/list_view_view.h"
#include "desktop/picture_box_view.h"
#include "desktop/shape_views.h"
#include "desktop/text_box_view.h"

namespace desktop {

// Each case casts on the word of control.kind(), so a model must report the kind of its own class.
std::unique_ptr<ControlView> createView(FormWindow& window, ui::Control& control, QWidget* parent) {
    using K = ui::ControlKind;
    switch (control.kind()) {
        case K::Label:
            // The view comes back in a unique_ptr, so the caller owns it.
            return std::make_unique<LabelView>(window, static_cast<ui::Label&>(control), parent);
        case K::Image:
            return std::make_unique<ImageView>(window, static_cast<ui::Image&>(control), parent);
        case K::PictureBox:
            return std::make_unique<PictureBoxView>(window, static_cast<ui::PictureBox&>(control), parent);
        case K::ListBox:
            return std::make_unique<ListBoxView>(window, static_cast<ui::ListBox&>(control), parent);
        case K::ComboBox:
            return std::make_unique<ComboBoxView>(window, static_cast<ui::ComboBox&>(control), parent);
        case K::CheckBox:
            return std::make_unique<CheckBoxView>(window, static_cast<ui::CheckBox&>(control), parent);
        case K::OptionButton:
            return std::make_unique<OptionButtonView>(window, static_cast<ui::OptionButton&>(control),
                                                      parent);
        case K::Frame:
            return std::make_unique<FrameView>(window, static_cast<ui::Frame&>(control), parent);
        case K::TextBox:
            return std::make_unique<TextBoxView>(window, static_cast<ui::TextBox&>(control), parent);
        case K::Line:
            return std::make_unique<LineView>(window, static_cast<ui::Line&>(control), parent);
        case K::Shape:
            return std::make_unique<ShapeView>(window, static_cast<ui::Shape&>(control), parent);
        case K::DriveList:
            return std::make_unique<DriveListView>(window, static_cast<ui::DriveListBox&>(control), parent);
        case K::FolderList:
            return std::make_unique<FolderListView>(window, static_cast<ui::DirListBox&>(control), parent);
        case K::ListView:
            return std::make_unique<ListViewView>(window, static_cast<ui::ListView&>(control), parent);
        case K::Grid:
            return std::make_unique<GridView>(window, static_cast<ui::Grid&>(control), parent);
        // Menus and timers get no control view and end with the null return below.
        case K::Menu:
        case K::Timer:
            break;
    }
    // Null here means no view was made for the control.
    return nullptr;
}

}  // namespace desktop
