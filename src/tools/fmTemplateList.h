#pragma once

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/text_list.h"

namespace sortiva {

// The template dialog "Mission Template Assignments": the imported template's file and the aircraft
// classes of its static planes of each side, with the commands that reassign them (Swap, Replace through
// the pick list fmAllPlanes, Reverse Team Assignments). The import fills it and shows it modally; Tools >
// Mission Templates > Properties... shows it again. It is hidden, never unloaded, so it keeps its lists.
class fmTemplateList : public ui::Form {
public:
    explicit fmTemplateList(ui::Session& session);

    // "Imported File: " and the template's file name; its tooltip the full path.
    ui::Label lblTemplatePath{*this, "lblTemplatePath"};
    ui::Label lblAllied{*this, "lblAllied"};
    ui::ListBox lstAllied{*this, "lstAllied"};
    ui::Label lblAxis{*this, "lblAxis"};
    ui::ListBox lstAxis{*this, "lstAxis"};
    ui::Image imgSwap{*this, "imgSwap"};
    ui::Label lblSwap{*this, "lblSwap"};
    ui::Label lblSwapArrows{*this, "lblSwapArrows"};
    ui::Image imgReplaceAllied{*this, "imgReplaceAllied"};
    ui::Label lblReplaceAllied{*this, "lblReplaceAllied"};
    ui::Image imgReplaceAxis{*this, "imgReplaceAxis"};
    ui::Label lblReplaceAxis{*this, "lblReplaceAxis"};
    ui::Image imgReverse{*this, "imgReverse"};
    ui::Label lblReverse{*this, "lblReverse"};
    ui::Image imgClose{*this, "imgClose"};
    ui::Label lblClose{*this, "lblClose"};
    // Hidden lists: the template's lines and a scratch list of the side exchange.
    ui::TextList lstTemplate{"lstTemplate"};
    ui::TextList lstTmpStore{"lstTmpStore"};

    // The side list whose selected class the open pick list replaces.
    ui::ListBox* TemplateReplaceList = nullptr;

protected:
    void Form_Load() override;
    // The title bar's close hides the dialog, as Close does, so that it keeps its lists.
    void Form_QueryUnload(int& cancel, ui::UnloadMode mode) override;

private:
    void setUpDesign();
};

}  // namespace sortiva
