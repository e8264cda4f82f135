#pragma once

#include <QPalette>
#include <QPointF>
#include <functional>
#include <memory>
#include <vector>

#include "ui/control.h"

class QWidget;

namespace desktop {

class FormWindow;

// The widget of one control, kept in step with its model. Each kind of control has its own view; the
// widget belongs to its parent widget, the view to the form's window.
class ControlView : public ui::ModelView {
public:
    ControlView(FormWindow& window, ui::Control& control);
    ~ControlView() override;
    ControlView(const ControlView&) = delete;
    ControlView& operator=(const ControlView&) = delete;

    // The model, or null once it is gone (its form was unloaded).
    ui::Control* control() const { return control_; }
    QWidget* widget() const { return widget_; }
    FormWindow& window() const { return window_; }
    // Stops listening to the model, which is about to go.
    void detach();

    void modelChanged(unsigned props) final;

    // Where the twips origin of this container's children lies in its widget.
    virtual QPoint childOrigin() const { return {}; }
    // Whether the model takes the place of the widget's own mouse handling (labels, check boxes...), or
    // the widget works as Qt makes it and the model hears of the mouse too (lists, text boxes).
    virtual bool swallowsMouse() const { return true; }
    // Whether the model alone hears the wheel over the control (the widget does not scroll by itself).
    virtual bool swallowsWheel() const { return swallowsMouse(); }
    // A position in the widget, in pixels, in the control's own units: twips, or a picture box's scale.
    virtual QPointF toControlUnits(QPointF pixels) const;
    // Called before a press of the user's is reported.
    virtual void beforeMousePress(QPointF /*pixels*/) {}
    virtual void applyGeometry();

    // Runs a call into the model for something the user did; nothing once the model is gone.
    void dispatch(const std::function<void(ui::Control&)>& call);

protected:
    // Sets up the widget made by the kind's view: its name, mouse tracking, no mouse propagation to
    // the container (the model decides who hears a press).
    void setWidget(QWidget* widget);
    // The kind's own properties.
    virtual void refresh(unsigned props) = 0;
    // The palette roles the widget paints its back and text colours with.
    virtual std::vector<QPalette::ColorRole> backRoles() const {
        return {QPalette::Window, QPalette::Button};
    }
    virtual std::vector<QPalette::ColorRole> foreRoles() const {
        return {QPalette::WindowText, QPalette::ButtonText};
    }
    // Whether Qt fills the widget's background in the back colour (painted widgets do it themselves).
    virtual bool fillsBackground() const { return true; }
    // Where the widget lies in its parent, in pixels.
    QRect placement() const;

private:
    void applyStyle();

    FormWindow& window_;
    ui::Control* control_;
    QWidget* widget_ = nullptr;
};

// The view for a control of any kind; null for controls without a widget (timers, menu entries).
std::unique_ptr<ControlView> createView(FormWindow& window, ui::Control& control, QWidget* parent);

// A control whose widget is an entry field (text boxes, lists, combo boxes): it paints with Base and Text,
// and a closed combo box with Button and ButtonText.
class EntryFieldView : public ControlView {
public:
    using ControlView::ControlView;

protected:
    std::vector<QPalette::ColorRole> backRoles() const override { return {QPalette::Base, QPalette::Button}; }
    std::vector<QPalette::ColorRole> foreRoles() const override {
        return {QPalette::Text, QPalette::ButtonText};
    }
};

}  // namespace desktop
