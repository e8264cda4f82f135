// Picture points of the route map converted to metres of the simulator's map, and their texts.
#include "generator/route_map/point_conversion.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "core/numbers.h"
#include "shell/language.h"
#include "shell/message_boxes.h"
#include "shell/text_routines.h"
#include "ui/text_list.h"

namespace sortiva {
namespace {

// The two Pacific maps keep every point inside their 51195 metres.
constexpr float pacificLimit = 51195;

// The whole text as a finite number; blanks around it allowed.
std::optional<double> PictureNumber(std::string_view text) {
    // The text is trimmed first because from_chars does not skip leading blanks; from_chars also
    // rejects a leading '+', so "+5" is refused.
    const std::string trimmed = TrimBlanks(text);
    if (trimmed.empty()) return std::nullopt;
    double value = 0;
    const char* end = trimmed.data() + trimmed.size();
    const auto [ptr, error] = std::from_chars(trimmed.data(), end, value);
    // A partly read text such as "12abc" fails the end test, and "inf" or "nan" parse but fail
    // isfinite.
    if (error != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

bool IsPacific(const MapCalibration& row) {
    return row.map.entry == 216 || row.map.entry == 217;
}

float Limited(float metres, const MapCalibration& row) {
    // Values are limited before the caller adds the offsets, so with a nonzero offset a result can
    // still fall below 0 or above 51195.
    if (metres < 0) metres = 0;
    if (IsPacific(row) && metres > pacificLimit) metres = pacificLimit;
    return metres;
}

ConvertedPoint Refused(PictureItemFault fault, std::string_view item) {
    // The refused point's metres stay 0, 0, and its item keeps the text exactly as given, blanks
    // included, for the warning.
    ConvertedPoint refused;
    refused.fault = fault;
    refused.item = std::string(item);
    return refused;
}

}  // namespace

ConvertedPoint ConvertPicturePoint(const MapCalibration& row, ScaleFactors factors, std::string_view xText,
                                   std::string_view yText) {
    const std::optional<double> pictureX = PictureNumber(xText);
    // X is tested before y, so when both texts are bad the x text is the one reported. Only y has
    // to be a whole 16-bit number; x keeps its full double value.
    if (!pictureX) return Refused(PictureItemFault::NotANumber, xText);
    const std::optional<double> pictureY = PictureNumber(yText);
    if (!pictureY) return Refused(PictureItemFault::NotANumber, yText);
    const std::optional<std::int16_t> wholeY = core::wholeNumberOf<std::int16_t>(*pictureY);
    if (!wholeY) return Refused(PictureItemFault::OutOfRange, yText);

    const bool start = factors == ScaleFactors::Start;
    const float fx = start ? row.StXSclFact : row.FinXSclFact;
    const float fy = start ? row.StYSclFact : row.FinYSclFact;
    ConvertedPoint converted;
    const auto x = static_cast<float>(*pictureX * fx);
    // Products are taken in double and narrowed to float. For example, with fy 2 and MapYSclFact
    // 1000 the origin is 2000: a picture y of 300 gives 2000 - 600 = 1400, and a picture y of 1200
    // gives -400, which Limited raises to 0.
    const auto origin = static_cast<float>(double(fy) * row.MapYSclFact);
    const auto y = static_cast<float>(double(origin) - double(*wholeY) * fy);
    converted.metres.x = Limited(x, row) + row.xOffset;
    converted.metres.y = Limited(y, row) + row.yOffset;
    return converted;
}

std::string MapPointText(MetrePoint point) {
    return core::singleMapPointText(point.x, point.y);
}

MetrePoint MidPoint(MetrePoint start, MetrePoint finish) {
    // Half the difference is added to the smaller value, so the result does not depend on argument
    // order: 10 and 30 give 20 either way.
    const auto halfway = [](float a, float b) -> float {
        if (a < b) return a + (b - a) / 2;
        if (b < a) return b + (a - b) / 2;
        return a;
    };
    return {halfway(start.x, finish.x), halfway(start.y, finish.y)};
}

std::string PictureItemText(float twips) {
    return core::singleNumberText(twips);
}

float PictureValue(const ui::TextList& list, int index) {
    return static_cast<float>(core::valueOf(list.list(index)));
}

void ReportRefusedPictureItem(const ConvertedPoint& refused) {
    // Every fault other than NotANumber, None included, picks the second reason text. The item is
    // quoted, followed by a carriage return and the closing text.
    const int reason = refused.fault == PictureItemFault::NotANumber ? 1236 : 1237;
    Warn(UIString(1235), UIString(reason) + " \"" + refused.item + "\"\r" + UIString(1238));
}

}  // namespace sortiva
