// The warnings about a file of the program's own, in both languages.
#include <gtest/gtest.h>

#include "shell/language.h"
#include "shell/message_texts.h"
#include "support/test_app.h"

namespace sortiva {
namespace {

// Each case sets both the language index and the language offset derived from it, so the message
// function builds its title and text in that language; the four cases cover both functions in both
// languages.
TEST(MessageTexts, AFileNotReadOrNotWrittenIsNamedInTheInterfaceLanguage) {
    struct Case {
        std::int16_t language;
        ui::MessageBoxRequest (*message)(const std::string&);
        const char* title;
        const char* text;
    };
    const Case cases[] = {
        {0, NotReadMessage, "Unable To Read File",
         "The file \"C:\\S\\SVModFlyable.txt\" could not be read.\rIt has been left unchanged: nothing is written "
         "to it until it can be read."},
        {1, NotReadMessage, "Impossible de Lire le Fichier",
         "Le fichier \"C:\\S\\SVModFlyable.txt\" n'a pas pu être lu.\rIl a été laissé tel quel : rien n'y est écrit "
         "tant qu'il ne peut pas être lu."},
        {0, FileNotWrittenMessage, "Unable To Save File",
         "The file \"C:\\S\\SVModFlyable.txt\" could not be written.\rPlease check that the folder exists and that "
         "the file is not read-only."},
        {1, FileNotWrittenMessage, "Impossible d'Enregistrer le Fichier",
         "Le fichier \"C:\\S\\SVModFlyable.txt\" n'a pas pu être écrit.\rVeuillez vérifier que le dossier existe et "
         "que le fichier n'est pas en lecture seule."},
    };
    for (const Case& c : cases) {
        // A fresh TestApp per case keeps the language state of one case from carrying into the
        // next.
        testing::TestApp test;
        SetLanguageIndex(c.language);
        modVar().LanguageOffset = std::int16_t(GetLanguageOffset(c.language));
        // The path goes into the text unchanged and in quotes, and the two sentences of each text
        // are split by a lone "\r".
        const ui::MessageBoxRequest request = c.message("C:\\S\\SVModFlyable.txt");
        // The title is streamed as the failure label so a failing check shows which case it came
        // from.
        EXPECT_EQ(request.icon, ui::MessageIcon::Warning) << c.title;
        EXPECT_EQ(request.title, c.title);
        EXPECT_EQ(request.text, c.text);
    }
}

}  // namespace
}  // namespace sortiva
