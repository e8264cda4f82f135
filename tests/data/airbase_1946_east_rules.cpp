/*
 * Lists the rules for the Slovakia, Bessarabia, Manchuria, Murmansk and Singapore airbase tables
 * in the Base1946Rules form that CheckBase1946 applies. Each table has an Allied and an Axis
 * entry. The Axis entry reuses the Allied extent array, so siren 320 in the Axis table is checked
 * against the same bounds the Allied entry is held to.
 */
#include "data/airbase_1946_east_rules.h"

#include "data/mod_map_airbase_tables.h"

namespace sortiva::rules {

std::vector<Base1946Rules> Bases1946EastUnderTest() {
    // Each line form gives the blanks after _Static, the blanks after the class, one digit per gap
    // from the army digit on, and the required last field. inZero and gunInZero differ only in the
    // two blanks after _Static.
    const LineForm inZero{1, 1, "1111", "0.0"};
    const LineForm gunInZero{2, 1, "1111", "0.0"};
    const LineForm atHeading{1, 1, "111", ""};
    // Slovakia and Bessarabia: single blanks and "0.0" throughout; most of their gun lines hold two
    // blanks after "_Static".
    const std::map<std::string, LineForm> single{
        {"plane", inZero}, {"truck", inZero}, {"gun", inZero}, {"siren", inZero}, {"light", inZero}};
    // This is a copy of single with only the gun form changed, so Axis Slovakia and both
    // Bessarabia tables expect two blanks after _Static on gun lines.
    std::map<std::string, LineForm> gunsTwo = single;
    gunsTwo["gun"] = gunInZero;
    // Manchuria, Murmansk and Singapore: trucks, sirens and searchlights end at their heading; the
    // Russian set's two Studebakers hold two blanks before the army digit.
    const std::map<std::string, LineForm> atHeadingForms{
        {"plane", inZero}, {"truck", atHeading}, {"gun", inZero}, {"siren", atHeading}, {"light", atHeading}};
    // Keyed "truck second", these forms hold only for ids 252 and 253 in the second-set run.
    // FormOf tries id-keyed forms before the kind forms.
    const std::map<std::pair<std::string, int>, LineForm> studebakers{
        {{"truck second", 252}, {1, 2, "111", ""}}, {{"truck second", 253}, {1, 2, "111", ""}}};
    std::map<std::pair<std::string, int>, LineForm> bessarabiaPlanes;
    // Keyed by "plane" alone, so planes 238, 240 and 241 take two blanks before the army digit in
    // both runs, not only in one set.
    for (int plane : {238, 240, 241})
        bessarabiaPlanes[{"plane", plane}] = {1, 2, "1111", "0.0"};

    // Allied extents are given as min x, max x, min y, max y of the floored coordinates. Each is
    // named so its Axis entry can pass it as the Allied bounds.
    const std::array<int, 4> slovakia{13471, 14444, 49281, 50495};
    const std::array<int, 4> bessarabia{216785, 218835, 203699, 206092};
    const std::array<int, 4> manchuria{42497, 43907, 42832, 44236};
    const std::array<int, 4> murmansk{81927, 83365, 114708, 115897};
    const std::array<int, 4> singapore{342824, 343926, 34419, 35774};
    using N = NumberForm;
    const N two = N::TwoDecimals;
    return {
        {"Allied Slovakia", Side::Allied, PopulateAlliedSlovakiaBase, two, slovakia, {}, "180.00", "719.10",
         "569.10", single, {}, " 1 14227.85 50275.19 180.00 0.0 ", {}, "", "", {"49985.100"}},
        {"Axis Slovakia", Side::Axis, PopulateAxisSlovakiaBase, two, {82693, 83907, 115210, 116371}, slovakia,
         "180.00", "630.00", "375.00", gunsTwo, {}, " 2 83713.09 115429.60 180.00 0.0 ", {}, "", "360.00",
         {"534.100"}},
        {"Allied Bessarabia", Side::Allied, PopulateAlliedBessarabiaBase, two, bessarabia, {}, "210.00",
         "690.00", "569.10", gunsTwo, bessarabiaPlanes, " 1 217498.00 205879.24 360.00 0.0 ", {}, "", "",
         {"539.100"}},
        {"Axis Bessarabia", Side::Axis, PopulateAxisBessarabiaBase, two, {67144, 68761, 62590, 63922},
         bessarabia, "195.00", "660.00", "375.00", gunsTwo, {}, " 2 67586.51 63544.44 410.00 0.0 ", {}, "",
         "360.00"},
        {"Allied Manchuria", Side::Allied, PopulateAlliedManchuriaBase, two, manchuria, {}, "194.10", "614.10",
         "", atHeadingForms, studebakers, " 1 43350.22 43439.24 404.10 0.0 "},
        {"Axis Manchuria", Side::Axis, PopulateAxisManchuriaBase, two, {178149, 179545, 158617, 160068},
         manchuria, "224.10", "704.10", "", atHeadingForms, {}, " 2 178720.86 158837.88 314.10 0.0 "},
        {"Allied Murmansk", Side::Allied, PopulateAlliedMurmanskBase, two, murmansk, {}, "240.00", "690.00", "",
         atHeadingForms, studebakers, " 1 82153.97 114856.43 240.00 0.0 "},
        {"Axis Murmansk", Side::Axis, PopulateAxisMurmanskBase, two, {250846, 251747, 98369, 99436}, murmansk,
         "209.10", "659.10", "", atHeadingForms, {}, " 2 251186.58 99345.70 539.10 0.0 "},
        {"Allied Singapore", Side::Allied, PopulateAlliedSingaporeBase, two, singapore, {}, "225.00", "690.00",
         "540.00", atHeadingForms, studebakers, " 1 343075.58 34921.28 315.00 0.0 ",
         {"  281_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 343163.95 35774.48 540.00 0.0"},
         "360.00"},
        {"Axis Singapore", Side::Axis, PopulateAxisSingaporeBase, two, {323391, 324690, 158924, 160245},
         singapore, "240.00", "660.00", "555.00", atHeadingForms, {}, " 2 324641.61 159332.15 495.00 0.0 ",
         {"  320_Static vehicles.stationary.Siren$SirenCity 1 343619.66 34549.68 360.00",
          "  57_Static vehicles.stationary.Siren$SirenCity 2 323488.72 160191.02 555.00"}},
    };
}

}  // namespace sortiva::rules
