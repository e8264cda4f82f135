/*
 * Checks when an auto-sized label measures its caption through the platform: setters only mark a
 * fitting as due, and the first read of width or height measures with the caption and font current
 * at that moment. CountingPlatform counts every measurement the label makes, while the fixture's
 * own measure call bypasses the count. Later tests check how a width or height set by code, word
 * wrap and turning auto-size off interact with a pending fitting, and that an attached view reads
 * the fitted width when geometry changes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "recording_form.h"
#include "support/scripted_platform.h"

namespace ui::testing {
namespace {

// Counts each measureText call before passing it to the scripted platform, so a test can see
// exactly when the label measured.
class CountingPlatform : public ScriptedPlatform {
public:
    TextExtent measureText(const std::string& text, const Font& font) override {
        ++measures;
        return ScriptedPlatform::measureText(text, font);
    }
    int measures = 0;
};

class LabelSizing : public ::testing::Test {
protected:
    TextExtent measure(const std::string& caption) {
        // The qualified call skips the counting override, so the test's own measurements never add
        // to measures.
        return platform.ScriptedPlatform::measureText(caption, label.font());
    }

    CountingPlatform platform;
    Session session{platform};
    Label& label = session.form<RecordingForm>().label;
};

// Five setters measure nothing. The first width read measures once, with the last caption at size
// 14, and later reads reuse that size.
TEST_F(LabelSizing, AnAutoSizedLabelMeasuresItsCaptionWhenItsSizeIsAskedFor) {
    label.setAutoSize(true);
    label.setCaption("Quick");
    label.setCaption("Quick Mission");
    label.setFontSize(14);
    label.setCaption("Quick Mission...");
    EXPECT_EQ(platform.measures, 0) << "nobody asked for the size yet";
    const TextExtent extent = measure("Quick Mission...");
    EXPECT_EQ(label.width(), extent.width);
    EXPECT_EQ(label.height(), extent.height);
    EXPECT_EQ(platform.measures, 1);
    EXPECT_EQ(label.width(), extent.width);
    EXPECT_EQ(platform.measures, 1) << "a size once measured is kept";
}

// The size fitted to "Fitted caption" stays once auto-size is off. It is measured on first read in
// the font it had then, because the size-20 font and the "x" caption come after it.
TEST_F(LabelSizing, ASizeThatStaysIsMeasuredWhenAskedForByTheCaptionAndFontItStayedWith) {
    label.setAutoSize(true);
    label.setCaption("Fitted caption");
    label.setAutoSize(false);
    EXPECT_EQ(platform.measures, 0) << "turning auto-size off asks for no size";
    const TextExtent fitted = measure("Fitted caption");
    label.setFontSize(20);
    label.setCaption("x");
    EXPECT_EQ(label.width(), fitted.width);
    EXPECT_EQ(label.height(), fitted.height);
}

// move sets both dimensions while a fitting is due, so neither needs measuring. Then setWidth(700)
// fixes only the width, and the height is fitted to "Ships at sea" in the font before the change
// to 20.
TEST_F(LabelSizing, AWidthOrHeightSetWhileAFittingIsDueTakesThatDimensionsPlace) {
    label.setAutoSize(true);
    label.setCaption("Ships");
    label.move(0, 0, 900, 300);
    EXPECT_EQ(label.width(), 900);
    EXPECT_EQ(label.height(), 300);
    EXPECT_EQ(platform.measures, 0) << "a label given its width and height is never measured";

    label.setCaption("Ships at sea");
    label.setWidth(700);
    const int fittedHeight = measure("Ships at sea").height;
    label.setAutoSize(false);
    label.setFontSize(20);
    label.setCaption("x");
    EXPECT_EQ(label.width(), 700);
    EXPECT_EQ(label.height(), fittedHeight) << "the height is fitted to the font it had";
    EXPECT_NE(fittedHeight, measure("x").height);
}

// Each case gives the size the label had when it measured at every change.
struct SizingCase {
    const char* name;
    std::function<void(Label&)> steps;
    // Receives a function that measures a caption in the case's label font and builds the size the
    // label should end with.
    std::function<TextExtent(const std::function<TextExtent(const std::string&)>&)> expected;
};

const SizingCase sizingCases[] = {
    {"wrapping keeps the width fitted before it",
     [](Label& l) {
         l.setAutoSize(true);
         l.setCaption("Short");
         l.setWordWrap(true);
         l.setCaption("A much longer caption");
     },
     [](const auto& m) {
         // The width stays fitted to "Short" once wrapping is on, and only the height follows the
         // longer caption.
         return TextExtent{m("Short").width, m("A much longer caption").height};
     }},
    {"auto-size turned off keeps the fitted size",
     [](Label& l) {
         l.setAutoSize(true);
         l.setCaption("Fitted caption");
         l.setAutoSize(false);
         l.setCaption("x");
     },
     [](const auto& m) { return m("Fitted caption"); }},
    {"a width set after the caption holds",
     [](Label& l) {
         l.setAutoSize(true);
         l.setCaption("abc");
         l.setWidth(5000);
     },
     [](const auto& m) {
         // A width set after the caption replaces the fitted width, while the height is still
         // fitted to "abc".
         return TextExtent{5000, m("abc").height};
     }},
    {"a later caption fits again over a set width",
     [](Label& l) {
         l.setAutoSize(true);
         l.setCaption("abc");
         l.move(0, 0, 5000, 1);
         // A new caption with auto-size on fits both dimensions again, replacing the 5000 by 1 set
         // by move.
         l.setCaption("abcdef");
     },
     [](const auto& m) { return m("abcdef"); }},
};

TEST_F(LabelSizing, SizesAreTheOnesMeasuringAtEveryChangeGives) {
    for (const SizingCase& c : sizingCases) {
        SCOPED_TRACE(c.name);
        ScriptedPlatform casePlatform;
        Session caseSession{casePlatform};
        Label& l = caseSession.form<RecordingForm>().label;
        // Every case starts from a set 100 by 100 size on its own session.
        l.move(0, 0, 100, 100);
        c.steps(l);
        const TextExtent expected = c.expected(
            [&](const std::string& caption) { return casePlatform.measureText(caption, l.font()); });
        EXPECT_EQ(l.width(), expected.width);
        EXPECT_EQ(l.height(), expected.height);
    }
}

// A view hears that the geometry changed and reads the size of the new caption.
class SizeRecorder : public ModelView {
public:
    explicit SizeRecorder(const Control& control) : control_(control) {}
    void modelChanged(unsigned props) override {
        // Records the width only when the changed properties include the geometry bit.
        if (props & prop::Geometry) widths.push_back(control_.width());
    }
    std::vector<int> widths;

private:
    const Control& control_;
};

// The view is attached before auto-size is turned on and detached before its record is read. The
// record ends at the width fitted to "Three" and somewhere holds the width fitted to "One".
TEST_F(LabelSizing, AViewReadsTheSizeOfEachNewCaption) {
    SizeRecorder view(label);
    label.attachView(&view);
    label.setAutoSize(true);
    label.setCaption("One");
    label.setCaption("Three");
    label.attachView(nullptr);
    ASSERT_FALSE(view.widths.empty());
    EXPECT_EQ(view.widths.back(), measure("Three").width);
    EXPECT_NE(std::find(view.widths.begin(), view.widths.end(), measure("One").width), view.widths.end());
}

}  // namespace
}  // namespace ui::testing
