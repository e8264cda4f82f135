#include "desktop/menu_views.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>

#include "desktop/form_window.h"
#include "desktop/qt_platform.h"
#include "desktop/units.h"
#include "ui/form.h"

namespace desktop {
namespace {

// A pop-up's entries answer the left button alone, as the old toolkit's pop-ups did: a right click that
// lands on a pop-up (one that came up late, under the pointer on its way elsewhere) chooses nothing. A
// press of any button outside the pop-up still closes it.
class LeftButtonChoice : public QObject {
public:
    explicit LeftButtonChoice(QMenu& menu) : QObject(&menu), menu_(menu) { menu.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &menu_) return false;
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick: {
                const auto* mouse = static_cast<QMouseEvent*>(event);
                return mouse->button() != Qt::LeftButton &&
                       menu_.rect().contains(mouse->position().toPoint());
            }
            default:
                return false;
        }
    }

private:
    QMenu& menu_;
};

void showEntry(QAction& action, const ui::Menu& entry) {
    action.setSeparator(entry.isSeparator());
    action.setText(toQString(entry.caption()));
    // Only ticked entries are checkable, so that unticked ones show no empty box.
    action.setCheckable(entry.checked());
    action.setChecked(entry.checked());
    action.setEnabled(entry.enabled());
    action.setVisible(entry.visible());
}

// Adds the views of `entry` and its entries to `views`; `parent` is the submenu that holds it, or null
// for the bar.
void addEntry(FormWindow& window, QMenuBar& bar, QMenu* parent, ui::Menu& entry,
              std::vector<std::unique_ptr<MenuEntryView>>& views) {
    QMenu* submenu = nullptr;
    QAction* action;
    if (!entry.entries().empty()) {
        submenu = new QMenu(toQString(entry.caption()), parent ? static_cast<QWidget*>(parent) : &bar);
        action = parent ? parent->addMenu(submenu) : bar.addMenu(submenu);
    } else {
        action = parent ? parent->addAction(toQString(entry.caption()))
                        : bar.addAction(toQString(entry.caption()));
    }
    auto owned = std::make_unique<MenuEntryView>(window, entry, action);
    MenuEntryView* view = owned.get();
    views.push_back(std::move(owned));
    if (submenu) {
        QObject::connect(submenu, &QMenu::aboutToShow, submenu, [view] { view->click(); });
        for (ui::Menu* child : entry.entries())
            addEntry(window, bar, submenu, *child, views);
    } else {
        QObject::connect(action, &QAction::triggered, action, [view] {
            view->click();
            // Qt toggles a checkable action by itself; show the model's tick again.
            view->modelChanged(ui::prop::Value);
        });
    }
}

}  // namespace

MenuEntryView::MenuEntryView(FormWindow& window, ui::Menu& entry, QAction* action)
    : window_(window), entry_(&entry), action_(action) {
    QString name = toQString(entry.name());
    if (entry.index() >= 0) name += QStringLiteral("(%1)").arg(entry.index());
    action_->setObjectName(name);
    entry.attachView(this);
    showEntry(*action_, entry);
}

MenuEntryView::~MenuEntryView() {
    detach();
}

void MenuEntryView::detach() {
    if (entry_ && entry_->view() == this) entry_->attachView(nullptr);
    entry_ = nullptr;
}

void MenuEntryView::click() {
    if (ui::Menu* entry = entry_) window_.platform().dispatch([entry] { entry->userClick(); });
}

void MenuEntryView::modelChanged(unsigned props) {
    if (!entry_) return;
    showEntry(*action_, *entry_);
    if ((props & ui::prop::Visible) && entry_->parentMenu() == nullptr) window_.menuBarChanged();
}

std::vector<std::unique_ptr<MenuEntryView>> buildMenuBar(FormWindow& window, QMenuBar& bar) {
    std::vector<std::unique_ptr<MenuEntryView>> views;
    for (ui::Control* control : window.form()->controls()) {
        if (control->kind() != ui::ControlKind::Menu) continue;
        auto& entry = static_cast<ui::Menu&>(*control);
        if (entry.parentMenu() == nullptr) addEntry(window, bar, nullptr, entry, views);
    }
    return views;
}

void fillPopupMenu(QtPlatform& platform, QMenu& popup, ui::Menu& menu) {
    new LeftButtonChoice(popup);
    for (ui::Menu* entry : menu.entries()) {
        if (!entry->visible()) continue;
        if (entry->isSeparator()) {
            popup.addSeparator();
        } else if (!entry->entries().empty()) {
            QMenu* submenu = popup.addMenu(toQString(entry->caption()));
            submenu->menuAction()->setEnabled(entry->enabled());
            QObject::connect(submenu, &QMenu::aboutToShow, submenu,
                             [&platform, entry] { platform.dispatch([entry] { entry->userClick(); }); });
            fillPopupMenu(platform, *submenu, *entry);
        } else {
            QAction* action = popup.addAction(toQString(entry->caption()));
            action->setObjectName(toQString(entry->name()));
            action->setEnabled(entry->enabled());
            action->setCheckable(entry->checked());
            action->setChecked(entry->checked());
            // The entry's Click runs as the choice is made, before the pop-up's caller goes on; input that
            // comes after the choice waits until that caller has returned (HeldInput).
            QObject::connect(action, &QAction::triggered, action,
                             [&platform, entry] { platform.dispatch([entry] { entry->userClick(); }); });
        }
    }
}

}  // namespace desktop
