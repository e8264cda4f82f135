#include "shell/message_texts.h"

#include "shell/language.h"

namespace sortiva {

std::string Quoted(const std::string& text) {
    return '"' + text + '"';
}

ui::MessageBoxRequest NotWrittenMessage(const std::string& path) {
    ui::MessageBoxRequest request;
    request.icon = ui::MessageIcon::Warning;
    if (IsFrench()) {
        request.title = UIString(1185);
        request.text = UIString(1186) + " " + Quoted(path) + " " + UIString(1187) + ".\r" + UIString(1188) + ".";
    } else {
        request.title = "Unable To Write Mission";
        request.text = "The file " + Quoted(path) +
                       " could not be written.\rPlease check that the folder exists and that the file is not "
                       "read-only.";
    }
    return request;
}

}  // namespace sortiva
