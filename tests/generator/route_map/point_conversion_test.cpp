// Picture points converted to metres through the calibration rows, and the items refused on reading.
#include <gtest/gtest.h>

#include <string>

#include "generator/route_map/map_calibration.h"
#include "generator/route_map/point_conversion.h"
#include "support/test_app.h"

namespace sortiva {
namespace {

std::string Converted(const char* map, ScaleFactors factors, const char* x, const char* y) {
    const MapCalibration* row = AirCalibration(map);
    if (!row) return "no row";
    const ConvertedPoint point = ConvertPicturePoint(*row, factors, x, y);
    return point ? MapPointText(point.metres) : "refused " + point.item;
}

TEST(PointConversion, MetresOfEachRule) {
    testing::TestApp test;
    const struct {
        const char* map;
        ScaleFactors factors;
        const char *x, *y, *text;
    } cases[] = {
        {"Berlin", ScaleFactors::Start, "1000", "2000", "10009 63176.66"},
        // Below the origin row y is the offset alone; a negative x likewise.
        {"Berlin", ScaleFactors::Start, "-5", "9000", "0 170"},
        {"Okinawa", ScaleFactors::Start, "700", "9000", "-3317 -14770"},
        // Y is taken to a whole twip, a half to the even neighbour.
        {"Berlin", ScaleFactors::Start, "1000", "2000.5", "10009 63176.66"},
        {"Berlin", ScaleFactors::Start, "1000", "2001.5", "10009 63156.64"},
        // X is not rounded.
        {"Pacific", ScaleFactors::Start, "100.5", "2000.5", "618.08 38735"},
        // The Pacific maps stop at 51195 m before the offsets.
        {"Pacific", ScaleFactors::Start, "9000", "100", "51195 50325"},
        {"Pacific (Reduced Palms)", ScaleFactors::Start, "8325", "-20000", "51195 51195"},
        // Start and finish factors differ on Slovakia only.
        {"Slovakia", ScaleFactors::Start, "1500", "2500", "24265.5 95104.72"},
        {"Slovakia", ScaleFactors::Finish, "1500", "2500", "24240 95006.2"},
        {"Slovakia Winter", ScaleFactors::Finish, "1500", "2500", "24240 95006.2"},
        {"berlin", ScaleFactors::Start, "1000", "2000", "no row"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Converted(c.map, c.factors, c.x, c.y), c.text) << c.map << " " << c.x << " " << c.y;
}

TEST(PointConversion, RefusesItemsThatAreNotNumbersOrBeyondSixteenBits) {
    testing::TestApp test;
    const struct {
        const char *x, *y;
        PictureItemFault fault;
    } cases[] = {
        {"1000", "32767", PictureItemFault::None},
        {"1000", "32767.4", PictureItemFault::None},
        {"1000", "-32768", PictureItemFault::None},
        {" 1000 ", "2000", PictureItemFault::None},
        {"1000", "32767.5", PictureItemFault::OutOfRange},
        {"1000", "32768", PictureItemFault::OutOfRange},
        {"1000", "-32769", PictureItemFault::OutOfRange},
        {"abc", "2000", PictureItemFault::NotANumber},
        {"12abc", "2000", PictureItemFault::NotANumber},
        {"1000", "", PictureItemFault::NotANumber},
        {"1000", "nan", PictureItemFault::NotANumber},
        {"1e999", "2000", PictureItemFault::NotANumber},
    };
    const MapCalibration& berlin = *AirCalibration("Berlin");
    for (const auto& c : cases)
        EXPECT_EQ(ConvertPicturePoint(berlin, ScaleFactors::Start, c.x, c.y).fault, c.fault)
            << c.x << " " << c.y;
}

TEST(PointConversion, MidPointLiesHalfwayOnEachAxis) {
    EXPECT_EQ(MapPointText(MidPoint({-3317, 73480.98f}, {18380, -14770})), "7531.5 29355.49");
    EXPECT_EQ(MapPointText(MidPoint({18380, -14770}, {-3317, 73480.98f})), "7531.5 29355.49");
    EXPECT_EQ(MapPointText(MidPoint({24265.5f, 95104.72f}, {24265.5f, 95104.72f})), "24265.5 95104.72");
}

}  // namespace
}  // namespace sortiva
