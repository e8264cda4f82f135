/*
 * Keeps each mod tool's changes to the mod aircraft file as a log of add, remove and replace edits
 * rather than as a finished list. Reload reads the file, refills the list and replays the log on
 * it. ReloadModFlyableList and WriteModFlyableList both go through Reload, and both do nothing
 * while mod content is off. A write clears the log only once the file was written; its failures
 * are reported by WarnOfModFileWrite. Helpers build file lines and compare them by their "="
 * fields.
 */
#include "tools/mod_flyable_edits.h"

#include <algorithm>
#include <optional>

#include "shell/language.h"
#include "shell/main_sv.h"
#include "shell/message_boxes.h"
#include "shell/message_texts.h"
#include "shell/mod_flyable_file.h"
#include "shell/program_paths.h"
#include "shell/text_routines.h"

namespace sortiva {

void ModFlyableEdits::add(std::string line) {
    edits_.push_back({Kind::Add, {}, std::move(line)});
}

void ModFlyableEdits::removeCode(std::string code) {
    edits_.push_back({Kind::Remove, std::move(code), {}});
}

void ModFlyableEdits::replaceCode(std::string code, std::string line) {
    edits_.push_back({Kind::Replace, std::move(code), std::move(line)});
}

std::string ModFlyableLine(const std::string& code, const std::string& army, const std::string& nation,
                           const std::string& key) {
    // For example, ("SPIT9", "Allied", "RAAF", "Spitfire") gives "SPIT9=Allied=RAAF=Spitfire".
    return code + "=" + army + "=" + nation + "=" + key;
}

const std::vector<std::string>& NationsOfArmy(const std::string& army) {
    static const std::vector<std::string> allied{"Great Britain", "RAAF", "RNZAF", "Russia", "USA"};
    static const std::vector<std::string> axis{"Germany", "Italy", "Japan", "Romania"};
    static const std::vector<std::string> none;
    // The army must match exactly, so "allied" gets the empty list.
    return army == "Allied" ? allied : army == "Axis" ? axis : none;
}

bool ModLineHasCode(const std::string& line, const std::string& code) {
    return SameTextIgnoringCase(ModEntryField(line, 1), code);
}

bool ModLinesRegisterAlike(const std::string& line, const std::string& other) {
    // Only fields 1 and 2 are compared: " spit9 =Allied=RAAF" and "SPIT9=allied=USA" register
    // alike, whatever their nations.
    for (int field = 1; field <= 2; ++field)
        if (!SameTextIgnoringCase(TrimBlanks(ModEntryField(line, field)), TrimBlanks(ModEntryField(other, field))))
            return false;
    return true;
}

void ModFlyableEdits::replayOn(ui::TextList& list) const {
    for (const Edit& edit : edits_) {
        switch (edit.kind) {
            case Kind::Add:
                if (std::ranges::none_of(list.items(),
                                         [&](const std::string& line) { return ModLinesRegisterAlike(line, edit.line); }))
                    list.addItem(edit.line);
                break;
            case Kind::Remove:
                // The loop walks backwards so that each removal shifts only lines already checked;
                // every match goes.
                for (int i = list.listCount() - 1; i >= 0; --i)
                    if (ModLineHasCode(list.list(i), edit.code)) list.removeItem(i);
                break;
            case Kind::Replace:
                // Only the first line with the code is replaced; the break below stops the loop.
                for (int i = 0; i < list.listCount(); ++i) {
                    if (!ModLineHasCode(list.list(i), edit.code)) continue;
                    // A sorted list puts the new line at its place in the order.
                    list.removeItem(i);
                    list.addItem(edit.line, i);
                    break;
                }
                break;
        }
    }
}

namespace {

// Reloads the list as ReloadModFlyableList does; gives how the file holds its text, nothing when it
// could not be read.
std::optional<core::TextEncoding> Reload(ui::TextList& list, const ModFlyableEdits& edits) {
    std::optional<ModFlyableText> file = ReadModFlyableText();
    // An unreadable file returns here, before clear(), so the list keeps its lines.
    if (!file) return std::nullopt;
    list.clear();
    list.addItems(file->items);
    edits.replayOn(list);
    return file->encoding;
}

}  // namespace

ModFileOutcome ReloadModFlyableList(ui::TextList& list, const ModFlyableEdits& edits) {
    // With mod content off nothing is read, and the list is left untouched.
    if (mainSV().AllowModContent == 0) return ModFileOutcome::ModContentOff;
    return Reload(list, edits) ? ModFileOutcome::Done : ModFileOutcome::Unreadable;
}

ModFileWrite WriteModFlyableList(ui::TextList& list, ModFlyableEdits& edits) {
    if (mainSV().AllowModContent == 0) return {ModFileOutcome::ModContentOff};
    // The write starts from the file as it now stands, so lines another tool wrote since this one
    // loaded are kept.
    const std::optional<core::TextEncoding> encoding = Reload(list, edits);
    if (!encoding) return {ModFileOutcome::Unreadable};
    const core::LinesWrite write = WriteModFlyableItems(list.items(), *encoding);
    switch (write.outcome) {
        case core::LinesWrite::Outcome::NotReadBack:
            // The index that the write reports is turned into that line's text, for the warning to
            // show.
            return {ModFileOutcome::NotReadBack, list.list(int(write.line))};
        case core::LinesWrite::Outcome::NotWritten:
            return {ModFileOutcome::NotWritten};
        case core::LinesWrite::Outcome::Written:
            break;
    }
    // Reached only after Written; the other outcomes return earlier with the log intact.
    edits.clear();
    return {ModFileOutcome::Done};
}

std::vector<std::string> LoadModFlyableItems() {
    // Gives the file as it stands, with no edits replayed.
    std::optional<ModFlyableText> file = ReadModFlyableText();
    if (file) return std::move(file->items);
    ShowMessage(NotReadMessage(NativePath(ModFlyableFilePath())));
    return {};
}

void WarnOfModFileWrite(const ModFileWrite& write) {
    const std::string path = NativePath(ModFlyableFilePath());
    ui::MessageBoxRequest message;
    switch (write.outcome) {
        case ModFileOutcome::Unreadable:
            message = NotReadMessage(path);
            break;
        case ModFileOutcome::NotWritten:
            message = FileNotWrittenMessage(path);
            break;
        case ModFileOutcome::NotReadBack:
            message = LineNotReadBackMessage(path, write.lineNotReadBack);
            break;
        case ModFileOutcome::Done:
        case ModFileOutcome::ModContentOff:
            return;
    }
    // The note is appended after a "\r". French takes it from the string table, English uses the
    // fixed text, and both end with a full stop.
    message.text += "\r" + (IsFrench() ? UIString(1752)
                                        : std::string("The changes made in this window are kept until it is "
                                                      "closed: Apply again once the file can be written")) +
                    ".";
    ShowMessage(message);
}

}  // namespace sortiva
