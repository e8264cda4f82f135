/*
 * Builds the warning requests that several areas share, each a Warning request with its icon,
 * title and text set. Most titles and texts are English, or joined from numbered string-table
 * entries when the interface is French. The read-back and character messages take their joining
 * words from the string table in either language. NotWrittenText gives the same body to both write
 * warnings, which differ only in title. LineNotReadBackMessage starts from the file-not-written
 * request and keeps its title, replacing only the text.
 */
#include "shell/message_texts.h"

#include <cstdio>

#include "core/cp1252.h"
#include "shell/language.h"

namespace sortiva {
namespace {

ui::MessageBoxRequest Warning(std::string title, std::string text) {
    // Buttons and default button keep the values the request starts with; only icon, title and
    // text are set here.
    ui::MessageBoxRequest request;
    request.icon = ui::MessageIcon::Warning;
    request.title = std::move(title);
    request.text = std::move(text);
    return request;
}

std::string NotWrittenText(const std::string& path) {
    // A lone carriage return in these texts breaks the line in the shown box.
    if (IsFrench())
        return UIString(1186) + " " + Quoted(path) + " " + UIString(1187) + ".\r" + UIString(1188) + ".";
    return "The file " + Quoted(path) +
           " could not be written.\rPlease check that the folder exists and that the file is not read-only.";
}

// A character between double quotes, with its code point where it has one ("ł" (U+0142)), so that a
// character that shows as nothing, or as another, is told all the same.
std::string CharacterText(const core::CharacterWithoutByte& character) {
    std::string text = Quoted(std::string(character.bytes));
    if (!character.codePoint) return text;
    char codePoint[16];
    // %04X pads to at least four hex digits, so code point 0x142 gives " (U+0142)". The longest
    // form, " (U+10FFFF)", still fits the 16 bytes with its terminator.
    std::snprintf(codePoint, sizeof codePoint, " (U+%04X)", unsigned(*character.codePoint));
    return text + codePoint;
}

}  // namespace

std::string Quoted(const std::string& text) {
    return '"' + text + '"';
}

ui::MessageBoxRequest NotWrittenMessage(const std::string& path) {
    return Warning(IsFrench() ? UIString(1185) : "Unable To Write Mission", NotWrittenText(path));
}

ui::MessageBoxRequest FileNotWrittenMessage(const std::string& path) {
    return Warning(IsFrench() ? UIString(946) : "Unable To Save File", NotWrittenText(path));
}

ui::MessageBoxRequest LineNotReadBackMessage(const std::string& path, const std::string& line) {
    // The request is taken whole for its icon and title, then its text is replaced in either
    // language, with the line that did not read back on a line of its own.
    ui::MessageBoxRequest message = FileNotWrittenMessage(path);
    message.text = UIString(1186) + " " + Quoted(path) + " " + UIString(1753) + ".\r" + UIString(1455) + "\r" + line;
    return message;
}

ui::MessageBoxRequest NotReadMessage(const std::string& path) {
    if (IsFrench())
        return Warning(UIString(947),
                       UIString(1186) + " " + Quoted(path) + " " + UIString(1750) + ".\r" + UIString(1751) + ".");
    return Warning("Unable To Read File", "The file " + Quoted(path) +
                                              " could not be read.\rIt has been left unchanged: nothing is written "
                                              "to it until it can be read.");
}

ui::MessageBoxRequest CharacterNotKeptMessage(std::string title, const std::string& subject, std::string_view text,
                                              const std::string& file, const std::string& advice) {
    const auto character = core::firstCharacterWithoutByte(text);
    // With no such character, the subject runs straight into the entry-1771 words. Otherwise the
    // named character sits between the subject and a comma.
    const std::string named = character ? " " + UIString(1770) + " " + CharacterText(*character) + "," : "";
    return Warning(std::move(title),
                   subject + named + " " + UIString(1771) + " " + file + ".\r" + advice + ".");
}

}  // namespace sortiva
