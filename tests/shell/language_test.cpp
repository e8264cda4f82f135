/*
 * Tests the translation of windows and strings. GetLanguageOffset turns language indices 0 to 2
 * into 0, 5000 and 10000 and anything else into 0. TagNumber reads the number after "|" in a
 * control's tag, and TranslateForm replaces captions, list entries and menu captions with the
 * chosen language's string-table texts, but numeric tooltips only on the window named fmSortiva.
 * TaggedForm carries one control of each tag kind, and MainTaggedForm is the same window under
 * that name. TranslateForm also stores the offset in modVar(), which UIString reads, so UIString
 * answers in the language of the last translation.
 */
#include <gtest/gtest.h>

#include "shell/language.h"
#include "support/test_app.h"
#include "ui/controls.h"

namespace sortiva {
namespace {

// A window laid out with the kinds of tags and captions the program's windows carry.
class TaggedForm : public ui::Form {
public:
    // The window's name decides which special cases apply: the default fmQuickMis keeps numeric
    // tooltips, while fmSortiva translates them.
    TaggedForm(ui::Session& session, const char* name = "fmQuickMis") : ui::Form(session, name) {
        // Nothing before the bar: entry 400 becomes the window's caption, "Sortiva - Quick
        // Mission" in English.
        setTag("|400");
        lblTitle.setTag("caption|10");
        // No bar, so TagNumber gives 0 and the designed caption stays.
        lblPlain.setTag("706");
        lblPlain.setCaption("designed");
        // A numeric tooltip, translated to UIString(60) ("Close" or "Fermer") only on the main
        // window.
        lblTip.setToolTipText("60");
        chkLink.setTag("value|580");
        for (const char* item : {"Rookie", "Average", "Veteran", "Ace"})
            cboSkill.addItem(item);
        // Entry 49 supplies the whole list of skills. Translating refills the list and selects
        // entry 0, which fires Click once.
        cboSkill.setTag("text|49");
        for (const char* item : {"Small", "Medium", "Large"})
            cboIconSize.addItem(item);
        // Selected before translation; the icon sizes must keep both their entries and this index.
        cboIconSize.setTag("text|525");
        cboIconSize.setListIndex(1);
        for (const char* item : {"All", "Ace Expansion", "Pacific Fighters"})
            cboPlaneLists.addItem(item);
        cboPlaneLists.setTag("text|481");
        // The player's army list of the "Ace Expansion" plane list: the army block without RAAF and RNZAF.
        for (const char* item : {"Germany", "Great Britain", "Italy", "Japan", "Romania", "Russia", "USA"})
            cboPlyrArmy.addItem(item);
        // Translated entry by entry rather than replaced as a whole, so the seven entries keep
        // their order.
        cboPlyrArmy.setTag("text|546");
        mnuDelete.setCaption("338");
        // "-" marks a separator and is left alone, as is the non-numeric caption "Trawl".
        mnuSeparator.setCaption("-");
        mnuTrawl.setCaption("Trawl");
        // Records the text at each Click, showing that the selection made by translating goes
        // through the handler.
        cboSkill.Click = [this] { skillClicks.push_back(cboSkill.text()); };
    }
    ui::Label lblTitle{*this, "lblTitle"};
    ui::Label lblPlain{*this, "lblPlain"};
    ui::Label lblTip{*this, "lblTip"};
    ui::CheckBox chkLink{*this, "chkEditLink"};
    ui::ComboBox cboSkill{*this, "cboPlyrSkill1"};
    ui::ComboBox cboIconSize{*this, "cboIconSize"};
    ui::ComboBox cboPlaneLists{*this, "cboPlaneLists"};
    ui::ComboBox cboPlyrArmy{*this, "cboPlyrArmy"};
    ui::Menu mnuPopup{*this, "mnuPopup"};
    ui::Menu mnuDelete{*this, "mnuDelete", &mnuPopup};
    ui::Menu mnuSeparator{*this, "mnuSep", &mnuPopup};
    ui::Menu mnuTrawl{*this, "mnuTrawl", &mnuPopup};
    std::vector<std::string> skillClicks;
};

class MainTaggedForm : public TaggedForm {
public:
    explicit MainTaggedForm(ui::Session& session) : TaggedForm(session, "fmSortiva") {}
};

// Copies the entries in order so a whole list can be compared in one expectation.
std::vector<std::string> itemsOf(const ui::ComboBox& combo) {
    std::vector<std::string> items;
    for (int i = 0; i < combo.listCount(); ++i)
        items.push_back(combo.list(i));
    return items;
}

// TagNumber reads only what follows "|": "706" and "value" give 0, while "text|49" gives 49.
TEST(Language, OffsetsAndTagNumbers) {
    EXPECT_EQ(GetLanguageOffset(0), 0);
    EXPECT_EQ(GetLanguageOffset(1), 5000);
    EXPECT_EQ(GetLanguageOffset(2), 10000);
    EXPECT_EQ(GetLanguageOffset(-1), 0);
    EXPECT_EQ(GetLanguageOffset(3), 0);
    EXPECT_EQ(TagNumber(""), 0);
    EXPECT_EQ(TagNumber("   "), 0);
    EXPECT_EQ(TagNumber("value"), 0);
    EXPECT_EQ(TagNumber("706"), 0);
    EXPECT_EQ(TagNumber("text|49"), 49);
    EXPECT_EQ(TagNumber("|400"), 400);
}

// Text that is not a plain integer, or one that does not fit, counts as no number; 2147483647
// still fits and is kept.
TEST(Language, NumbersBeyondTheirTypeCountAsNoNumber) {
    EXPECT_EQ(TagNumber("|2d15A2"), 0);
    EXPECT_EQ(TagNumber("|-3e9"), 0);
    EXPECT_EQ(TagNumber("|1e400"), 0);
    EXPECT_EQ(TagNumber("|2147483647"), 2147483647);

    testing::TestApp test;
    MainTaggedForm& form = test.app().form<MainTaggedForm>();
    // These values lie outside what a tooltip number may be, so even the main window leaves the
    // tooltips as written.
    for (const char* tip : {"99999", "-40000", "1e9"}) {
        form.lblTip.setToolTipText(tip);
        TranslateForm(form, 0);
        EXPECT_EQ(form.lblTip.toolTipText(), tip) << "a tooltip out of range stays as it is";
    }
}

// Parameter 0 is English and 1 is French.
class TranslateFormTest : public ::testing::TestWithParam<int> {
protected:
    testing::TestApp test;
};

TEST_P(TranslateFormTest, PutsTheLanguagesTextsIntoTheWindow) {
    const int language = GetParam();
    TaggedForm& form = test.app().form<TaggedForm>();
    TranslateForm(form, std::int16_t(language));
    const bool french = language == 1;

    // Only index 1 yields offset 5000; index 0 yields 0.
    EXPECT_EQ(modVar().LanguageOffset, french ? 5000 : 0);
    EXPECT_EQ(form.caption(),
              french ? "Générateur de Missions Rapides - Sortiva" : "Sortiva - Quick Mission");
    EXPECT_EQ(form.lblTitle.caption(), french ? "Environnement" : "Environment");
    EXPECT_EQ(form.lblPlain.caption(), "designed") << "a tag without \"|\" names no entry";
    EXPECT_EQ(itemsOf(form.cboSkill),
              french ? (std::vector<std::string>{"Débutant", "Moyen", "Vétéran", "As"})
                     : (std::vector<std::string>{"Rookie", "Average", "Veteran", "Ace"}));
    EXPECT_EQ(form.cboSkill.listIndex(), 0);
    // Exactly one click, seen with the first entry already selected.
    EXPECT_EQ(form.skillClicks, std::vector<std::string>{form.cboSkill.list(0)})
        << "selecting runs the handler";
    EXPECT_EQ(itemsOf(form.cboIconSize), (std::vector<std::string>{"Small", "Medium", "Large"}));
    EXPECT_EQ(form.cboIconSize.text(), "Medium") << "the icon sizes keep their entries and selection";
    EXPECT_EQ(form.cboPlaneLists.text(), "") << "the plane lists keep theirs";
    EXPECT_EQ(form.mnuDelete.caption(), french ? "Efface" : "Delete");
    EXPECT_EQ(form.mnuSeparator.caption(), "-");
    EXPECT_EQ(form.mnuTrawl.caption(), "Trawl");
    EXPECT_EQ(form.lblTip.toolTipText(), "60") << "only a few windows translate numeric tooltips";
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, TranslateFormTest, ::testing::Values(0, 1));

// Translating back to English restores the English entries and selects the first one, "Germany".
TEST(TranslateForm, ShortListIsTranslatedEntryByEntry) {
    testing::TestApp test;
    TaggedForm& form = test.app().form<TaggedForm>();
    TranslateForm(form, 1);
    EXPECT_EQ(itemsOf(form.cboPlyrArmy), (std::vector<std::string>{"Allemagne", "Grande Bretagne", "Italie",
                                                                   "Japon", "Roumanie", "Russie", "USA"}));
    TranslateForm(form, 0);
    EXPECT_EQ(itemsOf(form.cboPlyrArmy), (std::vector<std::string>{"Germany", "Great Britain", "Italy",
                                                                   "Japan", "Romania", "Russia", "USA"}));
    EXPECT_EQ(form.cboPlyrArmy.text(), "Germany");
}

TEST(TranslateForm, MainWindowTranslatesNumericTooltips) {
    testing::TestApp test;
    MainTaggedForm& form = test.app().form<MainTaggedForm>();
    TranslateForm(form, 1);
    EXPECT_EQ(form.lblTip.toolTipText(), "Fermer");
}

// UIString reads the offset stored by TranslateForm, not LanguageIndex: setting index 1 alone
// still gives the English text until a window is translated.
TEST(UIString, LooksUpWithTheOffsetOfTheLastTranslation) {
    testing::TestApp test;
    modVar().LanguageIndex = 1;
    EXPECT_EQ(UIString(60), "Close") << "nothing was translated yet";
    TranslateForm(test.app().form<TaggedForm>(), modVar().LanguageIndex);
    EXPECT_EQ(UIString(60), "Fermer");
}

}  // namespace
}  // namespace sortiva
