#pragma once

#include <memory>
#include <vector>

#include "ui/menu.h"

class QAction;
class QMenu;
class QMenuBar;

namespace desktop {

class FormWindow;
class QtPlatform;

// One menu entry as a Qt action (and, for an entry with entries of its own, a submenu): caption, a
// separator for "-", tick, enabled, visible. Choosing it runs its Click; opening its submenu runs its
// Click first, as the old toolkit does for menu titles.
class MenuEntryView : public ui::ModelView {
public:
    MenuEntryView(FormWindow& window, ui::Menu& entry, QAction* action);
    ~MenuEntryView() override;
    MenuEntryView(const MenuEntryView&) = delete;
    MenuEntryView& operator=(const MenuEntryView&) = delete;

    void detach();
    void modelChanged(unsigned props) override;
    QAction* action() const { return action_; }
    // The user chose the entry or opened its submenu.
    void click();

private:
    FormWindow& window_;
    ui::Menu* entry_;
    QAction* action_;
};

// Builds the menu bar of a form from its top-level entries in design order, with a view for each entry.
std::vector<std::unique_ptr<MenuEntryView>> buildMenuBar(FormWindow& window, QMenuBar& bar);

// Fills a pop-up menu with the visible entries of `menu`. The entry the user picks with the left button
// (a click of another button on the pop-up chooses nothing) runs its Click through the platform as it is
// chosen, before the pop-up's loop returns. Opening a submenu runs that entry's Click through the platform.
void fillPopupMenu(QtPlatform& platform, QMenu& popup, ui::Menu& menu);

}  // namespace desktop
