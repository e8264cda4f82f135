#pragma once

#include "ui/platform.h"

namespace map_pictures {

// The platform of the program object that the drawing makes so that the program's tables can run: they
// read the interface texts (the nations' names) and nothing of the machine. It shows nothing, answers
// every question with no and starts nothing.
class QuietPlatform : public ui::Platform {
public:
    void showForm(ui::Form&) override {}
    void hideForm(ui::Form&) override {}
    void runModal(ui::Form&, ui::Form*) override {}
    void formUnloaded(ui::Form&) override {}
    void startWindowDrag(ui::Form&) override {}
    void setFocus(ui::Control&) override {}
    void popupMenu(ui::Form&, ui::Menu&, std::optional<std::pair<int, int>>) override {}
    ui::MessageAnswer messageBox(const ui::MessageBoxRequest&) override { return ui::MessageAnswer::Cancel; }
    std::optional<std::string> openFileDialog(const ui::FileDialogRequest&) override { return std::nullopt; }
    std::optional<std::string> saveFileDialog(const ui::FileDialogRequest&) override { return std::nullopt; }
    void timerChanged(ui::Timer&) override {}
    bool startProgram(const std::string&, const std::vector<std::string>&, const std::string&) override {
        return false;
    }
    std::unique_ptr<ui::ProgramHandle> startWatchedProgram(const std::string&, const std::vector<std::string>&,
                                                           const std::string&) override {
        return nullptr;
    }
    std::vector<std::string> drives() override { return {}; }
    int screenPixelsPerInch() override { return 96; }
    ui::Picture loadPicture(const std::string&) override { return {}; }
    ui::TextExtent measureText(const std::string&, const ui::Font&) override { return {}; }
    void setInterfaceLanguage(int) override {}
    void beep() override {}
    void repaintForm(ui::Form&) override {}
    void quit() override {}
};

}  // namespace map_pictures
