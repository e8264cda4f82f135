// The built-in loadout lists and the table that selects one for each class code. Written by
// tools/make_loadout_lists.py from the simulator's registered loadouts; run it again rather than
// editing by hand.

#include "catalogues/loadout_lists.h"

#include <iterator>

#include "shell/ace_variants.h"

namespace sortiva {
namespace {
namespace loadouts {

// clang-format off
// Each list is one text, every loadout ended by a line feed (read through core::TableLines).
constexpr char Bare[] = "default\n" "none\n";
// Adjacent literals join into one text while compiling, each "\n" closing one loadout; this one
// has 20. Position 1 in lists (Bare is position 0); only "A_20C" selects it.
constexpr char A_20C[] =
    "default\n" "2x100\n" "2x1008x100\n" "2x1008x1002x100\n" "2x3004x300\n" "2x3004x3002x100\n" "2x500\n"
    "2x5008x100\n" "2x5004x300\n" "2x5002x500\n" "1x1000\n" "1x10008x100\n" "1x10004x300\n" "1x10002x500\n"
    "1xmk13\n" "2xfab2502xfab250\n" "1xfab5002xfab100\n" "1xfab5002xfab250\n" "1xfab1000\n" "none\n";
// Position 2 in lists, 17 loadouts; only "A_20G" selects it.
constexpr char A_20G[] =
    "default\n" "40xParaF\n" "2x100\n" "2x1008x100\n" "2x1008x1002x100\n" "2x3004x300\n" "2x3004x3002x100\n"
    "2x500\n" "2x5008x100\n" "2x5004x300\n" "2x5002x500\n" "1x1000\n" "1x10008x100\n" "1x10004x300\n"
    "1x10002x500\n" "1xmk13\n" "none\n";
// Position 3, 6 loadouts, for "BEAU21" only.
constexpr char BEAU21[] =
    "default\n" "8xrock\n" "2x250\n" "2x500\n" "1xtorp\n" "none\n";
// Position 4, 15 loadouts, for "BEAU10" only.
constexpr char BEAU10[] =
    "default\n" "2xfuse250\n" "2xfuse500\n" "2x250f2x250w\n" "2x500f2x250w\n" "2x500f2x500w\n" "8x60rock\n"
    "8x90rock\n" "2xfuse2508x60rock\n" "2xfuse5008x60rock\n" "2xfuse2508x90rock\n" "1xtorp\n" "1xtorp2x250\n"
    "1xtorp8x60rock\n" "none\n";
// Position 5, 6 loadouts, for "CR_42" only.
constexpr char CR_42[] =
    "default\n" "2sc50\n" "2sc70\n" "2x50\n" "2x100\n" "none\n";
// Position 6, 3 loadouts, for "DXXI_DK" only.
constexpr char DXXI_DK[] =
    "default\n" "madsen\n" "none\n";
// Position 7, 3 loadouts, for "F2A_B339" only.
constexpr char F2A_B339[] =
    "default\n" "2x100\n" "none\n";
// Position 8, 5 loadouts, shared by "F4F3", "F4F4" and "F4F_FM2".
constexpr char F4F3[] =
    "default\n" "2x58dt\n" "2x100\n" "2x1002x58dt\n" "none\n";
// Position 9, 10 loadouts, shared by "F4U1A", "F4UCORSAIR1" and "F4UCORSAIR2".
constexpr char F4U1A[] =
    "default\n" "2x154dt\n" "1x178dt\n" "1x178dt2x154dt\n" "2x1541x178dt\n" "1x5002x154dt\n" "2x500\n"
    "1x10002x154dt\n" "2x1000\n" "none\n";
// Position 10, 42 loadouts, for "F4U1C" only.
constexpr char F4U1C[] =
    "default\n" "8xhvargp\n" "8xhvarap\n" "2x154dt\n" "2x154dt8xhvargp\n" "2x154dt8xhvarap\n" "1x178dt\n"
    "1x178dt8xhvargp\n" "1x178dt2x154dt\n" "1x178dt2x154dt8xhvargp\n" "1x178dt2x154dt8xhvarap\n"
    "2x1541x178dt\n" "2x1541x178dt8xhvargp\n" "2x1541x178dt8xhvarap\n" "1x5002x154dt\n"
    "1x5002x154dt8xhvargp\n" "1x5002x154dt8xhvarap\n" "2x500\n" "2x5008xhvargp\n" "2x5008xhvarap\n" "3x500\n"
    "3x5008xhvargp\n" "3x5008xhvarap\n" "1x10008xhvargp\n" "1x10008xhvarap\n" "1x10002x154dt\n"
    "1x10002x154dt8xhvargp\n" "1x10002x154dt8xhvarap\n" "1x10002x500\n" "1x10002x5008xhvargp\n"
    "1x10002x5008xhvarap\n" "2x1000\n" "2x10008xhvargp\n" "2x10008xhvarap\n" "3x1000\n" "3x10008xhvargp\n"
    "3x10008xhvarap\n" "1x2000\n" "1x20008xhvargp\n" "1x20008xhvarap\n" "1x20002x1000\n" "none\n";
// Position 11, 46 loadouts, shared by "F4U1D" and "F4UCORSAIR4".
constexpr char F4U1D[] =
    "default\n" "8xhvargp\n" "8xhvargp2x154dt\n" "8xhvarap\n" "8xhvarap2x154dt\n" "2x154dt\n" "1x178dt\n"
    "1x178dt2x154dt\n" "1x178dt2x154dt8xhvargp\n" "1x178dt2x154dt8xhvarap\n" "1x178dt8xhvargp\n"
    "1x178dt2x154\n" "1x178dt2x1548xhvargp\n" "1x178dt2x1548xhvarap\n" "2xtt1x178dt\n" "2xtt8xhvargp\n"
    "2xtt8xhvarap\n" "1x5002x154dt\n" "1x5008xhvargp2x154dt\n" "1x5008xhvarap2x154dt\n" "2x500\n"
    "2x5008xhvargp\n" "2x5008xhvarap\n" "3x500\n" "3x5008xhvargp\n" "3x5008xhvarap\n" "1x10002x154dt\n"
    "1x10002xtt\n" "1x10008xhvargp\n" "1x10008xhvargp2x154dt\n" "1x10008xhvarap\n" "1x10002x154dt8xhvarap\n"
    "1x10002x500\n" "1x10002x5008xhvargp\n" "1x10002x5008xhvarap\n" "2x1000\n" "2x10008xhvargp\n"
    "2x10008xhvarap\n" "3x1000\n" "3x10008xhvargp\n" "3x10008xhvarap\n" "1x2000\n" "1x20008xhvargp\n"
    "1x20008xhvarap\n" "1x20002x1000\n" "none\n";
// Position 12, 31 loadouts, shared by "F6F3" and "F6F5".
constexpr char F6F3[] =
    "default\n" "6xhvar2\n" "6xhvargp\n" "6xhvarap\n" "1x150dt\n" "1x150dt6xhvar2\n" "1x150dt6xhvargp\n"
    "1x150dt6xhvarap\n" "2x100\n" "2x1006xhvargp\n" "2x1006xhvargp1x150dt\n" "2x1006xhvarap\n"
    "2x1006xhvarap1x150dt\n" "2x1001x150dt\n" "2x250\n" "2x2506xhvargp\n" "2x2506xhvargp1x150dt\n"
    "2x2506xhvarap\n" "2x2506xhvarap1x150dt\n" "2x2501x150dt\n" "1x500\n" "1x5006xhvargp\n" "1x5006xhvarap\n"
    "2x500\n" "2x5006xhvargp\n" "2x5006xhvarap\n" "2x5001x150dt\n" "1x1000\n" "1x10006xhvargp\n"
    "1x10006xhvarap\n" "none\n";
// Position 13, 4 loadouts, for "HurricaneMkIIb" only.
constexpr char HurricaneMkIIb[] =
    "default\n" "2x250lb\n" "2xfab100\n" "none\n";
// Position 14, 3 loadouts, for "HurricaneMkIId" only.
constexpr char HurricaneMkIId[] =
    "default\n" "VickersS40mmHE\n" "none\n";
// Position 15, 9 loadouts, shared by "I_153_M62" and "I_153P".
constexpr char I_153_M62[] =
    "default\n" "4xAO10\n" "2xAO10_2xFAB50\n" "2xFAB50\n" "4xFAB50\n" "2xFAB100\n" "2xFAB50_2xFAB100\n"
    "8xRS82\n" "none\n";
// Position 16, 6 loadouts, shared by "I_15BIS" and "I_15BIS_SKIS".
constexpr char I_15BIS[] =
    "default\n" "4xAO10\n" "2xAO10_2xFAB50\n" "2xFAB50\n" "4xRS82\n" "none\n";
// Position 17, 5 loadouts, shared by "I_16TYPE5" and "I_16TYPE5_SKIS"; "I_16TYPE5_SPB" has the
// next list.
constexpr char I_16TYPE5[] =
    "default\n" "2x50kg\n" "2x100kg\n" "PV-1\n" "none\n";
// Position 18, 3 loadouts, for "I_16TYPE5_SPB" only.
constexpr char I_16TYPE5_SPB[] =
    "default\n" "2xFAB250\n" "none\n";
// Position 19, 6 loadouts, shared by "I_16TYPE6" and "I_16TYPE6_SKIS".
constexpr char I_16TYPE6[] =
    "default\n" "2x50kg\n" "2x100kg\n" "4xRS-82\n" "6xRS-82\n" "none\n";
// Position 20, 5 loadouts, for "I_16TYPE18" only.
constexpr char I_16TYPE18[] =
    "default\n" "2fab50\n" "2fab100\n" "2tank100\n" "none\n";
// Position 21, 7 loadouts: the I_16TYPE18 list with "6rs82" and "6rs82tank" added before "none";
// for "I_16TYPE24" only.
constexpr char I_16TYPE24[] =
    "default\n" "2fab50\n" "2fab100\n" "2tank100\n" "6rs82\n" "6rs82tank\n" "none\n";
// Position 22, 3 loadouts, for "I_16TYPE24DRONE" only.
constexpr char I_16TYPE24DRONE[] =
    "default\n" "2fab250\n" "none\n";
// Position 23, 5 loadouts, for "I_185M82A" only.
constexpr char I_185M82A[] =
    "default\n" "4fab100\n" "2fab250\n" "6rs82\n" "none\n";
// Position 24, 15 loadouts, for "IL_10" only.
constexpr char IL_10[] =
    "default\n" "4xRS82\n" "4xBRS82\n" "4xRS132\n" "4xM13\n" "176xAJ-2\n" "144xPTAB2_5\n" "12xAO10\n"
    "4xFAB50\n" "4xFAB50_4xRS82\n" "2xFAB100\n" "2xFAB1004BRS82\n" "2xFAB1004BRS132\n" "4xFAB100\n" "none\n";
// Position 25, 10 loadouts, for "IL_2_1940Early" only.
constexpr char IL_2_1940Early[] =
    "default\n" "8xRS82\n" "30xAO10\n" "4xFAB50\n" "6xFAB50\n" "4xFAB100\n" "6xFAB100\n" "2xFAB250\n"
    "2xVAP250\n" "none\n";
// Position 26, 17 loadouts, for "IL_2_1940Late" only.
constexpr char IL_2_1940Late[] =
    "default\n" "8xRS82\n" "8xBRS82\n" "8xRS132\n" "8xBRS132\n" "8xM13\n" "30xAO10\n" "50xAO10\n" "4xFAB50\n"
    "4xFAB50_8xRS82\n" "4xFAB50_8xRS132\n" "6xFAB50\n" "4xFAB100\n" "6xFAB100\n" "2xFAB250\n" "2xVAP250\n"
    "none\n";
// Position 27, 22 loadouts, for "IL_2_1941Early" only.
constexpr char IL_2_1941Early[] =
    "default\n" "8xRS82\n" "8xBRS82\n" "8xRS132\n" "8xBRS132\n" "8xM13\n" "216xAJ-2\n" "30xAO10\n" "50xAO10\n"
    "4xFAB50\n" "4xFAB50_8xRS82\n" "4xFAB50_8xRS132\n" "6xFAB50\n" "2fab1008rs82\n" "2fab1008rs132\n"
    "4xFAB100\n" "4xFAB1008BRS82\n" "4xFAB1008BRS132\n" "6xFAB100\n" "2xFAB250\n" "2xVAP250\n" "none\n";
// Position 28, 18 loadouts, for "IL_2_1941Late" only.
constexpr char IL_2_1941Late[] =
    "default\n" "8xRS82\n" "8xBRS82\n" "8xRS132\n" "8xBRS132\n" "8xM13\n" "216xAJ-2\n" "30xAO10\n" "50xAO10\n"
    "4xFAB50\n" "4xFAB50_8xRS82\n" "4xFAB50_8xRS132\n" "6xFAB50\n" "4xFAB100\n" "6xFAB100\n" "2xFAB250\n"
    "2xVAP250\n" "none\n";
// Position 29, 29 loadouts, for "IL_2MEarly" only.
constexpr char IL_2MEarly[] =
    "default\n" "4xRS82\n" "4xBRS82\n" "4xRS132\n" "4xBRS132\n" "4xM13\n" "216xAJ-2\n" "30xAO10\n" "50xAO10\n"
    "4xFAB50\n" "4xFAB50_4xRS82\n" "4xFAB50_4xRS132\n" "6xFAB50\n" "2fab100\n" "2fab1004rs82\n"
    "2fab1004rs132\n" "2fab1004brs82\n" "2fab1004brs132\n" "2fab1004m13\n" "4xFAB100\n" "4fab1004rs82\n"
    "4fab1004rs132\n" "4fab1004brs82\n" "4fab1004brs132\n" "4fab1004m13\n" "6xFAB100\n" "2xFAB250\n"
    "2xVAP250\n" "none\n";
// Position 30, 33 loadouts, for "IL_2MLate" only.
constexpr char IL_2MLate[] =
    "default\n" "4xRS82\n" "4xBRS82\n" "4xRS132\n" "4xROFS132\n" "4xBRS132\n" "4xM13\n" "216xAJ-2\n"
    "30xAO10\n" "50xAO10\n" "4xFAB50\n" "4xFAB50_4xRS82\n" "4xFAB50_4xRS132\n" "4xFAB50_4xROFS132\n"
    "6xFAB50\n" "2fab100\n" "2fab1004rs82\n" "2fab1004rs132\n" "2fab1004rofs132\n" "2fab1004brs82\n"
    "2fab1004brs132\n" "2fab1004m13\n" "4xFAB100\n" "4fab1004rs82\n" "4fab1004rs132\n" "4fab1004rofs132\n"
    "4fab1004brs82\n" "4fab1004brs132\n" "4fab1004m13\n" "6xFAB100\n" "2xFAB250\n" "2xVAP250\n" "none\n";
// Position 31, 3 loadouts, for "IL_2T" only.
constexpr char IL_2T[] =
    "default\n" "1x45-12\n" "none\n";
// Position 32, 25 loadouts, for "IL_2Type3" only.
constexpr char IL_2Type3[] =
    "default\n" "4xRS82\n" "4xBRS82\n" "4xRS132\n" "4xROFS132\n" "4xBRS132\n" "4xM13\n" "216xAJ-2\n"
    "96xPTAB2_54b3\n" "192xPTAB2_5\n" "30xAO10\n" "50xAO10\n" "4xFAB50\n" "4xFAB50_4xRS82\n"
    "4xFAB50_4xRS132\n" "4xFAB50_4xROFS132\n" "6xFAB50\n" "2fab100\n" "2fab1004b8\n" "2fab1004b3\n"
    "4xFAB100\n" "6xFAB100\n" "2xFAB250\n" "2xVAP250\n" "none\n";
// Position 33, 22 loadouts, for "IL_2Type3M" only.
constexpr char IL_2Type3M[] =
    "default\n" "4xRS82\n" "4xBRS82\n" "4xRS132\n" "4xROFS132\n" "4xBRS132\n" "4xM13\n" "216xAJ-2\n"
    "192xPTAB2_5\n" "96xPTAB254BRS132\n" "4xFAB50\n" "4xFAB50_4xRS82\n" "4xFAB50_4xRS132\n"
    "4xFAB50_4xROFS132\n" "2xFAB100\n" "2xFAB1004RS82\n" "2xFAB1004RS132\n" "2xFAB1004ROFS132\n"
    "2xFAB1004BRS82\n" "2xFAB1004BRS132\n" "2xFAB1004M13\n" "none\n";
// Position 34, 5 loadouts, for "LAGG_3SERIES4" only.
constexpr char LAGG_3SERIES4[] =
    "default\n" "8xRS82\n" "2xFAB50\n" "2xDROPTANK\n" "none\n";
// Position 35, 6 loadouts, for "LAGG_3SERIES29" only.
constexpr char LAGG_3SERIES29[] =
    "default\n" "kinderwud\n" "8xRS82\n" "2xFAB50\n" "2xDROPTANK\n" "none\n";
// Position 36, 5 loadouts, for "LAGG_3SERIES35" only.
constexpr char LAGG_3SERIES35[] =
    "default\n" "kinderwud\n" "2xFAB50\n" "2xDROPTANK\n" "none\n";
// Position 37, 4 loadouts, for "LAGG_3SERIES66" only.
constexpr char LAGG_3SERIES66[] =
    "default\n" "2xFAB50\n" "2xDROPTANK\n" "none\n";
// Position 38, 5 loadouts, shared by seven rows: "LA_5", "LA_5F", "LA_5FN", "LA_7", "LA_7B20",
// "LA_7R" and ace::LA_7KOJEDUB.
constexpr char LA_5[] =
    "default\n" "2xFAB50\n" "2xFAB100\n" "2xDROPTANK\n" "none\n";
// Position 39, 7 loadouts, shared by "MIG_3EARLY", "MIG_3UD" and ace::MIG_3POKRYSHKIN.
constexpr char MIG_3EARLY[] =
    "default\n" "2xBK\n" "6xRS-82\n" "4xFAB-50\n" "2xFAB-100\n" "4xAO-10\n" "none\n";
// Position 40, 3 loadouts, for "MIG_3UB" only.
constexpr char MIG_3UB[] =
    "default\n" "6xRS-82\n" "none\n";
// Position 41, 7 loadouts, for "MOSQUITO6" only.
constexpr char MOSQUITO6[] =
    "default\n" "extra\n" "2x250\n" "4x250\n" "2x500\n" "4x500\n" "none\n";
// Position 42, 4 loadouts, for "MOSQUITO4" only.
constexpr char MOSQUITO4[] =
    "default\n" "4x250\n" "4x500\n" "none\n";
// Position 43, 24 loadouts, for "MOSQUITO16" only.
constexpr char MOSQUITO16[] =
    "default\n" "TiRedND\n" "TiGreenND\n" "TiBlueND\n" "TiYellowND\n" "TiOrangeND\n" "TiPinkND\n" "TiRed\n"
    "TiGreen\n" "TiBlue\n" "TiYellow\n" "TiOrang\n" "TiPink\n" "4x250ND\n" "6x250ND\n" "4x500ND\n" "6x500ND\n"
    "1xhc4000ND\n" "4x250\n" "6x250\n" "4x500\n" "6x500\n" "1xhc4000\n" "none\n";
// Position 44, 3 loadouts, for "P_11C" only.
constexpr char P_11C[] =
    "default\n" "2puw125\n" "none\n";
// Position 45, 10 loadouts, for "P_38J" only.
constexpr char P_38J[] =
    "default\n" "droptanks\n" "2x250\n" "2x500\n" "2x1000\n" "2x3\n" "2x3n2x500\n" "2x3n2x1000\n" "4x3\n"
    "none\n";
// Position 46, 10 loadouts, shared by "P_38L" and "P_38LLate".
constexpr char P_38L[] =
    "default\n" "gunpods\n" "droptanks\n" "2x250\n" "2x500\n" "2x1000\n" "2xtree\n" "2xtreen2x500\n"
    "2xtreen2x1000\n" "none\n";
// Position 47, 4 loadouts, for "P_39D1" only.
constexpr char P_39D1[] =
    "default\n" "1x500\n" "1x75dt\n" "none\n";
// Position 48, 5 loadouts: the P_39D1 list with "m4" after "default"; for "P_39D2" only.
constexpr char P_39D2[] =
    "default\n" "m4\n" "1x500\n" "1x75dt\n" "none\n";
// Position 49, 4 loadouts, for "P_39N" only; the row ace::P_39NPOKRYSHKIN takes the next list
// instead.
constexpr char P_39N[] =
    "default\n" "extra\n" "1xFAB250\n" "none\n";
// Position 50, 3 loadouts, shared by "P_39Q1", "P_39Q10", ace::P_39NPOKRYSHKIN and
// ace::P_39Q15RECHKALOV.
constexpr char P_39Q1[] =
    "default\n" "1xFAB250\n" "none\n";
// Position 51, 5 loadouts, shared by "P_40E" and "P_40M".
constexpr char P_40E[] =
    "default\n" "500lb\n" "1000lb\n" "droptank\n" "none\n";
// Position 52, 5 loadouts, shared by "P_40C" and "TomahawkMkIIb".
constexpr char P_40C[] =
    "default\n" "1x75dt\n" "1x100\n" "1x250\n" "none\n";
// Position 53, 4 loadouts, for "P_40EM105" only, which does not take the P_40E list.
constexpr char P_40EM105[] =
    "default\n" "4rs82\n" "1fab250\n" "none\n";
// Position 54, 8 loadouts, for "P_47D10" only.
constexpr char P_47D10[] =
    "default\n" "overload\n" "tank\n" "tank6x45\n" "6x45\n" "1x1000\n" "1x10006x45\n" "none\n";
// Position 55, 14 loadouts, shared by "P_47D22", "P_47D27" and "P_47D".
constexpr char P_47D22[] =
    "default\n" "overload\n" "tank\n" "tank2x500\n" "tank6x45\n" "tank2x5006x45\n" "6x45\n" "2x500\n"
    "2x5006x45\n" "1x1000\n" "1x10002x500\n" "1x10006x45\n" "1x10002x5006x45\n" "none\n";
// Position 56, 6 loadouts, shared by five rows: "P_51B", "P_51C", "P_51CM", "P_51D5NT" and
// "P_51D20NA".
constexpr char P_51B[] =
    "default\n" "2x250\n" "2x500\n" "2x1000\n" "2xTank\n" "none\n";
// Position 57, 31 loadouts, for "P_63C" only.
constexpr char P_63C[] =
    "default\n" "1x75\n" "2x75\n" "3x75\n" "2xM2\n" "2xM2_1x75\n" "2xM2_2x75\n" "2xM2_3x75\n"
    "2xM2_1xFAB100\n" "2xM2_1xFAB100_2x75\n" "2xM2_2xFAB100\n" "2xM2_3xFAB100\n" "2xM2_1xFAB250\n"
    "2xM2_1xFAB250_2x75\n" "2xM2_2xFAB250\n" "2xM2_2xFAB250_1x75\n" "1xFAB100\n" "2xFAB100\n" "3xFAB100\n"
    "1xFAB250\n" "2xFAB250\n" "2xFAB250_1x75\n" "3xFAB250\n" "1x250\n" "2x250\n" "1x500\n" "1x500_2x75\n"
    "2x500\n" "2x500_1x75\n" "3x500\n" "none\n";
// Position 58, 10 loadouts, shared by "SBD3" and "SBD5".
constexpr char SBD3[] =
    "default\n" "1x250\n" "2x250\n" "3x250\n" "1x500\n" "2x500\n" "3x500\n" "1x1000\n" "1x1600\n" "none\n";
// Position 59, 11 loadouts, shared by seven rows: "SEAFIRE245", "SEAFIRE250", "SPITFIRE5C2FB",
// "SPITFIRE5C2LF", "SPITFIRE5C2LFCLP", "SPITFIRE8CLPFB" and "SPITFIRE8FB".
constexpr char SEAFIRE245[] =
    "default\n" "1x500\n" "2x250\n" "2x250_1x500\n" "2x250dt30\n" "2x250dt45\n" "2x250dt90\n" "1x30dt\n"
    "1x45dt\n" "1x90dt\n" "none\n";
// Position 60, 11 loadouts, shared by six rows: "SPITFIRE9C", "SPITFIRE9CCLP", "SPITFIRE9E",
// "SPITFIRE9ECLP", "SPITFIRE9EHF" and "SPITFIRE925LBS".
constexpr char SPITFIRE9C[] =
    "default\n" "30gal\n" "45gal\n" "90gal\n" "250lb\n" "250lb30gal\n" "250lb45gal\n" "250lb90gal\n" "500lb\n"
    "500lb250lb\n" "none\n";
// Position 61, 7 loadouts, shared by "SPITFIRE12", "SPITFIRE14C" and "SPITFIRELF14E".
constexpr char SPITFIRE12[] =
    "default\n" "30gal\n" "45gal\n" "90gal\n" "250lb\n" "500lb\n" "none\n";
// Position 62, 19 loadouts, shared by "TB_3_4M_17" and "TB_3_4M_34R".
constexpr char TB_3_4M_17[] =
    "default\n" "14fab50\n" "28fab50\n" "14fab100\n" "28fab100\n" "8fab250\n" "4fab500\n" "4fab50028fab100\n"
    "4fab5004fab250\n" "8fab500\n" "2fab10002fab500\n" "2fab10002fab50028fab50\n" "2fab10002fab50014fab100\n"
    "2fab10002fab50020fab100\n" "2fab10004fab50014fab50\n" "2fab10004fab25020fab100\n" "4fab1000\n"
    "4fab100014fab50\n" "none\n";
// Position 63, 6 loadouts: the first five items of the position 62 list, then "none"; for
// "TB_3_4M_34R_SPB" only.
constexpr char TB_3_4M_34R_SPB[] =
    "default\n" "14fab50\n" "28fab50\n" "14fab100\n" "28fab100\n" "none\n";
// Position 64, 4 loadouts, shared by "YAK_1" and "YAK_1B".
constexpr char YAK_1[] =
    "default\n" "6rs82\n" "2fab100\n" "none\n";
// Position 65, 3 loadouts, shared by "YAK_7A", "YAK_7B" and "YAK_7BPF".
constexpr char YAK_7A[] =
    "default\n" "6xRS82\n" "none\n";
// Position 66, 7 loadouts, for "YAK_9B" only.
constexpr char YAK_9B[] =
    "default\n" "2fab100\n" "3fab100\n" "4fab100\n" "2ptab\n" "4ptab\n" "none\n";
// Position 67, 3 loadouts, for "YAK_9M" only.
constexpr char YAK_9M[] =
    "default\n" "ns37\n" "none\n";
// Position 68, 5 loadouts, shared by five rows: "A6M2", "A6M2_21", "A6M3", "A6M5" and "A6M5A".
constexpr char A6M2[] =
    "default\n" "1xdt\n" "1x250\n" "2x60\n" "none\n";
// Position 69, 3 loadouts, shared by "A6M2N" and "J2M5".
constexpr char A6M2N[] =
    "default\n" "2x60\n" "none\n";
// Position 70, 6 loadouts, for "A6M5B" only.
constexpr char A6M5B[] =
    "default\n" "1xwdt\n" "1xdt\n" "1x250\n" "2x60\n" "none\n";
// Position 71, 6 loadouts, shared by "A6M5C", "A6M7_62" and "A6M7_63".
constexpr char A6M5C[] =
    "default\n" "2x150dt\n" "1xwdt4s\n" "4xtype3\n" "1x250\n" "none\n";
// Position 72, 9 loadouts, for "AR_234B2" only.
constexpr char AR_234B2[] =
    "default\n" "2xtyped\n" "3xsc500\n" "3xsd500\n" "1xsc1000\n" "1xsc10002xsc250\n" "3xab250\n" "3xab500\n"
    "none\n";
// Position 73, 4 loadouts, for "AVIA_B534" only.
constexpr char AVIA_B534[] =
    "default\n" "6*10kg\n" "4*20kg\n" "none\n";
// Position 74, 9 loadouts, for "B5N2" only.
constexpr char B5N2[] =
    "default\n" "6x30\n" "6x50\n" "3x100\n" "1x250\n" "1x500\n" "1x600\n" "1x91\n" "none\n";
// Position 75, 9 loadouts, for "B6N2" only; it holds "2x250" and not the B5N2 list's "3x100".
constexpr char B6N2[] =
    "default\n" "6x30\n" "6x50\n" "1x250\n" "2x250\n" "1x500\n" "1x600\n" "1x91\n" "none\n";
// Position 76, 4 loadouts, for "BF_109E4B" only.
constexpr char BF_109E4B[] =
    "default\n" "4xSC50\n" "1xSC250\n" "none\n";
// Position 77, 5 loadouts: the BF_109E4B list with "1xDROPTANK" before "none"; for "BF_109E7"
// only.
constexpr char BF_109E7[] =
    "default\n" "4xSC50\n" "1xSC250\n" "1xDROPTANK\n" "none\n";
// Position 78, 7 loadouts, for "BF_109G2" only.
constexpr char BF_109G2[] =
    "default\n" "R1-SC250\n" "R1-SC500\n" "R2-SC50\n" "R3-DROPTANK\n" "R6-MG151-20\n" "none\n";
// Position 79, 11 loadouts, the list with the most rows, eight: "BF_109G6", "BF_109G6Late",
// "BF_109G6AS" and the five ace variants from ace::BF_109G6GRAF to ace::BF_109G6MOLNAR.
constexpr char BF_109G6[] =
    "default\n" "U3-MK108\n" "R1-SC250\n" "R1-SC500\n" "R2-SC50\n" "R3-DROPTANK\n" "R5-MK108\n"
    "R6-MG151-20\n" "U3R6-MG151-20\n" "R3R6-MG151-20\n" "none\n";
// Position 80, 4 loadouts, shared by "BF_109G10" and ace::BF_109G10FABIAN.
constexpr char BF_109G10[] =
    "default\n" "R4-MK108\n" "R6-151-20\n" "none\n";
// Position 81, 7 loadouts, for "BF_109G14" only.
constexpr char BF_109G14[] =
    "default\n" "R1-SC250\n" "R1-SC50\n" "R3-DROPTANK\n" "R5-MK108\n" "R6-151-20\n" "none\n";
// Position 82, 7 loadouts, shared by "BF_109K4" and "BF_109K4C3".
constexpr char BF_109K4[] =
    "default\n" "R1-SC250\n" "R1-SC500\n" "R3-DROPTANK\n" "R5-MK108\n" "R6-MG151-20\n" "none\n";
// Position 83, 5 loadouts, for "BF_109Z" only.
constexpr char BF_109Z[] =
    "default\n" "mk103\n" "sc500\n" "sc500sc250\n" "none\n";
// Position 84, 10 loadouts, shared by "DO_335A0" and "DO_335V13".
constexpr char DO_335A0[] =
    "default\n" "8sc50\n" "8sc70\n" "2sc250\n" "2xab250\n" "1sc500\n" "1sd500\n" "1ab500\n" "1sc1000\n"
    "none\n";
// Position 85, 3 loadouts, shared by "DXXI_SARJA3_EARLY" and "DXXI_SARJA3_LATE".
constexpr char DXXI_SARJA3_EARLY[] =
    "default\n" "AlternativeTracers\n" "none\n";
// Position 86, 11 loadouts, for "FW_190A3" only.
constexpr char FW_190A3[] =
    "default\n" "u1\n" "u11sc250\n" "u11ab250\n" "u3\n" "u31sc250\n" "u31ab250\n" "u31sc500\n" "u31ab500\n"
    "u31tank\n" "none\n";
// Position 87, 16 loadouts, for "FW_190A4" only.
constexpr char FW_190A4[] =
    "default\n" "u1\n" "u11sc250\n" "u11ab250\n" "u31sc250\n" "u31ab250\n" "u31sc500\n" "u31ab500\n"
    "u31tank\n" "u82tank\n" "u81sc2502tank\n" "u81sc5002tank\n" "r1tank300\n" "r1sc500\n" "r6wfrgr21\n"
    "none\n";
// Position 88, 19 loadouts, shared by "FW_190A5", "FW_190A5165ATA" and "FW_190A6".
constexpr char FW_190A5[] =
    "default\n" "u22tank\n" "u21sc2502tank\n" "u3\n" "u31sc250\n" "u31ab250\n" "u31sc500\n" "u31ab500\n"
    "u31sc2504sc50\n" "u31ab2504sc50\n" "u82tank\n" "u81sc5002tank\n" "u81ab5002tank\n" "u171sc5004sc50\n"
    "r11tank\n" "r11sc500\n" "r11ab500\n" "r6wfrgr21\n" "none\n";
// Position 89, 7 loadouts, shared by "FW_190A8" and "FW_190A9".
constexpr char FW_190A8[] =
    "default\n" "1sc500\n" "r14mg15120\n" "r22mk108\n" "r32mk103\n" "r62wfrgr21\n" "none\n";
// Position 90, 10 loadouts, for "FW_190F8" only.
constexpr char FW_190F8[] =
    "default\n" "4sc50\n" "1sc250\n" "1sc2504sc50\n" "1ab250\n" "1sc500\n" "1sc5004sc50\n" "1ab500\n"
    "1sd500\n" "none\n";
// Position 91, 4 loadouts, for "HE_111H2" only.
constexpr char HE_111H2[] =
    "default\n" "30xSC50\n" "20xSC70\n" "none\n";
// Position 92, 5 loadouts, for "HE_111H6" only.
constexpr char HE_111H6[] =
    "default\n" "4xSD250\n" "4xSC500\n" "4xAB500\n" "none\n";
// Position 93, 3 loadouts, for "HE_LERCHE3" only.
constexpr char HE_LERCHE3[] =
    "default\n" "3x4\n" "none\n";
// Position 94, 4 loadouts, shared by "IAR_81A" and "IAR_81C".
constexpr char IAR_81A[] =
    "default\n" "2xSC50\n" "1xSC250\n" "none\n";
// Position 95, 3 loadouts, shared by six rows: "KI_100_IKO", "KI_43_II", "KI_43_IIKAI",
// "KI_61_IKO", "KI_61_IHEI" and "KI_61_IOTSU".
constexpr char KI_100_IKO[] =
    "default\n" "2x250\n" "none\n";
// Position 96, 9 loadouts, for "JU_87B2" only.
constexpr char JU_87B2[] =
    "default\n" "4xSC50\n" "1xSC500\n" "1xSD500\n" "1xAB500\n" "1xSC250\n" "1xSC250_4xSC50\n" "1xAB250\n"
    "none\n";
// Position 97, 7 loadouts, for "JU_87D3" only.
constexpr char JU_87D3[] =
    "default\n" "1xSC250\n" "1xSC500\n" "1xSC500_4xSC50\n" "1xSC500_4xSC70\n" "1xSC500_2xSC250\n" "none\n";
// Position 98, 16 loadouts: the first six items of the JU_87D3 list, then nine more before "none";
// for "JU_87D5" only.
constexpr char JU_87D5[] =
    "default\n" "1xSC250\n" "1xSC500\n" "1xSC500_4xSC50\n" "1xSC500_4xSC70\n" "1xSC500_2xSC250\n" "1xAB500\n"
    "1xAB500_4xSC50\n" "1xAB500_4xSC70\n" "1xAB500_2xSC250\n" "3xSC250\n" "1xSC1000\n" "1xAB1000\n"
    "1xPC1600\n" "1xSC1800\n" "none\n";
// Position 99, 3 loadouts, shared by "KI_27_KO" and "KI_27_OTSU".
constexpr char KI_27_KO[] =
    "default\n" "4x25\n" "none\n";
// Position 100, 5 loadouts, shared by "KI_84_IA", "KI_84_IB" and "KI_84_IC".
constexpr char KI_84_IA[] =
    "default\n" "2x100\n" "2x250\n" "2tank200\n" "none\n";
// Position 101, 3 loadouts, shared by "ME_262A1A", "ME_262HGII" and ace::ME_262A1ANOWOTNY.
constexpr char ME_262A1A[] =
    "default\n" "24r4m\n" "none\n";
// Position 102, 4 loadouts, for "ME_262A2A" only.
constexpr char ME_262A2A[] =
    "default\n" "2xSC250\n" "24r4m\n" "none\n";
// Position 103, 17 loadouts, for "ME_410A" only.
constexpr char ME_410A[] =
    "default\n" "U2\n" "8x50SC\n" "1x250SC\n" "2x250SC\n" "1x500SC\n" "2x500SC\n" "1x250AB\n" "2x250AB\n"
    "1x500AB\n" "2x500AB\n" "12x50SC\n" "2X250SC4x50SC\n" "1X500SC4x50SC\n" "A2\n" "A2U4\n" "none\n";
// Position 104, 37 lines, for "ME_410B" only.
constexpr char ME_410B[] =
    "default\n" "U2\n" "U4\n" "R2\n" "R3\n" "R4\n" "R5\n" "R4U2\n" "U4R4\n" "R2R4\n" "R3R4\n" "R4R5\n" "M5\n"
    "M5\n" "U4M5\n" "R2M5\n" "R3M5\n" "R5M5\n" "U2R4M5\n" "U4R4M5\n" "R2R4M5\n" "R3R4M5\n" "R34x50SC\n"
    "8x50SC\n" "1x250SC\n" "2x250SC\n" "1x500SC\n" "2x500SC\n" "1x250AB\n" "2x250AB\n" "1x500AB\n" "2x500AB\n"
    "12x50SC\n" "2X250SC4x50SC\n" "1X500SC4x50SC\n" "TORPEDO\n" "none\n";
// Position 105, 56 loadouts, the longest list here, for "ME_410D" only.
constexpr char ME_410D[] =
    "default\n" "U2\n" "U4\n" "U5\n" "U6\n" "R2\n" "R3\n" "R4\n" "R5\n" "R11\n" "R12\n" "R13\n" "R4U2\n"
    "U4R4\n" "U5R12\n" "U6R13\n" "R2R4\n" "R3R4\n" "R4R5\n" "M5\n" "U2M5\n" "U4M5\n" "R2M5\n" "R3M5\n"
    "R5M5\n" "U2R4M5\n" "U4R4M5\n" "R2R4M5\n" "R3R4M5\n" "X4\n" "U4X4\n" "U6R10\n" "U6R10R13\n" "R3X4\n"
    "R5X4\n" "X4R12\n" "R34x50SC\n" "R124x50\n" "8x50SC\n" "8x50SC2x250SC\n" "1x250SC\n" "2x250SC\n"
    "4x250SC\n" "1x500SC\n" "2x500SC\n" "2x500SC2x250SC\n" "1x250AB\n" "2x250AB\n" "1x500AB\n" "2x500AB\n"
    "12x50SC\n" "2X250SC4x50SC\n" "1X500SC4x50SC\n" "TORPEDO\n" "U6TORPEDO\n" "none\n";
// Position 106, 9 loadouts, for "SM79i" only.
constexpr char SM79i[] =
    "default\n" "12x100_delay_drop\n" "12x50_delay_drop\n" "12xCassette\n" "6x100_delay_drop\n"
    "5x250_delay_drop\n" "2x500_delay_drop\n" "1xLTW_Torp\n" "none\n";
// Position 107, 4 loadouts, for "TA_152C" only.
constexpr char TA_152C[] =
    "default\n" "2x4\n" "2xSC250\n" "none\n";
// Position 108, 4 loadouts, for "TA_183" only.
constexpr char TA_183[] =
    "default\n" "24r4m\n" "4x4\n" "none\n";
// Position 109, 3 loadouts, for "A5M4" only.
constexpr char A5M4[] =
    "default\n" "1xdt\n" "none\n";
// Position 110, 5 loadouts, for "B_17D" only.
constexpr char B_17D[] =
    "default\n" "20x100\n" "14x300\n" "4x1000\n" "none\n";
// Position 111, 4 loadouts, shared by "B_17E", "B_17F" and "B_17G".
constexpr char B_17E[] =
    "default\n" "16x500\n" "8x1000\n" "none\n";
// Position 112, 3 loadouts, for "B_24J100" only.
constexpr char B_24J100[] =
    "default\n" "16x500\n" "none\n";
// Position 113, 9 loadouts, for "B_25C25" only.
constexpr char B_25C25[] =
    "default\n" "12x100lbs\n" "6x250lbs\n" "4x500lbs\n" "2x1000lbs\n" "1x2000lbs\n" "10x50kg\n" "8x100kg\n"
    "none\n";
// Position 114, 17 loadouts, shared by "B_25G1" and "B_25H1".
constexpr char B_25G1[] =
    "default\n" "12x100lbs\n" "3x250lbs3x500lbs\n" "3x250lbs2x1000lbs\n" "3x250lbs1x1000lbs\n" "6x250lbs\n"
    "8x250lbs\n" "4x500lbs\n" "4x500lbs1x1000lbs\n" "6x500lbs\n" "2x1000lbs\n" "3x1000lbs\n" "10x50kg\n"
    "8x100kg\n" "2x250kg6x100kg\n" "8xHVAR\n" "none\n";
// Position 115, 13 loadouts, for "B_25J1" only.
constexpr char B_25J1[] =
    "default\n" "40xParaF\n" "12x100lbs\n" "3x250lbs3x500lbs\n" "6x250lbs\n" "4x500lbs\n"
    "4x500lbs1x1000lbs\n" "6x500lbs\n" "2x1000lbs\n" "3x1000lbs\n" "10x50kg\n" "8x100kg\n" "none\n";
// Position 116, 20 loadouts, for "B_29" only.
constexpr char B_29[] =
    "default\n" "1x1600\n" "6x300\n" "20x100\n" "4x500\n" "2x1000\n" "1x2000\n" "4x1000\n" "2x2000\n"
    "16x300\n" "10x500\n" "20x250\n" "6x1600\n" "20x500\n" "12x1000\n" "6x2000\n" "12x1600\n" "20x1000\n"
    "10x2000\n" "none\n";
// Position 117, 4 loadouts, for "C_47" only.
constexpr char C_47[] =
    "default\n" "28xPara\n" "5xCargoA\n" "none\n";
// Position 118, 5 loadouts, for "D3A1" only.
constexpr char D3A1[] =
    "default\n" "1x250\n" "1x2502x30\n" "1x2502x60\n" "none\n";
// Position 119, 14 loadouts, for "IL_4_IL4" only.
constexpr char IL_4_IL4[] =
    "default\n" "10fab50\n" "10fab100\n" "3fab250\n" "3fab25010fab50\n" "3fab25010fab100\n" "1fab500\n"
    "1fab5002fab250\n" "3fab500\n" "3fab50010fab50\n" "1fab1000\n" "1fab100010fab50\n" "torp1\n" "none\n";
// Position 120, 13 loadouts: the IL_4_IL4 list without "torp1"; shared by "IL_4_DB3B", "IL_4_DB3M"
// and "IL_4_DB3F".
constexpr char IL_4_DB3B[] =
    "default\n" "10fab50\n" "10fab100\n" "3fab250\n" "3fab25010fab50\n" "3fab25010fab100\n" "1fab500\n"
    "1fab5002fab250\n" "3fab500\n" "3fab50010fab50\n" "1fab1000\n" "1fab100010fab50\n" "none\n";
// Position 121, 3 loadouts, for "IL_4_DB3T" only.
constexpr char IL_4_DB3T[] =
    "default\n" "torp1\n" "none\n";
// Position 122, 14 loadouts, for "LetovS_328" only.
constexpr char LetovS_328[] =
    "default\n" "8*10kg\n" "4*20kg\n" "6*20kg\n" "2*20kg+6*10kg\n" "2*50kgCZ\n" "1*100kgCZ\n" "2*50kg\n"
    "1*100kg\n" "1*ParaFlare\n" "2*ParaFlare\n" "1*ParaFlare+2*20kg\n" "2*ParaFlare+6*10kg\n" "none\n";
// Position 123, 3 loadouts, for "L2D" only.
constexpr char L2D[] =
    "default\n" "5xCargoA\n" "none\n";
// Position 124, 4 loadouts, for "LI_2" only.
constexpr char LI_2[] =
    "default\n" "4xFAB250\n" "12xPara\n" "none\n";
// Position 125, 7 loadouts, for "MBR_2AM34" only.
constexpr char MBR_2AM34[] =
    "default\n" "8xAO10\n" "6xFAB50\n" "8xFAB50\n" "2xFAB100\n" "2xFAB250\n" "none\n";
// Position 126, 4 loadouts, for "PBN1" only.
constexpr char PBN1[] =
    "default\n" "4500\n" "41000\n" "none\n";
// Position 127, 9 loadouts, shared by four rows: "PE_2SERIES1", "PE_2SERIES84", "PE_2SERIES110"
// and "PE_2SERIES359".
constexpr char PE_2SERIES1[] =
    "default\n" "6fab50\n" "6fab100\n" "2fab250\n" "2fab2502fab100\n" "4fab250\n" "2fab500\n"
    "2fab5002fab250\n" "none\n";
// Position 128, 4 loadouts, for "PE_3SERIES1" only.
constexpr char PE_3SERIES1[] =
    "default\n" "2fab50\n" "2fab100\n" "none\n";
// Position 129, 5 loadouts: the PE_3SERIES1 list with "2fab1002fab50" before "none"; for "PE_3BIS"
// only.
constexpr char PE_3BIS[] =
    "default\n" "2fab50\n" "2fab100\n" "2fab1002fab50\n" "none\n";
// Position 130, 9 loadouts, for "PE_8" only.
constexpr char PE_8[] =
    "default\n" "40fab100\n" "12fab250\n" "6fab500\n" "4fab1000\n" "1fab2000\n" "1fab20002fab1000\n"
    "1fab5000\n" "none\n";
// Position 131, 3 loadouts, for "R_10" only.
constexpr char R_10[] =
    "default\n" "6xFAB50\n" "none\n";
// Position 132, 5 loadouts, for "SB_2M100A" only.
constexpr char SB_2M100A[] =
    "default\n" "6xfab50\n" "6xfab100\n" "1xfab250\n" "none\n";
// Position 133, 7 loadouts: the SB_2M100A list with "2xfab250" and "2xfab500" before "none"; for
// "SB_2M103" only.
constexpr char SB_2M103[] =
    "default\n" "6xfab50\n" "6xfab100\n" "1xfab250\n" "2xfab250\n" "2xfab500\n" "none\n";
// Position 134, 8 loadouts, for "SU_2" only.
constexpr char SU_2[] =
    "default\n" "30ao10\n" "4fab50\n" "6fab50\n" "4fab100\n" "6fab100\n" "2fab250\n" "none\n";
// Position 135, 11 loadouts, for "TBF1" only; "TBF1C" takes the TBM3 list instead.
constexpr char TBF1[] =
    "default\n" "4x100\n" "2x250\n" "4x250\n" "2x500\n" "4x500\n" "2x1000\n" "1x1600\n" "1x2000\n" "1xmk13\n"
    "none\n";
// Position 136, 19 loadouts, shared by "TBM3", "TBF1C" and "TBM3AVENGER3".
constexpr char TBM3[] =
    "default\n" "8xhvargp\n" "8xhvarap\n" "4x100\n" "4x1008xhvargp\n" "4x1008xhvarap\n" "2x250\n"
    "2x2508xhvargp\n" "2x2508xhvarap\n" "4x250\n" "2x500\n" "2x5008xhvargp\n" "2x5008xhvarap\n" "4x500\n"
    "2x1000\n" "1x1600\n" "1x2000\n" "1xmk13\n" "none\n";
// Position 137, 5 loadouts, for "TEMPEST5" only.
constexpr char TEMPEST5[] =
    "default\n" "2xdt\n" "2x1000\n" "8x5\n" "none\n";
// Position 138, 29 loadouts, for "TU_2S" only.
constexpr char TU_2S[] =
    "default\n" "6fab50\n" "8fab50\n" "6fab100\n" "8fab100\n" "1fab250\n" "2fab250\n" "2fab2506fab100\n"
    "3fab250\n" "4fab250\n" "6fab250\n" "1fab500\n" "2fab500\n" "2fab5006fab50\n" "2fab5006fab100\n"
    "2fab5004fab250\n" "3fab500\n" "4fab500\n" "6fab500\n" "1fab1000\n" "1fab10002fab250\n" "2fab1000\n"
    "2fab10006fab50\n" "2fab10006fab100\n" "2fab10002fab250\n" "2fab10001fab500\n" "3fab1000\n" "1fab2000\n"
    "none\n";
// Position 139, 8 loadouts, for "U_2VS" only.
constexpr char U_2VS[] =
    "default\n" "2ao10\n" "4ao10\n" "2fab50\n" "4fab50\n" "2fab100\n" "2x4\n" "none\n";
// Position 140, 3 loadouts, for "AR_196A3" only.
constexpr char AR_196A3[] =
    "default\n" "2sc50\n" "none\n";
// Position 141, 4 loadouts, for "BF_110C4B" only.
constexpr char BF_110C4B[] =
    "default\n" "2sc250\n" "2ab250\n" "none\n";
// Position 142, 36 loadouts, for "BF_110G2" only.
constexpr char BF_110G2[] =
    "default\n" "m1\n" "2sc250\n" "2ab250\n" "2sc500\n" "2ab500\n" "2sd500\n" "4sc50\n" "2sc2504sc50\n"
    "2ab2504sc50\n" "2sc5004sc50\n" "2ab5004sc50\n" "2sd5004sc50\n" "m5\n" "m1m3\n" "m1m5\n" "r4\n" "r1r7\n"
    "r3\n" "r3m1\n" "r3m2sc250\n" "r3m2ab250\n" "r3m2sc500\n" "r3m2sd500\n" "r3r7m1\n" "r3r7m2sc250\n"
    "r3r7m2ab250\n" "r3r7m5\n" "r4_\n" "r7\n" "r7m1\n" "r7m2sc250\n" "r7m2ab250\n" "r7m3\n" "r7m2m3sc\n"
    "none\n";
// Position 143, 4 loadouts, shared by "BLENHEIM1" and "BLENHEIM4".
constexpr char BLENHEIM1[] =
    "default\n" "4x250\n" "2x500\n" "none\n";
// Position 144, 3 loadouts, for "FW_189A2" only.
constexpr char FW_189A2[] =
    "default\n" "4xSC50\n" "none\n";
// Position 145, 23 loadouts, for "FW_200C3U4" only.
constexpr char FW_200C3U4[] =
    "default\n" "12sc50\n" "12sc502sc250\n" "12sc504sc250\n" "12sc504sc500\n" "12sc502sc1000\n"
    "12sc504sc1000\n" "2sc250\n" "4sc250\n" "6sc250\n" "2sc500\n" "4sc500\n" "6sc500\n" "2sd500\n" "4sd500\n"
    "6sd500\n" "2sc1000\n" "4sc1000\n" "2sc1800\n" "2ab1000\n" "4ab1000\n" "2pc1600\n" "none\n";
// Position 146, 15 loadouts, for "G4M1_11" only.
constexpr char G4M1_11[] =
    "default\n" "50x15\n" "16x50\n" "16x50inc\n" "12x60\n" "8x100\n" "1x250\n" "2x250\n" "3x250\n" "1x500\n"
    "1x5002x250\n" "1x600\n" "1x800\n" "1xtyp91\n" "none\n";
// Position 147, 5 loadouts, for "H8K1" only.
constexpr char H8K1[] =
    "default\n" "16x60\n" "8x250\n" "2x4512\n" "none\n";
// Position 148, 8 loadouts, for "HS_129B2" only.
constexpr char HS_129B2[] =
    "default\n" "R2-1xMk101\n" "R3-4xMG17\n" "R4-1xSC250\n" "R4-2xCS50\n" "R4-4xSC50\n" "Wa-1xBK37\n" "none\n";
// Position 149, 3 loadouts, shared by "JU_52_3MG4E" and "JU_52_3MG5E".
constexpr char JU_52_3MG4E[] =
    "default\n" "18xPara\n" "none\n";
// Position 150, 9 loadouts, for "JU_88A4" only.
constexpr char JU_88A4[] =
    "default\n" "28xSC50\n" "28xSC50_2xSC250\n" "18xSC50_2xSC500\n" "10xSC50\n" "10xSC50_2xSC250\n"
    "4xSC250\n" "2xSC500\n" "none\n";
// Position 151, 7 loadouts, for "KI_21_I" only.
constexpr char KI_21_I[] =
    "default\n" "20x15\n" "14x50\n" "6x100\n" "3x250\n" "1x500\n" "none\n";
// Position 152, 7 loadouts, for "KI_21_II" only.
constexpr char KI_21_II[] =
    "default\n" "20x15\n" "16x50\n" "9x100\n" "4x250\n" "2x500\n" "none\n";
// Position 153, 4 loadouts, for "MC_200_7FB" only.
constexpr char MC_200_7FB[] =
    "default\n" "2x50\n" "2x100\n" "none\n";
// Position 154, 7 loadouts, for "ME_210CA1" only.
constexpr char ME_210CA1[] =
    "default\n" "2sc250\n" "2ab250\n" "2sc500\n" "2ab500\n" "2sd500\n" "none\n";
// Position 155, 3 loadouts, for "ME_323" only.
constexpr char ME_323[] =
    "default\n" "32xPara\n" "none\n";
// Position 156, 5 loadouts, shared by "N1K1J" and "N1K1JA".
constexpr char N1K1J[] =
    "default\n" "1x400dt\n" "2x30\n" "2x60\n" "none\n";
// Position 157, 8 loadouts, for "N1K2JA" only.
constexpr char N1K2JA[] =
    "default\n" "1x400dt\n" "2x60\n" "4x60\n" "2x100\n" "4x100\n" "2x250\n" "empty\n";
// Position 158, the last in lists, 4 loadouts, for "RE_2000" only.
constexpr char RE_2000[] =
    "default\n" "2x100_Kg_Bombs\n" "4xCassette\n" "none\n";
// clang-format on

}  // namespace loadouts

// Every list by its index, which the selection rows hold in place of a pointer to it.
// clang-format off
constexpr LoadoutList lists[] = {
    loadouts::Bare, loadouts::A_20C, loadouts::A_20G, loadouts::BEAU21, loadouts::BEAU10, loadouts::CR_42,
    loadouts::DXXI_DK, loadouts::F2A_B339, loadouts::F4F3, loadouts::F4U1A, loadouts::F4U1C, loadouts::F4U1D,
    loadouts::F6F3, loadouts::HurricaneMkIIb, loadouts::HurricaneMkIId, loadouts::I_153_M62,
    loadouts::I_15BIS, loadouts::I_16TYPE5, loadouts::I_16TYPE5_SPB, loadouts::I_16TYPE6,
    loadouts::I_16TYPE18, loadouts::I_16TYPE24, loadouts::I_16TYPE24DRONE, loadouts::I_185M82A,
    loadouts::IL_10, loadouts::IL_2_1940Early, loadouts::IL_2_1940Late, loadouts::IL_2_1941Early,
    loadouts::IL_2_1941Late, loadouts::IL_2MEarly, loadouts::IL_2MLate, loadouts::IL_2T, loadouts::IL_2Type3,
    loadouts::IL_2Type3M, loadouts::LAGG_3SERIES4, loadouts::LAGG_3SERIES29, loadouts::LAGG_3SERIES35,
    loadouts::LAGG_3SERIES66, loadouts::LA_5, loadouts::MIG_3EARLY, loadouts::MIG_3UB, loadouts::MOSQUITO6,
    loadouts::MOSQUITO4, loadouts::MOSQUITO16, loadouts::P_11C, loadouts::P_38J, loadouts::P_38L,
    loadouts::P_39D1, loadouts::P_39D2, loadouts::P_39N, loadouts::P_39Q1, loadouts::P_40E, loadouts::P_40C,
    loadouts::P_40EM105, loadouts::P_47D10, loadouts::P_47D22, loadouts::P_51B, loadouts::P_63C,
    loadouts::SBD3, loadouts::SEAFIRE245, loadouts::SPITFIRE9C, loadouts::SPITFIRE12, loadouts::TB_3_4M_17,
    loadouts::TB_3_4M_34R_SPB, loadouts::YAK_1, loadouts::YAK_7A, loadouts::YAK_9B, loadouts::YAK_9M,
    loadouts::A6M2, loadouts::A6M2N, loadouts::A6M5B, loadouts::A6M5C, loadouts::AR_234B2,
    loadouts::AVIA_B534, loadouts::B5N2, loadouts::B6N2, loadouts::BF_109E4B, loadouts::BF_109E7,
    loadouts::BF_109G2, loadouts::BF_109G6, loadouts::BF_109G10, loadouts::BF_109G14, loadouts::BF_109K4,
    loadouts::BF_109Z, loadouts::DO_335A0, loadouts::DXXI_SARJA3_EARLY, loadouts::FW_190A3,
    loadouts::FW_190A4, loadouts::FW_190A5, loadouts::FW_190A8, loadouts::FW_190F8, loadouts::HE_111H2,
    loadouts::HE_111H6, loadouts::HE_LERCHE3, loadouts::IAR_81A, loadouts::KI_100_IKO, loadouts::JU_87B2,
    loadouts::JU_87D3, loadouts::JU_87D5, loadouts::KI_27_KO, loadouts::KI_84_IA, loadouts::ME_262A1A,
    loadouts::ME_262A2A, loadouts::ME_410A, loadouts::ME_410B, loadouts::ME_410D, loadouts::SM79i,
    loadouts::TA_152C, loadouts::TA_183, loadouts::A5M4, loadouts::B_17D, loadouts::B_17E, loadouts::B_24J100,
    loadouts::B_25C25, loadouts::B_25G1, loadouts::B_25J1, loadouts::B_29, loadouts::C_47, loadouts::D3A1,
    loadouts::IL_4_IL4, loadouts::IL_4_DB3B, loadouts::IL_4_DB3T, loadouts::LetovS_328, loadouts::L2D,
    loadouts::LI_2, loadouts::MBR_2AM34, loadouts::PBN1, loadouts::PE_2SERIES1, loadouts::PE_3SERIES1,
    loadouts::PE_3BIS, loadouts::PE_8, loadouts::R_10, loadouts::SB_2M100A, loadouts::SB_2M103,
    loadouts::SU_2, loadouts::TBF1, loadouts::TBM3, loadouts::TEMPEST5, loadouts::TU_2S, loadouts::U_2VS,
    loadouts::AR_196A3, loadouts::BF_110C4B, loadouts::BF_110G2, loadouts::BLENHEIM1, loadouts::FW_189A2,
    loadouts::FW_200C3U4, loadouts::G4M1_11, loadouts::H8K1, loadouts::HS_129B2, loadouts::JU_52_3MG4E,
    loadouts::JU_88A4, loadouts::KI_21_I, loadouts::KI_21_II, loadouts::MC_200_7FB, loadouts::ME_210CA1,
    loadouts::ME_323, loadouts::N1K1J, loadouts::N1K2JA, loadouts::RE_2000,
};

// The index of a list in lists.
consteval std::uint8_t list(const char* text) {
    // Being consteval, every call is worked out while compiling, so each row of selectionTable
    // holds a fixed number; lists has 159 texts, so positions 0 to 158 fit the std::uint8_t field.
    return core::TableLinesIndex(lists, text);
}

// SelectLoadoutList searches these rows in order and the first equal code wins. Codes share a list
// by naming the same text, so "F4F3", "F4F4" and "F4F_FM2" all hold position 8. No row names Bare:
// a class code reaches it only when no row matches.
constexpr LoadoutSelection selectionTable[] = {
    {"A_20C", list(loadouts::A_20C)},
    {"A_20G", list(loadouts::A_20G)},
    {"BEAU21", list(loadouts::BEAU21)},
    {"BEAU10", list(loadouts::BEAU10)},
    {"CR_42", list(loadouts::CR_42)},
    {"DXXI_DK", list(loadouts::DXXI_DK)},
    {"F2A_B339", list(loadouts::F2A_B339)},
    {"F4F3", list(loadouts::F4F3)}, {"F4F4", list(loadouts::F4F3)}, {"F4F_FM2", list(loadouts::F4F3)},
    {"F4U1A", list(loadouts::F4U1A)}, {"F4UCORSAIR1", list(loadouts::F4U1A)},
    {"F4UCORSAIR2", list(loadouts::F4U1A)},
    {"F4U1C", list(loadouts::F4U1C)},
    {"F4U1D", list(loadouts::F4U1D)}, {"F4UCORSAIR4", list(loadouts::F4U1D)},
    {"F6F3", list(loadouts::F6F3)}, {"F6F5", list(loadouts::F6F3)},
    {"HurricaneMkIIb", list(loadouts::HurricaneMkIIb)},
    {"HurricaneMkIId", list(loadouts::HurricaneMkIId)},
    {"I_153_M62", list(loadouts::I_153_M62)}, {"I_153P", list(loadouts::I_153_M62)},
    {"I_15BIS", list(loadouts::I_15BIS)}, {"I_15BIS_SKIS", list(loadouts::I_15BIS)},
    {"I_16TYPE5", list(loadouts::I_16TYPE5)}, {"I_16TYPE5_SKIS", list(loadouts::I_16TYPE5)},
    {"I_16TYPE5_SPB", list(loadouts::I_16TYPE5_SPB)},
    {"I_16TYPE6", list(loadouts::I_16TYPE6)}, {"I_16TYPE6_SKIS", list(loadouts::I_16TYPE6)},
    {"I_16TYPE18", list(loadouts::I_16TYPE18)},
    {"I_16TYPE24", list(loadouts::I_16TYPE24)},
    {"I_16TYPE24DRONE", list(loadouts::I_16TYPE24DRONE)},
    {"I_185M82A", list(loadouts::I_185M82A)},
    {"IL_10", list(loadouts::IL_10)},
    {"IL_2_1940Early", list(loadouts::IL_2_1940Early)},
    {"IL_2_1940Late", list(loadouts::IL_2_1940Late)},
    {"IL_2_1941Early", list(loadouts::IL_2_1941Early)},
    {"IL_2_1941Late", list(loadouts::IL_2_1941Late)},
    {"IL_2MEarly", list(loadouts::IL_2MEarly)},
    {"IL_2MLate", list(loadouts::IL_2MLate)},
    {"IL_2T", list(loadouts::IL_2T)},
    {"IL_2Type3", list(loadouts::IL_2Type3)},
    {"IL_2Type3M", list(loadouts::IL_2Type3M)},
    {"LAGG_3SERIES4", list(loadouts::LAGG_3SERIES4)},
    {"LAGG_3SERIES29", list(loadouts::LAGG_3SERIES29)},
    {"LAGG_3SERIES35", list(loadouts::LAGG_3SERIES35)},
    {"LAGG_3SERIES66", list(loadouts::LAGG_3SERIES66)},
    {"LA_5", list(loadouts::LA_5)}, {"LA_5F", list(loadouts::LA_5)}, {"LA_5FN", list(loadouts::LA_5)},
    {"LA_7", list(loadouts::LA_5)}, {"LA_7B20", list(loadouts::LA_5)}, {"LA_7R", list(loadouts::LA_5)},
    {ace::LA_7KOJEDUB, list(loadouts::LA_5)},
    {"MIG_3EARLY", list(loadouts::MIG_3EARLY)}, {"MIG_3UD", list(loadouts::MIG_3EARLY)},
    {ace::MIG_3POKRYSHKIN, list(loadouts::MIG_3EARLY)},
    {"MIG_3UB", list(loadouts::MIG_3UB)},
    {"MOSQUITO6", list(loadouts::MOSQUITO6)},
    {"MOSQUITO4", list(loadouts::MOSQUITO4)},
    {"MOSQUITO16", list(loadouts::MOSQUITO16)},
    {"P_11C", list(loadouts::P_11C)},
    {"P_38J", list(loadouts::P_38J)},
    {"P_38L", list(loadouts::P_38L)}, {"P_38LLate", list(loadouts::P_38L)},
    {"P_39D1", list(loadouts::P_39D1)},
    {"P_39D2", list(loadouts::P_39D2)},
    {"P_39N", list(loadouts::P_39N)},
    {"P_39Q1", list(loadouts::P_39Q1)}, {"P_39Q10", list(loadouts::P_39Q1)},
    {ace::P_39NPOKRYSHKIN, list(loadouts::P_39Q1)}, {ace::P_39Q15RECHKALOV, list(loadouts::P_39Q1)},
    {"P_40E", list(loadouts::P_40E)}, {"P_40M", list(loadouts::P_40E)},
    {"P_40C", list(loadouts::P_40C)}, {"TomahawkMkIIb", list(loadouts::P_40C)},
    {"P_40EM105", list(loadouts::P_40EM105)},
    {"P_47D10", list(loadouts::P_47D10)},
    {"P_47D22", list(loadouts::P_47D22)}, {"P_47D27", list(loadouts::P_47D22)},
    {"P_47D", list(loadouts::P_47D22)},
    {"P_51B", list(loadouts::P_51B)}, {"P_51C", list(loadouts::P_51B)}, {"P_51CM", list(loadouts::P_51B)},
    {"P_51D5NT", list(loadouts::P_51B)}, {"P_51D20NA", list(loadouts::P_51B)},
    {"P_63C", list(loadouts::P_63C)},
    {"SBD3", list(loadouts::SBD3)}, {"SBD5", list(loadouts::SBD3)},
    {"SEAFIRE245", list(loadouts::SEAFIRE245)}, {"SEAFIRE250", list(loadouts::SEAFIRE245)},
    {"SPITFIRE5C2FB", list(loadouts::SEAFIRE245)}, {"SPITFIRE5C2LF", list(loadouts::SEAFIRE245)},
    {"SPITFIRE5C2LFCLP", list(loadouts::SEAFIRE245)}, {"SPITFIRE8CLPFB", list(loadouts::SEAFIRE245)},
    {"SPITFIRE8FB", list(loadouts::SEAFIRE245)},
    {"SPITFIRE9C", list(loadouts::SPITFIRE9C)}, {"SPITFIRE9CCLP", list(loadouts::SPITFIRE9C)},
    {"SPITFIRE9E", list(loadouts::SPITFIRE9C)}, {"SPITFIRE9ECLP", list(loadouts::SPITFIRE9C)},
    {"SPITFIRE9EHF", list(loadouts::SPITFIRE9C)}, {"SPITFIRE925LBS", list(loadouts::SPITFIRE9C)},
    {"SPITFIRE12", list(loadouts::SPITFIRE12)}, {"SPITFIRE14C", list(loadouts::SPITFIRE12)},
    {"SPITFIRELF14E", list(loadouts::SPITFIRE12)},
    {"TB_3_4M_17", list(loadouts::TB_3_4M_17)}, {"TB_3_4M_34R", list(loadouts::TB_3_4M_17)},
    {"TB_3_4M_34R_SPB", list(loadouts::TB_3_4M_34R_SPB)},
    {"YAK_1", list(loadouts::YAK_1)}, {"YAK_1B", list(loadouts::YAK_1)},
    {"YAK_7A", list(loadouts::YAK_7A)}, {"YAK_7B", list(loadouts::YAK_7A)},
    {"YAK_7BPF", list(loadouts::YAK_7A)},
    {"YAK_9B", list(loadouts::YAK_9B)},
    {"YAK_9M", list(loadouts::YAK_9M)},
    {"A6M2", list(loadouts::A6M2)}, {"A6M2_21", list(loadouts::A6M2)}, {"A6M3", list(loadouts::A6M2)},
    {"A6M5", list(loadouts::A6M2)}, {"A6M5A", list(loadouts::A6M2)},
    {"A6M2N", list(loadouts::A6M2N)}, {"J2M5", list(loadouts::A6M2N)},
    {"A6M5B", list(loadouts::A6M5B)},
    {"A6M5C", list(loadouts::A6M5C)}, {"A6M7_62", list(loadouts::A6M5C)}, {"A6M7_63", list(loadouts::A6M5C)},
    {"AR_234B2", list(loadouts::AR_234B2)},
    {"AVIA_B534", list(loadouts::AVIA_B534)},
    {"B5N2", list(loadouts::B5N2)},
    {"B6N2", list(loadouts::B6N2)},
    {"BF_109E4B", list(loadouts::BF_109E4B)},
    {"BF_109E7", list(loadouts::BF_109E7)},
    {"BF_109G2", list(loadouts::BF_109G2)},
    {"BF_109G6", list(loadouts::BF_109G6)}, {"BF_109G6Late", list(loadouts::BF_109G6)},
    {"BF_109G6AS", list(loadouts::BF_109G6)}, {ace::BF_109G6GRAF, list(loadouts::BF_109G6)},
    {ace::BF_109G6HARTMANN, list(loadouts::BF_109G6)}, {ace::BF_109G6HEPPES, list(loadouts::BF_109G6)},
    {ace::BF_109G6KOVACS, list(loadouts::BF_109G6)}, {ace::BF_109G6MOLNAR, list(loadouts::BF_109G6)},
    {"BF_109G10", list(loadouts::BF_109G10)}, {ace::BF_109G10FABIAN, list(loadouts::BF_109G10)},
    {"BF_109G14", list(loadouts::BF_109G14)},
    {"BF_109K4", list(loadouts::BF_109K4)}, {"BF_109K4C3", list(loadouts::BF_109K4)},
    {"BF_109Z", list(loadouts::BF_109Z)},
    {"DO_335A0", list(loadouts::DO_335A0)}, {"DO_335V13", list(loadouts::DO_335A0)},
    {"DXXI_SARJA3_EARLY", list(loadouts::DXXI_SARJA3_EARLY)},
    {"DXXI_SARJA3_LATE", list(loadouts::DXXI_SARJA3_EARLY)},
    {"FW_190A3", list(loadouts::FW_190A3)},
    {"FW_190A4", list(loadouts::FW_190A4)},
    {"FW_190A5", list(loadouts::FW_190A5)}, {"FW_190A5165ATA", list(loadouts::FW_190A5)},
    {"FW_190A6", list(loadouts::FW_190A5)},
    {"FW_190A8", list(loadouts::FW_190A8)}, {"FW_190A9", list(loadouts::FW_190A8)},
    {"FW_190F8", list(loadouts::FW_190F8)},
    {"HE_111H2", list(loadouts::HE_111H2)},
    {"HE_111H6", list(loadouts::HE_111H6)},
    {"HE_LERCHE3", list(loadouts::HE_LERCHE3)},
    {"IAR_81A", list(loadouts::IAR_81A)}, {"IAR_81C", list(loadouts::IAR_81A)},
    {"KI_100_IKO", list(loadouts::KI_100_IKO)}, {"KI_43_II", list(loadouts::KI_100_IKO)},
    {"KI_43_IIKAI", list(loadouts::KI_100_IKO)}, {"KI_61_IKO", list(loadouts::KI_100_IKO)},
    {"KI_61_IHEI", list(loadouts::KI_100_IKO)}, {"KI_61_IOTSU", list(loadouts::KI_100_IKO)},
    {"JU_87B2", list(loadouts::JU_87B2)},
    {"JU_87D3", list(loadouts::JU_87D3)},
    {"JU_87D5", list(loadouts::JU_87D5)},
    {"KI_27_KO", list(loadouts::KI_27_KO)}, {"KI_27_OTSU", list(loadouts::KI_27_KO)},
    {"KI_84_IA", list(loadouts::KI_84_IA)}, {"KI_84_IB", list(loadouts::KI_84_IA)},
    {"KI_84_IC", list(loadouts::KI_84_IA)},
    {"ME_262A1A", list(loadouts::ME_262A1A)}, {"ME_262HGII", list(loadouts::ME_262A1A)},
    {ace::ME_262A1ANOWOTNY, list(loadouts::ME_262A1A)},
    {"ME_262A2A", list(loadouts::ME_262A2A)},
    {"ME_410A", list(loadouts::ME_410A)},
    {"ME_410B", list(loadouts::ME_410B)},
    {"ME_410D", list(loadouts::ME_410D)},
    {"SM79i", list(loadouts::SM79i)},
    {"TA_152C", list(loadouts::TA_152C)},
    {"TA_183", list(loadouts::TA_183)},
    {"A5M4", list(loadouts::A5M4)},
    {"B_17D", list(loadouts::B_17D)},
    {"B_17E", list(loadouts::B_17E)}, {"B_17F", list(loadouts::B_17E)}, {"B_17G", list(loadouts::B_17E)},
    {"B_24J100", list(loadouts::B_24J100)},
    {"B_25C25", list(loadouts::B_25C25)},
    {"B_25G1", list(loadouts::B_25G1)}, {"B_25H1", list(loadouts::B_25G1)},
    {"B_25J1", list(loadouts::B_25J1)},
    {"B_29", list(loadouts::B_29)},
    {"C_47", list(loadouts::C_47)},
    {"D3A1", list(loadouts::D3A1)},
    {"IL_4_IL4", list(loadouts::IL_4_IL4)},
    {"IL_4_DB3B", list(loadouts::IL_4_DB3B)}, {"IL_4_DB3M", list(loadouts::IL_4_DB3B)},
    {"IL_4_DB3F", list(loadouts::IL_4_DB3B)},
    {"IL_4_DB3T", list(loadouts::IL_4_DB3T)},
    {"LetovS_328", list(loadouts::LetovS_328)},
    {"L2D", list(loadouts::L2D)},
    {"LI_2", list(loadouts::LI_2)},
    {"MBR_2AM34", list(loadouts::MBR_2AM34)},
    {"PBN1", list(loadouts::PBN1)},
    {"PE_2SERIES1", list(loadouts::PE_2SERIES1)}, {"PE_2SERIES84", list(loadouts::PE_2SERIES1)},
    {"PE_2SERIES110", list(loadouts::PE_2SERIES1)}, {"PE_2SERIES359", list(loadouts::PE_2SERIES1)},
    {"PE_3SERIES1", list(loadouts::PE_3SERIES1)},
    {"PE_3BIS", list(loadouts::PE_3BIS)},
    {"PE_8", list(loadouts::PE_8)},
    {"R_10", list(loadouts::R_10)},
    {"SB_2M100A", list(loadouts::SB_2M100A)},
    {"SB_2M103", list(loadouts::SB_2M103)},
    {"SU_2", list(loadouts::SU_2)},
    {"TBF1", list(loadouts::TBF1)},
    {"TBM3", list(loadouts::TBM3)}, {"TBF1C", list(loadouts::TBM3)}, {"TBM3AVENGER3", list(loadouts::TBM3)},
    {"TEMPEST5", list(loadouts::TEMPEST5)},
    {"TU_2S", list(loadouts::TU_2S)},
    {"U_2VS", list(loadouts::U_2VS)},
    {"AR_196A3", list(loadouts::AR_196A3)},
    {"BF_110C4B", list(loadouts::BF_110C4B)},
    {"BF_110G2", list(loadouts::BF_110G2)},
    {"BLENHEIM1", list(loadouts::BLENHEIM1)}, {"BLENHEIM4", list(loadouts::BLENHEIM1)},
    {"FW_189A2", list(loadouts::FW_189A2)},
    {"FW_200C3U4", list(loadouts::FW_200C3U4)},
    {"G4M1_11", list(loadouts::G4M1_11)},
    {"H8K1", list(loadouts::H8K1)},
    {"HS_129B2", list(loadouts::HS_129B2)},
    {"JU_52_3MG4E", list(loadouts::JU_52_3MG4E)}, {"JU_52_3MG5E", list(loadouts::JU_52_3MG4E)},
    {"JU_88A4", list(loadouts::JU_88A4)},
    {"KI_21_I", list(loadouts::KI_21_I)},
    {"KI_21_II", list(loadouts::KI_21_II)},
    {"MC_200_7FB", list(loadouts::MC_200_7FB)},
    {"ME_210CA1", list(loadouts::ME_210CA1)},
    {"ME_323", list(loadouts::ME_323)},
    {"N1K1J", list(loadouts::N1K1J)}, {"N1K1JA", list(loadouts::N1K1J)},
    {"N1K2JA", list(loadouts::N1K2JA)},
    {"RE_2000", list(loadouts::RE_2000)},
};
// clang-format on

}  // namespace

// Any index of 159 or more, past the last of the 159 lists, gives the bare list rather than a read
// beyond the array.
LoadoutList LoadoutListAt(std::uint8_t index) {
    return index < std::size(lists) ? lists[index] : loadouts::Bare;
}

// The rows as a span, in the order written, which is the order SelectLoadoutList searches them.
std::span<const LoadoutSelection> LoadoutSelectionTable() {
    return selectionTable;
}

// The same text that stands at position 0 of lists.
LoadoutList BareLoadoutList() {
    return loadouts::Bare;
}

}  // namespace sortiva
