// Written by tools/make_stationary_data.py from its rules and seed; run it again instead of editing.
// The anchored ships of every map that has them: four ships a group, each line whole.
#include "data/anchored_shipping_table.h"

namespace sortiva {
namespace {

// Each ship string holds exactly four lines, and every line ends in a newline. In every fixed-map
// pair the Axis lines carry ids 70 to 73 with side digit 2, and the Allied lines carry ids 310 to
// 313 with side digit 1. The two Pacific rows both use this string.
constexpr char pacificAxis[] =
    "  70_Static ships.Ship$Tramp 2 39224.97 39204.42 680.00 0.0\n"
    "  71_Static ships.Ship$Tramp 2 39123.86 38888.22 674.30 0.0\n"
    "  72_Static ships.Ship$Tramp 2 38959.35 38533.73 686.41 0.0\n"
    "  73_Static ships.Ship$Tramp 2 38874.06 38157.14 663.85 0.0\n";
// Its numbers reappear unchanged in channelAxis with side digit 2 and ids 70 to 73. Likewise,
// pacificAxis reappears as channelAllied, so a change to a position here leaves the Channel
// strings as they are.
constexpr char pacificAllied[] =
    "  310_Static ships.Ship$Tramp 1 14487.65 13540.77 436.69 0.0\n"
    "  311_Static ships.Ship$Tramp 1 14782.50 13415.77 433.92 0.0\n"
    "  312_Static ships.Ship$Tramp 1 15137.97 13291.64 447.27 0.0\n"
    "  313_Static ships.Ship$Tramp 1 15482.40 13175.19 438.70 0.0\n";

// Darwin lines carry the trailing fields `0 2 1.0` after the five fields that the Pacific lines
// end with. The same trailer appears on the Desert Online, M.T.O, Italy, Manchuria, Norway,
// Midway, Tarawa, Guadalcanal and two-base strings. Wake and Palau lines end without it.
constexpr char darwinAxis[] =
    "  70_Static ships.Ship$Tramp 2 12060.26 69625.33 690.00 0.0 0 2 1.0\n"
    "  71_Static ships.Ship$Tramp 2 12405.85 69798.41 670.06 0.0 0 2 1.0\n"
    "  72_Static ships.Ship$Tramp 2 12725.58 69986.90 670.47 0.0 0 2 1.0\n"
    "  73_Static ships.Ship$Tramp 2 13039.42 70174.31 704.86 0.0 0 2 1.0\n";
// Uses the same `0 2 1.0` trailer and the same id range 310 to 313 as the other Allied ship
// strings. Only its numbers are specific to Darwin.
constexpr char darwinAllied[] =
    "  310_Static ships.Ship$Tramp 1 65247.25 36904.21 651.14 0.0 0 2 1.0\n"
    "  311_Static ships.Ship$Tramp 1 65032.30 36720.58 660.85 0.0 0 2 1.0\n"
    "  312_Static ships.Ship$Tramp 1 64726.03 36485.46 660.97 0.0 0 2 1.0\n"
    "  313_Static ships.Ship$Tramp 1 64464.61 36207.21 638.83 0.0 0 2 1.0\n";

// The Channel row passes this Allied string in its first slot and channelAxis in its second, and
// the Falklands row orders its pair the same way. Every other fixed row passes the Axis string
// first.
constexpr char channelAllied[] =
    "  310_Static ships.Ship$Tramp 1 39224.97 39204.42 680.00 0.0\n"
    "  311_Static ships.Ship$Tramp 1 39123.86 38888.22 674.30 0.0\n"
    "  312_Static ships.Ship$Tramp 1 38959.35 38533.73 686.41 0.0\n"
    "  313_Static ships.Ship$Tramp 1 38874.06 38157.14 663.85 0.0\n";
// Holds the same four positions as pacificAllied, relabelled with side digit 2 and ids 70 to 73.
constexpr char channelAxis[] =
    "  70_Static ships.Ship$Tramp 2 14487.65 13540.77 436.69 0.0\n"
    "  71_Static ships.Ship$Tramp 2 14782.50 13415.77 433.92 0.0\n"
    "  72_Static ships.Ship$Tramp 2 15137.97 13291.64 447.27 0.0\n"
    "  73_Static ships.Ship$Tramp 2 15482.40 13175.19 438.70 0.0\n";

// Falklands Allied lines end after five fields, like the Pacific lines.
constexpr char falklandsAllied[] =
    "  310_Static ships.Ship$Tramp 1 171257.04 188929.00 524.37 0.0\n"
    "  311_Static ships.Ship$Tramp 1 171424.37 188584.20 549.17 0.0\n"
    "  312_Static ships.Ship$Tramp 1 171567.82 188237.20 522.24 0.0\n"
    "  313_Static ships.Ship$Tramp 1 171776.28 187967.26 545.01 0.0\n";
// Each Falklands Axis line ends with a single extra `0`. That is the only string in the file with
// this one-field trailer.
constexpr char falklandsAxis[] =
    "  70_Static ships.Ship$Tramp 2 19386.79 189159.38 540.00 0.0 0\n"
    "  71_Static ships.Ship$Tramp 2 19171.86 189383.92 535.40 0.0 0\n"
    "  72_Static ships.Ship$Tramp 2 18944.22 189642.21 532.29 0.0 0\n"
    "  73_Static ships.Ship$Tramp 2 18790.19 189886.53 536.23 0.0 0\n";

// Holds plain five-field lines, used only by the Crimea row.
constexpr char crimeaAxis[] =
    "  70_Static ships.Ship$Tramp 2 47173.86 102468.43 407.05 0.0\n"
    "  71_Static ships.Ship$Tramp 2 47248.92 102803.78 391.11 0.0\n"
    "  72_Static ships.Ship$Tramp 2 47291.41 103095.62 397.10 0.0\n"
    "  73_Static ships.Ship$Tramp 2 47334.55 103398.56 396.89 0.0\n";
// Holds the Crimea Allied lines, which the row passes second, after crimeaAxis.
constexpr char crimeaAllied[] =
    "  310_Static ships.Ship$Tramp 1 77235.90 38059.50 566.17 0.0\n"
    "  311_Static ships.Ship$Tramp 1 76909.02 37968.48 575.49 0.0\n"
    "  312_Static ships.Ship$Tramp 1 76667.67 37825.59 567.63 0.0\n"
    "  313_Static ships.Ship$Tramp 1 76357.70 37738.05 559.00 0.0\n";

// Holds the Gulf of Finland Axis lines, with ids 70 to 73 and no trailer.
constexpr char gulfOfFinlandAxis[] =
    "  70_Static ships.Ship$Tramp 2 13698.79 86990.74 674.78 0.0\n"
    "  71_Static ships.Ship$Tramp 2 13445.01 86716.03 650.38 0.0\n"
    "  72_Static ships.Ship$Tramp 2 13224.16 86371.76 658.46 0.0\n"
    "  73_Static ships.Ship$Tramp 2 12988.17 86067.82 673.06 0.0\n";
// Holds the Gulf of Finland Allied lines, with ids 310 to 313 and no trailer.
constexpr char gulfOfFinlandAllied[] =
    "  310_Static ships.Ship$Tramp 1 61478.32 19939.77 518.63 0.0\n"
    "  311_Static ships.Ship$Tramp 1 61143.05 19864.65 512.09 0.0\n"
    "  312_Static ships.Ship$Tramp 1 60786.93 19750.16 522.86 0.0\n"
    "  313_Static ships.Ship$Tramp 1 60432.32 19615.58 540.85 0.0\n";

// Holds the Kuban Axis lines, with no trailer.
constexpr char kubanAxis[] =
    "  70_Static ships.Ship$Tramp 2 16480.73 177163.54 584.25 0.0\n"
    "  71_Static ships.Ship$Tramp 2 16664.08 177416.65 561.00 0.0\n"
    "  72_Static ships.Ship$Tramp 2 16862.83 177651.46 561.96 0.0\n"
    "  73_Static ships.Ship$Tramp 2 16981.18 177921.23 608.24 0.0\n";
// Holds the Kuban Allied lines, with no trailer.
constexpr char kubanAllied[] =
    "  310_Static ships.Ship$Tramp 1 91165.23 108092.62 390.03 0.0\n"
    "  311_Static ships.Ship$Tramp 1 91077.45 107799.65 383.98 0.0\n"
    "  312_Static ships.Ship$Tramp 1 90971.74 107460.40 411.35 0.0\n"
    "  313_Static ships.Ship$Tramp 1 90919.51 107110.35 374.38 0.0\n";

// Is shared by three rows: the numbered Normandy row and both Brit Base rows. An edit here moves
// the Axis ships of all three maps.
constexpr char normandyAxis[] =
    "  70_Static ships.Ship$Tramp 2 72563.13 64789.88 361.34 0.0\n"
    "  71_Static ships.Ship$Tramp 2 72399.79 64496.06 360.00 0.0\n"
    "  72_Static ships.Ship$Tramp 2 72234.15 64205.30 372.40 0.0\n"
    "  73_Static ships.Ship$Tramp 2 72040.51 63977.68 380.34 0.0\n";
// Is used only by the numbered Normandy row. The Brit Base rows take normandyBritBaseAllied
// instead.
constexpr char normandyAllied[] =
    "  310_Static ships.Ship$Tramp 1 9664.11 96702.66 711.80 0.0\n"
    "  311_Static ships.Ship$Tramp 1 9340.67 96646.66 704.04 0.0\n"
    "  312_Static ships.Ship$Tramp 1 9029.66 96548.83 708.37 0.0\n"
    "  313_Static ships.Ship$Tramp 1 8750.52 96504.81 701.70 0.0\n";

// Is the Allied string for the March and January Brit Base rows. Both rows pair it with
// normandyAxis.
constexpr char normandyBritBaseAllied[] =
    "  310_Static ships.Ship$Tramp 1 69168.11 94736.08 504.10 0.0\n"
    "  311_Static ships.Ship$Tramp 1 69454.08 94592.11 490.02 0.0\n"
    "  312_Static ships.Ship$Tramp 1 69692.87 94414.65 516.59 0.0\n"
    "  313_Static ships.Ship$Tramp 1 69922.62 94245.35 489.95 0.0\n";

// Holds the Concentric Islands Axis lines, passed in the first slot of that row.
constexpr char concentricIslandsAxis[] =
    "  70_Static ships.Ship$Tramp 2 41491.53 30229.03 494.17 0.0\n"
    "  71_Static ships.Ship$Tramp 2 41320.20 30441.73 488.41 0.0\n"
    "  72_Static ships.Ship$Tramp 2 41240.44 30743.47 474.88 0.0\n"
    "  73_Static ships.Ship$Tramp 2 41071.58 31005.44 474.39 0.0\n";
// Holds the Concentric Islands Allied lines, passed in the second slot.
constexpr char concentricIslandsAllied[] =
    "  310_Static ships.Ship$Tramp 1 8895.31 30305.30 659.87 0.0\n"
    "  311_Static ships.Ship$Tramp 1 8561.45 30369.61 638.86 0.0\n"
    "  312_Static ships.Ship$Tramp 1 8323.01 30480.51 662.21 0.0\n"
    "  313_Static ships.Ship$Tramp 1 8037.90 30625.05 654.11 0.0\n";

// Holds the Online 3 Axis lines, plain five-field lines.
constexpr char online3Axis[] =
    "  70_Static ships.Ship$Tramp 2 18581.34 15763.34 710.84 0.0\n"
    "  71_Static ships.Ship$Tramp 2 18331.52 15616.20 715.00 0.0\n"
    "  72_Static ships.Ship$Tramp 2 18122.86 15454.49 710.57 0.0\n"
    "  73_Static ships.Ship$Tramp 2 17865.26 15248.83 715.00 0.0\n";
// Holds the Online 3 Allied lines, plain five-field lines.
constexpr char online3Allied[] =
    "  310_Static ships.Ship$Tramp 1 33171.48 48375.04 536.57 0.0\n"
    "  311_Static ships.Ship$Tramp 1 32848.87 48374.90 531.71 0.0\n"
    "  312_Static ships.Ship$Tramp 1 32551.00 48399.23 528.18 0.0\n"
    "  313_Static ships.Ship$Tramp 1 32279.11 48447.45 539.70 0.0\n";

// Holds the Desert Online Axis lines, each with the `0 2 1.0` trailer.
constexpr char desertOnlineAxis[] =
    "  70_Static ships.Ship$Tramp 2 72454.21 29966.77 683.99 0.0 0 2 1.0\n"
    "  71_Static ships.Ship$Tramp 2 72284.90 30266.12 659.38 0.0 0 2 1.0\n"
    "  72_Static ships.Ship$Tramp 2 72179.10 30551.82 683.74 0.0 0 2 1.0\n"
    "  73_Static ships.Ship$Tramp 2 72078.05 30921.10 671.59 0.0 0 2 1.0\n";
// Holds the Desert Online Allied lines, each with the `0 2 1.0` trailer.
constexpr char desertOnlineAllied[] =
    "  310_Static ships.Ship$Tramp 1 8723.94 52605.36 562.72 0.0 0 2 1.0\n"
    "  311_Static ships.Ship$Tramp 1 9019.30 52505.62 585.35 0.0 0 2 1.0\n"
    "  312_Static ships.Ship$Tramp 1 9304.08 52456.70 546.54 0.0 0 2 1.0\n"
    "  313_Static ships.Ship$Tramp 1 9524.09 52339.70 573.25 0.0 0 2 1.0\n";

// Holds the M.T.O Axis lines, each with the `0 2 1.0` trailer.
constexpr char mtoAxis[] =
    "  70_Static ships.Ship$Tramp 2 16814.86 100253.41 396.95 0.0 0 2 1.0\n"
    "  71_Static ships.Ship$Tramp 2 16788.94 100553.25 380.51 0.0 0 2 1.0\n"
    "  72_Static ships.Ship$Tramp 2 16829.27 100824.60 373.36 0.0 0 2 1.0\n"
    "  73_Static ships.Ship$Tramp 2 16799.30 101128.49 389.85 0.0 0 2 1.0\n";
// Holds the M.T.O Allied lines, each with the `0 2 1.0` trailer.
constexpr char mtoAllied[] =
    "  310_Static ships.Ship$Tramp 1 88009.83 191540.58 434.82 0.0 0 2 1.0\n"
    "  311_Static ships.Ship$Tramp 1 87949.34 191889.04 428.89 0.0 0 2 1.0\n"
    "  312_Static ships.Ship$Tramp 1 87908.83 192262.68 443.07 0.0 0 2 1.0\n"
    "  313_Static ships.Ship$Tramp 1 87802.78 192594.30 430.81 0.0 0 2 1.0\n";

// Holds the Italy (Fiction) Axis lines, each with the `0 2 1.0` trailer.
constexpr char italyAxis[] =
    "  70_Static ships.Ship$Tramp 2 55488.12 108256.77 393.61 0.0 0 2 1.0\n"
    "  71_Static ships.Ship$Tramp 2 55405.28 107930.84 398.11 0.0 0 2 1.0\n"
    "  72_Static ships.Ship$Tramp 2 55360.45 107620.47 369.95 0.0 0 2 1.0\n"
    "  73_Static ships.Ship$Tramp 2 55279.54 107297.59 399.04 0.0 0 2 1.0\n";
// Holds the Italy (Fiction) Allied lines, each with the `0 2 1.0` trailer.
constexpr char italyAllied[] =
    "  310_Static ships.Ship$Tramp 1 25660.06 18335.26 530.43 0.0 0 2 1.0\n"
    "  311_Static ships.Ship$Tramp 1 25905.95 18145.80 509.20 0.0 0 2 1.0\n"
    "  312_Static ships.Ship$Tramp 1 26179.13 18026.10 533.91 0.0 0 2 1.0\n"
    "  313_Static ships.Ship$Tramp 1 26426.47 17813.72 542.13 0.0 0 2 1.0\n";

// Holds the Manchuria Axis lines, each with the `0 2 1.0` trailer.
constexpr char manchuriaAxis[] =
    "  70_Static ships.Ship$Tramp 2 175946.93 155116.00 389.37 0.0 0 2 1.0\n"
    "  71_Static ships.Ship$Tramp 2 175829.67 154806.46 411.97 0.0 0 2 1.0\n"
    "  72_Static ships.Ship$Tramp 2 175658.96 154514.08 391.08 0.0 0 2 1.0\n"
    "  73_Static ships.Ship$Tramp 2 175532.64 154196.79 404.85 0.0 0 2 1.0\n";
// Holds the Manchuria Allied lines, each with the `0 2 1.0` trailer.
constexpr char manchuriaAllied[] =
    "  310_Static ships.Ship$Tramp 1 49031.83 44029.65 607.00 0.0 0 2 1.0\n"
    "  311_Static ships.Ship$Tramp 1 49338.84 43873.45 590.19 0.0 0 2 1.0\n"
    "  312_Static ships.Ship$Tramp 1 49606.75 43643.22 582.51 0.0 0 2 1.0\n"
    "  313_Static ships.Ship$Tramp 1 49868.21 43432.69 624.27 0.0 0 2 1.0\n";

// Is referenced by both the Norway Winter and the Norway rows, so the two maps always share their
// Axis ships.
constexpr char norwayAxis[] =
    "  70_Static ships.Ship$Tramp 2 67766.31 137769.97 559.75 0.0 0 2 1.0\n"
    "  71_Static ships.Ship$Tramp 2 68076.39 137635.97 538.98 0.0 0 2 1.0\n"
    "  72_Static ships.Ship$Tramp 2 68388.70 137538.20 569.72 0.0 0 2 1.0\n"
    "  73_Static ships.Ship$Tramp 2 68627.62 137340.71 544.35 0.0 0 2 1.0\n";
// Is shared by the same two Norway rows as norwayAxis.
constexpr char norwayAllied[] =
    "  310_Static ships.Ship$Tramp 1 20484.42 16032.14 696.97 0.0 0 2 1.0\n"
    "  311_Static ships.Ship$Tramp 1 20450.03 15664.13 685.03 0.0 0 2 1.0\n"
    "  312_Static ships.Ship$Tramp 1 20375.81 15346.79 709.80 0.0 0 2 1.0\n"
    "  313_Static ships.Ship$Tramp 1 20320.31 14942.72 688.00 0.0 0 2 1.0\n";

// Begins the one-base strings. Each pair gives the same four positions twice, once with side digit
// 2 and ids 70 to 73, and once with side digit 1 and ids 310 to 313. The row passes the Axis-owned
// copy first.
constexpr char wakeIslandAxisOwned[] =
    "  70_Static ships.Ship$Tramp 2 12908.20 7500.65 518.04 0.0\n"
    "  71_Static ships.Ship$Tramp 2 12693.19 7664.58 520.86 0.0\n"
    "  72_Static ships.Ship$Tramp 2 12426.45 7882.56 509.13 0.0\n"
    "  73_Static ships.Ship$Tramp 2 12205.52 8025.84 538.22 0.0\n";
// Matches wakeIslandAxisOwned number for number. Only the side digit and the ids differ, so a
// moved ship must be moved in both copies.
constexpr char wakeIslandAlliedOwned[] =
    "  310_Static ships.Ship$Tramp 1 12908.20 7500.65 518.04 0.0\n"
    "  311_Static ships.Ship$Tramp 1 12693.19 7664.58 520.86 0.0\n"
    "  312_Static ships.Ship$Tramp 1 12426.45 7882.56 509.13 0.0\n"
    "  313_Static ships.Ship$Tramp 1 12205.52 8025.84 538.22 0.0\n";

// Holds the Palau Axis-owned copy, with no trailer, like Wake.
constexpr char palauAxisOwned[] =
    "  70_Static ships.Ship$Tramp 2 29398.59 19717.06 702.53 0.0\n"
    "  71_Static ships.Ship$Tramp 2 29363.41 20019.92 705.56 0.0\n"
    "  72_Static ships.Ship$Tramp 2 29417.45 20283.37 715.00 0.0\n"
    "  73_Static ships.Ship$Tramp 2 29374.82 20524.72 698.48 0.0\n";
// Holds the Palau Allied-owned copy, the same positions as palauAxisOwned.
constexpr char palauAlliedOwned[] =
    "  310_Static ships.Ship$Tramp 1 29398.59 19717.06 702.53 0.0\n"
    "  311_Static ships.Ship$Tramp 1 29363.41 20019.92 705.56 0.0\n"
    "  312_Static ships.Ship$Tramp 1 29417.45 20283.37 715.00 0.0\n"
    "  313_Static ships.Ship$Tramp 1 29374.82 20524.72 698.48 0.0\n";

// Holds the Midway Axis-owned copy, with the `0 2 1.0` trailer.
constexpr char midwayAxisOwned[] =
    "  70_Static ships.Ship$Tramp 2 120561.78 37340.11 414.47 0.0 0 2 1.0\n"
    "  71_Static ships.Ship$Tramp 2 120917.80 37196.04 405.23 0.0 0 2 1.0\n"
    "  72_Static ships.Ship$Tramp 2 121175.28 37057.25 403.47 0.0 0 2 1.0\n"
    "  73_Static ships.Ship$Tramp 2 121493.01 36832.20 415.32 0.0 0 2 1.0\n";
// Holds the Midway Allied-owned copy, matching midwayAxisOwned apart from the side digit and ids.
constexpr char midwayAlliedOwned[] =
    "  310_Static ships.Ship$Tramp 1 120561.78 37340.11 414.47 0.0 0 2 1.0\n"
    "  311_Static ships.Ship$Tramp 1 120917.80 37196.04 405.23 0.0 0 2 1.0\n"
    "  312_Static ships.Ship$Tramp 1 121175.28 37057.25 403.47 0.0 0 2 1.0\n"
    "  313_Static ships.Ship$Tramp 1 121493.01 36832.20 415.32 0.0 0 2 1.0\n";

// Holds the Tarawa Axis-owned copy, with the trailer.
constexpr char tarawaAxisOwned[] =
    "  70_Static ships.Ship$Tramp 2 31459.37 24926.88 505.78 0.0 0 2 1.0\n"
    "  71_Static ships.Ship$Tramp 2 31703.96 25209.18 527.34 0.0 0 2 1.0\n"
    "  72_Static ships.Ship$Tramp 2 31910.85 25416.37 495.45 0.0 0 2 1.0\n"
    "  73_Static ships.Ship$Tramp 2 32151.55 25689.84 501.62 0.0 0 2 1.0\n";
// Holds the Tarawa Allied-owned copy, the same positions as tarawaAxisOwned.
constexpr char tarawaAlliedOwned[] =
    "  310_Static ships.Ship$Tramp 1 31459.37 24926.88 505.78 0.0 0 2 1.0\n"
    "  311_Static ships.Ship$Tramp 1 31703.96 25209.18 527.34 0.0 0 2 1.0\n"
    "  312_Static ships.Ship$Tramp 1 31910.85 25416.37 495.45 0.0 0 2 1.0\n"
    "  313_Static ships.Ship$Tramp 1 32151.55 25689.84 501.62 0.0 0 2 1.0\n";

// Holds the Guadalcanal Axis-owned copy, with the trailer.
constexpr char guadalcanalAxisOwned[] =
    "  70_Static ships.Ship$Tramp 2 65263.03 68690.14 659.57 0.0 0 2 1.0\n"
    "  71_Static ships.Ship$Tramp 2 64961.83 68545.01 676.28 0.0 0 2 1.0\n"
    "  72_Static ships.Ship$Tramp 2 64725.49 68416.66 638.67 0.0 0 2 1.0\n"
    "  73_Static ships.Ship$Tramp 2 64437.29 68275.31 668.34 0.0 0 2 1.0\n";
// Holds the Guadalcanal Allied-owned copy, the same positions as guadalcanalAxisOwned.
constexpr char guadalcanalAlliedOwned[] =
    "  310_Static ships.Ship$Tramp 1 65263.03 68690.14 659.57 0.0 0 2 1.0\n"
    "  311_Static ships.Ship$Tramp 1 64961.83 68545.01 676.28 0.0 0 2 1.0\n"
    "  312_Static ships.Ship$Tramp 1 64725.49 68416.66 638.67 0.0 0 2 1.0\n"
    "  313_Static ships.Ship$Tramp 1 64437.29 68275.31 668.34 0.0 0 2 1.0\n";

// Begins the two-base strings. Each map has four of them, passed in this order: first base owned
// by Axis, first base owned by Allies, second base owned by Axis, second base owned by Allies. In
// these pairs both copies of a base use the same ids, here 310 to 313, and differ only in the side
// digit.
constexpr char theSlot1AxisOwned[] =
    "  310_Static ships.Ship$Tramp 2 331993.72 209370.02 444.24 0.0 0 2 1.0\n"
    "  311_Static ships.Ship$Tramp 2 331837.64 209608.40 423.66 0.0 0 2 1.0\n"
    "  312_Static ships.Ship$Tramp 2 331707.54 209926.07 462.70 0.0 0 2 1.0\n"
    "  313_Static ships.Ship$Tramp 2 331490.52 210142.22 421.27 0.0 0 2 1.0\n";
// Differs from theSlot1AxisOwned only in the side digit.
constexpr char theSlot1AlliedOwned[] =
    "  310_Static ships.Ship$Tramp 1 331993.72 209370.02 444.24 0.0 0 2 1.0\n"
    "  311_Static ships.Ship$Tramp 1 331837.64 209608.40 423.66 0.0 0 2 1.0\n"
    "  312_Static ships.Ship$Tramp 1 331707.54 209926.07 462.70 0.0 0 2 1.0\n"
    "  313_Static ships.Ship$Tramp 1 331490.52 210142.22 421.27 0.0 0 2 1.0\n";
// Gives the second base of The Slot 1944. Both of its copies use ids 70 to 73.
constexpr char theSlot2AxisOwned[] =
    "  70_Static ships.Ship$Tramp 2 185621.89 340328.75 472.45 0.0 0 2 1.0\n"
    "  71_Static ships.Ship$Tramp 2 185629.52 340034.09 477.05 0.0 0 2 1.0\n"
    "  72_Static ships.Ship$Tramp 2 185675.77 339792.68 485.43 0.0 0 2 1.0\n"
    "  73_Static ships.Ship$Tramp 2 185756.59 339484.31 495.71 0.0 0 2 1.0\n";
// Holds the same four lines as theSlot2AxisOwned, with side digit 1.
constexpr char theSlot2AlliedOwned[] =
    "  70_Static ships.Ship$Tramp 1 185621.89 340328.75 472.45 0.0 0 2 1.0\n"
    "  71_Static ships.Ship$Tramp 1 185629.52 340034.09 477.05 0.0 0 2 1.0\n"
    "  72_Static ships.Ship$Tramp 1 185675.77 339792.68 485.43 0.0 0 2 1.0\n"
    "  73_Static ships.Ship$Tramp 1 185756.59 339484.31 495.71 0.0 0 2 1.0\n";

// Holds the first New Guinea base, with ids 310 to 313 in both copies.
constexpr char newGuinea1AxisOwned[] =
    "  310_Static ships.Ship$Tramp 2 19072.16 143754.90 620.00 0.0 0 2 1.0\n"
    "  311_Static ships.Ship$Tramp 2 19031.13 144101.76 613.35 0.0 0 2 1.0\n"
    "  312_Static ships.Ship$Tramp 2 18901.47 144422.04 609.32 0.0 0 2 1.0\n"
    "  313_Static ships.Ship$Tramp 2 18811.14 144795.29 637.47 0.0 0 2 1.0\n";
// Differs from newGuinea1AxisOwned only in the side digit.
constexpr char newGuinea1AlliedOwned[] =
    "  310_Static ships.Ship$Tramp 1 19072.16 143754.90 620.00 0.0 0 2 1.0\n"
    "  311_Static ships.Ship$Tramp 1 19031.13 144101.76 613.35 0.0 0 2 1.0\n"
    "  312_Static ships.Ship$Tramp 1 18901.47 144422.04 609.32 0.0 0 2 1.0\n"
    "  313_Static ships.Ship$Tramp 1 18811.14 144795.29 637.47 0.0 0 2 1.0\n";
// Holds the second New Guinea base, with ids 70 to 73 in both copies.
constexpr char newGuinea2AxisOwned[] =
    "  70_Static ships.Ship$Tramp 2 152160.87 233317.89 456.61 0.0 0 2 1.0\n"
    "  71_Static ships.Ship$Tramp 2 152354.27 233614.29 439.34 0.0 0 2 1.0\n"
    "  72_Static ships.Ship$Tramp 2 152627.02 233831.11 467.67 0.0 0 2 1.0\n"
    "  73_Static ships.Ship$Tramp 2 152838.81 234131.37 434.11 0.0 0 2 1.0\n";
// Differs from newGuinea2AxisOwned only in the side digit.
constexpr char newGuinea2AlliedOwned[] =
    "  70_Static ships.Ship$Tramp 1 152160.87 233317.89 456.61 0.0 0 2 1.0\n"
    "  71_Static ships.Ship$Tramp 1 152354.27 233614.29 439.34 0.0 0 2 1.0\n"
    "  72_Static ships.Ship$Tramp 1 152627.02 233831.11 467.67 0.0 0 2 1.0\n"
    "  73_Static ships.Ship$Tramp 1 152838.81 234131.37 434.11 0.0 0 2 1.0\n";

// Holds the first Sakishima base, with ids 310 to 313 in both copies.
constexpr char sakishima1AxisOwned[] =
    "  310_Static ships.Ship$Tramp 2 105270.33 140175.92 511.00 0.0 0 2 1.0\n"
    "  311_Static ships.Ship$Tramp 2 105511.60 140048.48 529.46 0.0 0 2 1.0\n"
    "  312_Static ships.Ship$Tramp 2 105685.64 139809.01 535.51 0.0 0 2 1.0\n"
    "  313_Static ships.Ship$Tramp 2 105953.87 139682.94 502.26 0.0 0 2 1.0\n";
// Differs from sakishima1AxisOwned only in the side digit.
constexpr char sakishima1AlliedOwned[] =
    "  310_Static ships.Ship$Tramp 1 105270.33 140175.92 511.00 0.0 0 2 1.0\n"
    "  311_Static ships.Ship$Tramp 1 105511.60 140048.48 529.46 0.0 0 2 1.0\n"
    "  312_Static ships.Ship$Tramp 1 105685.64 139809.01 535.51 0.0 0 2 1.0\n"
    "  313_Static ships.Ship$Tramp 1 105953.87 139682.94 502.26 0.0 0 2 1.0\n";
// Holds the second Sakishima base, with ids 70 to 73 in both copies.
constexpr char sakishima2AxisOwned[] =
    "  70_Static ships.Ship$Tramp 2 214352.11 189663.10 684.42 0.0 0 2 1.0\n"
    "  71_Static ships.Ship$Tramp 2 214369.24 190022.99 684.52 0.0 0 2 1.0\n"
    "  72_Static ships.Ship$Tramp 2 214428.54 190333.63 669.58 0.0 0 2 1.0\n"
    "  73_Static ships.Ship$Tramp 2 214465.61 190714.88 709.25 0.0 0 2 1.0\n";
// Differs from sakishima2AxisOwned only in the side digit.
constexpr char sakishima2AlliedOwned[] =
    "  70_Static ships.Ship$Tramp 1 214352.11 189663.10 684.42 0.0 0 2 1.0\n"
    "  71_Static ships.Ship$Tramp 1 214369.24 190022.99 684.52 0.0 0 2 1.0\n"
    "  72_Static ships.Ship$Tramp 1 214428.54 190333.63 669.58 0.0 0 2 1.0\n"
    "  73_Static ships.Ship$Tramp 1 214465.61 190714.88 709.25 0.0 0 2 1.0\n";

// Holds the first Okinawa base, with ids 310 to 313 in both copies.
constexpr char okinawa1AxisOwned[] =
    "  310_Static ships.Ship$Tramp 2 97864.61 25234.03 597.90 0.0 0 2 1.0\n"
    "  311_Static ships.Ship$Tramp 2 97547.73 25201.46 609.01 0.0 0 2 1.0\n"
    "  312_Static ships.Ship$Tramp 2 97183.57 25160.29 584.47 0.0 0 2 1.0\n"
    "  313_Static ships.Ship$Tramp 2 96831.31 25074.12 613.98 0.0 0 2 1.0\n";
// Differs from okinawa1AxisOwned only in the side digit.
constexpr char okinawa1AlliedOwned[] =
    "  310_Static ships.Ship$Tramp 1 97864.61 25234.03 597.90 0.0 0 2 1.0\n"
    "  311_Static ships.Ship$Tramp 1 97547.73 25201.46 609.01 0.0 0 2 1.0\n"
    "  312_Static ships.Ship$Tramp 1 97183.57 25160.29 584.47 0.0 0 2 1.0\n"
    "  313_Static ships.Ship$Tramp 1 96831.31 25074.12 613.98 0.0 0 2 1.0\n";
// Holds the second Okinawa base, with ids 70 to 73 in both copies.
constexpr char okinawa2AxisOwned[] =
    "  70_Static ships.Ship$Tramp 2 115322.39 82946.54 607.32 0.0 0 2 1.0\n"
    "  71_Static ships.Ship$Tramp 2 115598.60 82790.81 628.92 0.0 0 2 1.0\n"
    "  72_Static ships.Ship$Tramp 2 115950.70 82627.06 584.14 0.0 0 2 1.0\n"
    "  73_Static ships.Ship$Tramp 2 116233.59 82514.86 602.50 0.0 0 2 1.0\n";
// Differs from okinawa2AxisOwned only in the side digit. This is the last string the Okinawa row
// passes.
constexpr char okinawa2AlliedOwned[] =
    "  70_Static ships.Ship$Tramp 1 115322.39 82946.54 607.32 0.0 0 2 1.0\n"
    "  71_Static ships.Ship$Tramp 1 115598.60 82790.81 628.92 0.0 0 2 1.0\n"
    "  72_Static ships.Ship$Tramp 1 115950.70 82627.06 584.14 0.0 0 2 1.0\n"
    "  73_Static ships.Ship$Tramp 1 116233.59 82514.86 602.50 0.0 0 2 1.0\n";

// clang-format off
constexpr AnchoredShippingRow rows[] = {
    {{216}, ShippingMapKind::Fixed, {pacificAxis, pacificAllied, {}, {}}},  // Pacific
    {{217}, ShippingMapKind::Fixed, {pacificAxis, pacificAllied, {}, {}}},  // Pacific (Reduced Palms)
    {{"Darwin"}, ShippingMapKind::Fixed, {darwinAxis, darwinAllied, {}, {}}},
    {{"Channel - kt"}, ShippingMapKind::Fixed, {channelAllied, channelAxis, {}, {}}},
    {{"Malvinas/Falklands"}, ShippingMapKind::Fixed, {falklandsAllied, falklandsAxis, {}, {}}},
    {{204}, ShippingMapKind::Fixed, {crimeaAxis, crimeaAllied, {}, {}}},  // Crimea
    {{207}, ShippingMapKind::Fixed, {gulfOfFinlandAxis, gulfOfFinlandAllied, {}, {}}},  // Gulf of Finland
    {{208}, ShippingMapKind::Fixed, {kubanAxis, kubanAllied, {}, {}}},  // Kuban
    {{213}, ShippingMapKind::Fixed, {normandyAxis, normandyAllied, {}, {}}},  // Normandy
    {{"Normandy March (Brit Base)"}, ShippingMapKind::Fixed, {normandyAxis, normandyBritBaseAllied, {}, {}}},
    {{"Normandy January (Brit Base)"}, ShippingMapKind::Fixed,
     {normandyAxis, normandyBritBaseAllied, {}, {}}},
    {{215}, ShippingMapKind::Fixed,  // Online Concentric Islands
     {concentricIslandsAxis, concentricIslandsAllied, {}, {}}},
    {{214}, ShippingMapKind::Fixed, {online3Axis, online3Allied, {}, {}}},  // Online 3
    {{"Desert Online"}, ShippingMapKind::Fixed, {desertOnlineAxis, desertOnlineAllied, {}, {}}},
    {{"M.T.O"}, ShippingMapKind::Fixed, {mtoAxis, mtoAllied, {}, {}}},
    {{"Italy (Fiction)"}, ShippingMapKind::Fixed, {italyAxis, italyAllied, {}, {}}},
    {{"Manchuria"}, ShippingMapKind::Fixed, {manchuriaAxis, manchuriaAllied, {}, {}}},
    {{"Norway Winter"}, ShippingMapKind::Fixed, {norwayAxis, norwayAllied, {}, {}}},
    {{"Norway"}, ShippingMapKind::Fixed, {norwayAxis, norwayAllied, {}, {}}},
    {{223}, ShippingMapKind::OneBase, {wakeIslandAxisOwned, wakeIslandAlliedOwned, {}, {}}},  // Wake Island
    {{218}, ShippingMapKind::OneBase, {palauAxisOwned, palauAlliedOwned, {}, {}}},  // Palau
    {{209}, ShippingMapKind::OneBase, {midwayAxisOwned, midwayAlliedOwned, {}, {}}},  // Midway
    {{222}, ShippingMapKind::OneBase, {tarawaAxisOwned, tarawaAlliedOwned, {}, {}}},  // Tarawa
    {{206}, ShippingMapKind::OneBase, {guadalcanalAxisOwned, guadalcanalAlliedOwned, {}, {}}},  // Guadalcanal
    {{"The Slot 1944"}, ShippingMapKind::TwoBases,
     {theSlot1AxisOwned, theSlot1AlliedOwned, theSlot2AxisOwned, theSlot2AlliedOwned}},
    {{212}, ShippingMapKind::TwoBases,  // New Guinea
     {newGuinea1AxisOwned, newGuinea1AlliedOwned, newGuinea2AxisOwned, newGuinea2AlliedOwned}},
    {{"Sakishima"}, ShippingMapKind::TwoBases,
     {sakishima1AxisOwned, sakishima1AlliedOwned, sakishima2AxisOwned, sakishima2AlliedOwned}},
    {{"Okinawa"}, ShippingMapKind::TwoBases,
     {okinawa1AxisOwned, okinawa1AlliedOwned, okinawa2AxisOwned, okinawa2AlliedOwned}},
};
// clang-format on

}  // namespace

// Returns a span over the whole static row array, whose size comes from the array itself: 28 rows,
// of which 19 are Fixed, 5 are OneBase and 4 are TwoBases. The span stays valid for the program's
// life, and the rows are not copied. A key is either a number or a map name. Fixed and OneBase
// rows fill two of the four string slots and pass value-initialized entries for the last two,
// while only TwoBases rows fill all four.
std::span<const AnchoredShippingRow> AnchoredShippingTable() {
    return rows;
}

}  // namespace sortiva
