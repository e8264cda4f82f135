// The built-in loadout lists and the table that selects one for each class code. Written by
// tools/make_loadout_lists.py from the simulator's registered loadouts; run it again rather than
// editing by hand.

#include "catalogues/loadout_lists.h"
#include "shell/ace_variants.h"

namespace sortiva {
namespace {
namespace loadouts {

// clang-format off
constexpr std::string_view Bare[] = {"default", "none"};
constexpr std::string_view A_20C[] = {
    "default", "2x100", "2x1008x100", "2x1008x1002x100", "2x3004x300", "2x3004x3002x100", "2x500",
    "2x5008x100", "2x5004x300", "2x5002x500", "1x1000", "1x10008x100", "1x10004x300", "1x10002x500", "1xmk13",
    "2xfab2502xfab250", "1xfab5002xfab100", "1xfab5002xfab250", "1xfab1000", "none",
};
constexpr std::string_view A_20G[] = {
    "default", "40xParaF", "2x100", "2x1008x100", "2x1008x1002x100", "2x3004x300", "2x3004x3002x100", "2x500",
    "2x5008x100", "2x5004x300", "2x5002x500", "1x1000", "1x10008x100", "1x10004x300", "1x10002x500", "1xmk13",
    "none",
};
constexpr std::string_view BEAU21[] = {
    "default", "8xrock", "2x250", "2x500", "1xtorp", "none",
};
constexpr std::string_view BEAU10[] = {
    "default", "2xfuse250", "2xfuse500", "2x250f2x250w", "2x500f2x250w", "2x500f2x500w", "8x60rock",
    "8x90rock", "2xfuse2508x60rock", "2xfuse5008x60rock", "2xfuse2508x90rock", "1xtorp", "1xtorp2x250",
    "1xtorp8x60rock", "none",
};
constexpr std::string_view CR_42[] = {
    "default", "2sc50", "2sc70", "2x50", "2x100", "none",
};
constexpr std::string_view DXXI_DK[] = {
    "default", "madsen", "none",
};
constexpr std::string_view F2A_B339[] = {
    "default", "2x100", "none",
};
constexpr std::string_view F4F3[] = {
    "default", "2x58dt", "2x100", "2x1002x58dt", "none",
};
constexpr std::string_view F4U1A[] = {
    "default", "2x154dt", "1x178dt", "1x178dt2x154dt", "2x1541x178dt", "1x5002x154dt", "2x500",
    "1x10002x154dt", "2x1000", "none",
};
constexpr std::string_view F4U1C[] = {
    "default", "8xhvargp", "8xhvarap", "2x154dt", "2x154dt8xhvargp", "2x154dt8xhvarap", "1x178dt",
    "1x178dt8xhvargp", "1x178dt2x154dt", "1x178dt2x154dt8xhvargp", "1x178dt2x154dt8xhvarap", "2x1541x178dt",
    "2x1541x178dt8xhvargp", "2x1541x178dt8xhvarap", "1x5002x154dt", "1x5002x154dt8xhvargp",
    "1x5002x154dt8xhvarap", "2x500", "2x5008xhvargp", "2x5008xhvarap", "3x500", "3x5008xhvargp",
    "3x5008xhvarap", "1x10008xhvargp", "1x10008xhvarap", "1x10002x154dt", "1x10002x154dt8xhvargp",
    "1x10002x154dt8xhvarap", "1x10002x500", "1x10002x5008xhvargp", "1x10002x5008xhvarap", "2x1000",
    "2x10008xhvargp", "2x10008xhvarap", "3x1000", "3x10008xhvargp", "3x10008xhvarap", "1x2000",
    "1x20008xhvargp", "1x20008xhvarap", "1x20002x1000", "none",
};
constexpr std::string_view F4U1D[] = {
    "default", "8xhvargp", "8xhvargp2x154dt", "8xhvarap", "8xhvarap2x154dt", "2x154dt", "1x178dt",
    "1x178dt2x154dt", "1x178dt2x154dt8xhvargp", "1x178dt2x154dt8xhvarap", "1x178dt8xhvargp", "1x178dt2x154",
    "1x178dt2x1548xhvargp", "1x178dt2x1548xhvarap", "2xtt1x178dt", "2xtt8xhvargp", "2xtt8xhvarap",
    "1x5002x154dt", "1x5008xhvargp2x154dt", "1x5008xhvarap2x154dt", "2x500", "2x5008xhvargp", "2x5008xhvarap",
    "3x500", "3x5008xhvargp", "3x5008xhvarap", "1x10002x154dt", "1x10002xtt", "1x10008xhvargp",
    "1x10008xhvargp2x154dt", "1x10008xhvarap", "1x10002x154dt8xhvarap", "1x10002x500", "1x10002x5008xhvargp",
    "1x10002x5008xhvarap", "2x1000", "2x10008xhvargp", "2x10008xhvarap", "3x1000", "3x10008xhvargp",
    "3x10008xhvarap", "1x2000", "1x20008xhvargp", "1x20008xhvarap", "1x20002x1000", "none",
};
constexpr std::string_view F6F3[] = {
    "default", "6xhvar2", "6xhvargp", "6xhvarap", "1x150dt", "1x150dt6xhvar2", "1x150dt6xhvargp",
    "1x150dt6xhvarap", "2x100", "2x1006xhvargp", "2x1006xhvargp1x150dt", "2x1006xhvarap",
    "2x1006xhvarap1x150dt", "2x1001x150dt", "2x250", "2x2506xhvargp", "2x2506xhvargp1x150dt", "2x2506xhvarap",
    "2x2506xhvarap1x150dt", "2x2501x150dt", "1x500", "1x5006xhvargp", "1x5006xhvarap", "2x500",
    "2x5006xhvargp", "2x5006xhvarap", "2x5001x150dt", "1x1000", "1x10006xhvargp", "1x10006xhvarap", "none",
};
constexpr std::string_view HurricaneMkIIb[] = {
    "default", "2x250lb", "2xfab100", "none",
};
constexpr std::string_view HurricaneMkIId[] = {
    "default", "VickersS40mmHE", "none",
};
constexpr std::string_view I_153_M62[] = {
    "default", "4xAO10", "2xAO10_2xFAB50", "2xFAB50", "4xFAB50", "2xFAB100", "2xFAB50_2xFAB100", "8xRS82",
    "none",
};
constexpr std::string_view I_15BIS[] = {
    "default", "4xAO10", "2xAO10_2xFAB50", "2xFAB50", "4xRS82", "none",
};
constexpr std::string_view I_16TYPE5[] = {
    "default", "2x50kg", "2x100kg", "PV-1", "none",
};
constexpr std::string_view I_16TYPE5_SPB[] = {
    "default", "2xFAB250", "none",
};
constexpr std::string_view I_16TYPE6[] = {
    "default", "2x50kg", "2x100kg", "4xRS-82", "6xRS-82", "none",
};
constexpr std::string_view I_16TYPE18[] = {
    "default", "2fab50", "2fab100", "2tank100", "none",
};
constexpr std::string_view I_16TYPE24[] = {
    "default", "2fab50", "2fab100", "2tank100", "6rs82", "6rs82tank", "none",
};
constexpr std::string_view I_16TYPE24DRONE[] = {
    "default", "2fab250", "none",
};
constexpr std::string_view I_185M82A[] = {
    "default", "4fab100", "2fab250", "6rs82", "none",
};
constexpr std::string_view IL_10[] = {
    "default", "4xRS82", "4xBRS82", "4xRS132", "4xM13", "176xAJ-2", "144xPTAB2_5", "12xAO10", "4xFAB50",
    "4xFAB50_4xRS82", "2xFAB100", "2xFAB1004BRS82", "2xFAB1004BRS132", "4xFAB100", "none",
};
constexpr std::string_view IL_2_1940Early[] = {
    "default", "8xRS82", "30xAO10", "4xFAB50", "6xFAB50", "4xFAB100", "6xFAB100", "2xFAB250", "2xVAP250",
    "none",
};
constexpr std::string_view IL_2_1940Late[] = {
    "default", "8xRS82", "8xBRS82", "8xRS132", "8xBRS132", "8xM13", "30xAO10", "50xAO10", "4xFAB50",
    "4xFAB50_8xRS82", "4xFAB50_8xRS132", "6xFAB50", "4xFAB100", "6xFAB100", "2xFAB250", "2xVAP250", "none",
};
constexpr std::string_view IL_2_1941Early[] = {
    "default", "8xRS82", "8xBRS82", "8xRS132", "8xBRS132", "8xM13", "216xAJ-2", "30xAO10", "50xAO10",
    "4xFAB50", "4xFAB50_8xRS82", "4xFAB50_8xRS132", "6xFAB50", "2fab1008rs82", "2fab1008rs132", "4xFAB100",
    "4xFAB1008BRS82", "4xFAB1008BRS132", "6xFAB100", "2xFAB250", "2xVAP250", "none",
};
constexpr std::string_view IL_2_1941Late[] = {
    "default", "8xRS82", "8xBRS82", "8xRS132", "8xBRS132", "8xM13", "216xAJ-2", "30xAO10", "50xAO10",
    "4xFAB50", "4xFAB50_8xRS82", "4xFAB50_8xRS132", "6xFAB50", "4xFAB100", "6xFAB100", "2xFAB250", "2xVAP250",
    "none",
};
constexpr std::string_view IL_2MEarly[] = {
    "default", "4xRS82", "4xBRS82", "4xRS132", "4xBRS132", "4xM13", "216xAJ-2", "30xAO10", "50xAO10",
    "4xFAB50", "4xFAB50_4xRS82", "4xFAB50_4xRS132", "6xFAB50", "2fab100", "2fab1004rs82", "2fab1004rs132",
    "2fab1004brs82", "2fab1004brs132", "2fab1004m13", "4xFAB100", "4fab1004rs82", "4fab1004rs132",
    "4fab1004brs82", "4fab1004brs132", "4fab1004m13", "6xFAB100", "2xFAB250", "2xVAP250", "none",
};
constexpr std::string_view IL_2MLate[] = {
    "default", "4xRS82", "4xBRS82", "4xRS132", "4xROFS132", "4xBRS132", "4xM13", "216xAJ-2", "30xAO10",
    "50xAO10", "4xFAB50", "4xFAB50_4xRS82", "4xFAB50_4xRS132", "4xFAB50_4xROFS132", "6xFAB50", "2fab100",
    "2fab1004rs82", "2fab1004rs132", "2fab1004rofs132", "2fab1004brs82", "2fab1004brs132", "2fab1004m13",
    "4xFAB100", "4fab1004rs82", "4fab1004rs132", "4fab1004rofs132", "4fab1004brs82", "4fab1004brs132",
    "4fab1004m13", "6xFAB100", "2xFAB250", "2xVAP250", "none",
};
constexpr std::string_view IL_2T[] = {
    "default", "1x45-12", "none",
};
constexpr std::string_view IL_2Type3[] = {
    "default", "4xRS82", "4xBRS82", "4xRS132", "4xROFS132", "4xBRS132", "4xM13", "216xAJ-2", "96xPTAB2_54b3",
    "192xPTAB2_5", "30xAO10", "50xAO10", "4xFAB50", "4xFAB50_4xRS82", "4xFAB50_4xRS132", "4xFAB50_4xROFS132",
    "6xFAB50", "2fab100", "2fab1004b8", "2fab1004b3", "4xFAB100", "6xFAB100", "2xFAB250", "2xVAP250", "none",
};
constexpr std::string_view IL_2Type3M[] = {
    "default", "4xRS82", "4xBRS82", "4xRS132", "4xROFS132", "4xBRS132", "4xM13", "216xAJ-2", "192xPTAB2_5",
    "96xPTAB254BRS132", "4xFAB50", "4xFAB50_4xRS82", "4xFAB50_4xRS132", "4xFAB50_4xROFS132", "2xFAB100",
    "2xFAB1004RS82", "2xFAB1004RS132", "2xFAB1004ROFS132", "2xFAB1004BRS82", "2xFAB1004BRS132",
    "2xFAB1004M13", "none",
};
constexpr std::string_view LAGG_3SERIES4[] = {
    "default", "8xRS82", "2xFAB50", "2xDROPTANK", "none",
};
constexpr std::string_view LAGG_3SERIES29[] = {
    "default", "kinderwud", "8xRS82", "2xFAB50", "2xDROPTANK", "none",
};
constexpr std::string_view LAGG_3SERIES35[] = {
    "default", "kinderwud", "2xFAB50", "2xDROPTANK", "none",
};
constexpr std::string_view LAGG_3SERIES66[] = {
    "default", "2xFAB50", "2xDROPTANK", "none",
};
constexpr std::string_view LA_5[] = {
    "default", "2xFAB50", "2xFAB100", "2xDROPTANK", "none",
};
constexpr std::string_view MIG_3EARLY[] = {
    "default", "2xBK", "6xRS-82", "4xFAB-50", "2xFAB-100", "4xAO-10", "none",
};
constexpr std::string_view MIG_3UB[] = {
    "default", "6xRS-82", "none",
};
constexpr std::string_view MOSQUITO6[] = {
    "default", "extra", "2x250", "4x250", "2x500", "4x500", "none",
};
constexpr std::string_view MOSQUITO4[] = {
    "default", "4x250", "4x500", "none",
};
constexpr std::string_view MOSQUITO16[] = {
    "default", "TiRedND", "TiGreenND", "TiBlueND", "TiYellowND", "TiOrangeND", "TiPinkND", "TiRed", "TiGreen",
    "TiBlue", "TiYellow", "TiOrang", "TiPink", "4x250ND", "6x250ND", "4x500ND", "6x500ND", "1xhc4000ND",
    "4x250", "6x250", "4x500", "6x500", "1xhc4000", "none",
};
constexpr std::string_view P_11C[] = {
    "default", "2puw125", "none",
};
constexpr std::string_view P_38J[] = {
    "default", "droptanks", "2x250", "2x500", "2x1000", "2x3", "2x3n2x500", "2x3n2x1000", "4x3", "none",
};
constexpr std::string_view P_38L[] = {
    "default", "gunpods", "droptanks", "2x250", "2x500", "2x1000", "2xtree", "2xtreen2x500", "2xtreen2x1000",
    "none",
};
constexpr std::string_view P_39D1[] = {
    "default", "1x500", "1x75dt", "none",
};
constexpr std::string_view P_39D2[] = {
    "default", "m4", "1x500", "1x75dt", "none",
};
constexpr std::string_view P_39N[] = {
    "default", "extra", "1xFAB250", "none",
};
constexpr std::string_view P_39Q1[] = {
    "default", "1xFAB250", "none",
};
constexpr std::string_view P_40E[] = {
    "default", "500lb", "1000lb", "droptank", "none",
};
constexpr std::string_view P_40C[] = {
    "default", "1x75dt", "1x100", "1x250", "none",
};
constexpr std::string_view P_40EM105[] = {
    "default", "4rs82", "1fab250", "none",
};
constexpr std::string_view P_47D10[] = {
    "default", "overload", "tank", "tank6x45", "6x45", "1x1000", "1x10006x45", "none",
};
constexpr std::string_view P_47D22[] = {
    "default", "overload", "tank", "tank2x500", "tank6x45", "tank2x5006x45", "6x45", "2x500", "2x5006x45",
    "1x1000", "1x10002x500", "1x10006x45", "1x10002x5006x45", "none",
};
constexpr std::string_view P_51B[] = {
    "default", "2x250", "2x500", "2x1000", "2xTank", "none",
};
constexpr std::string_view P_63C[] = {
    "default", "1x75", "2x75", "3x75", "2xM2", "2xM2_1x75", "2xM2_2x75", "2xM2_3x75", "2xM2_1xFAB100",
    "2xM2_1xFAB100_2x75", "2xM2_2xFAB100", "2xM2_3xFAB100", "2xM2_1xFAB250", "2xM2_1xFAB250_2x75",
    "2xM2_2xFAB250", "2xM2_2xFAB250_1x75", "1xFAB100", "2xFAB100", "3xFAB100", "1xFAB250", "2xFAB250",
    "2xFAB250_1x75", "3xFAB250", "1x250", "2x250", "1x500", "1x500_2x75", "2x500", "2x500_1x75", "3x500",
    "none",
};
constexpr std::string_view SBD3[] = {
    "default", "1x250", "2x250", "3x250", "1x500", "2x500", "3x500", "1x1000", "1x1600", "none",
};
constexpr std::string_view SEAFIRE245[] = {
    "default", "1x500", "2x250", "2x250_1x500", "2x250dt30", "2x250dt45", "2x250dt90", "1x30dt", "1x45dt",
    "1x90dt", "none",
};
constexpr std::string_view SPITFIRE9C[] = {
    "default", "30gal", "45gal", "90gal", "250lb", "250lb30gal", "250lb45gal", "250lb90gal", "500lb",
    "500lb250lb", "none",
};
constexpr std::string_view SPITFIRE12[] = {
    "default", "30gal", "45gal", "90gal", "250lb", "500lb", "none",
};
constexpr std::string_view TB_3_4M_17[] = {
    "default", "14fab50", "28fab50", "14fab100", "28fab100", "8fab250", "4fab500", "4fab50028fab100",
    "4fab5004fab250", "8fab500", "2fab10002fab500", "2fab10002fab50028fab50", "2fab10002fab50014fab100",
    "2fab10002fab50020fab100", "2fab10004fab50014fab50", "2fab10004fab25020fab100", "4fab1000",
    "4fab100014fab50", "none",
};
constexpr std::string_view TB_3_4M_34R_SPB[] = {
    "default", "14fab50", "28fab50", "14fab100", "28fab100", "none",
};
constexpr std::string_view YAK_1[] = {
    "default", "6rs82", "2fab100", "none",
};
constexpr std::string_view YAK_7A[] = {
    "default", "6xRS82", "none",
};
constexpr std::string_view YAK_9B[] = {
    "default", "2fab100", "3fab100", "4fab100", "2ptab", "4ptab", "none",
};
constexpr std::string_view YAK_9M[] = {
    "default", "ns37", "none",
};
constexpr std::string_view A6M2[] = {
    "default", "1xdt", "1x250", "2x60", "none",
};
constexpr std::string_view A6M2N[] = {
    "default", "2x60", "none",
};
constexpr std::string_view A6M5B[] = {
    "default", "1xwdt", "1xdt", "1x250", "2x60", "none",
};
constexpr std::string_view A6M5C[] = {
    "default", "2x150dt", "1xwdt4s", "4xtype3", "1x250", "none",
};
constexpr std::string_view AR_234B2[] = {
    "default", "2xtyped", "3xsc500", "3xsd500", "1xsc1000", "1xsc10002xsc250", "3xab250", "3xab500", "none",
};
constexpr std::string_view AVIA_B534[] = {
    "default", "6*10kg", "4*20kg", "none",
};
constexpr std::string_view B5N2[] = {
    "default", "6x30", "6x50", "3x100", "1x250", "1x500", "1x600", "1x91", "none",
};
constexpr std::string_view B6N2[] = {
    "default", "6x30", "6x50", "1x250", "2x250", "1x500", "1x600", "1x91", "none",
};
constexpr std::string_view BF_109E4B[] = {
    "default", "4xSC50", "1xSC250", "none",
};
constexpr std::string_view BF_109E7[] = {
    "default", "4xSC50", "1xSC250", "1xDROPTANK", "none",
};
constexpr std::string_view BF_109G2[] = {
    "default", "R1-SC250", "R1-SC500", "R2-SC50", "R3-DROPTANK", "R6-MG151-20", "none",
};
constexpr std::string_view BF_109G6[] = {
    "default", "U3-MK108", "R1-SC250", "R1-SC500", "R2-SC50", "R3-DROPTANK", "R5-MK108", "R6-MG151-20",
    "U3R6-MG151-20", "R3R6-MG151-20", "none",
};
constexpr std::string_view BF_109G10[] = {
    "default", "R4-MK108", "R6-151-20", "none",
};
constexpr std::string_view BF_109G14[] = {
    "default", "R1-SC250", "R1-SC50", "R3-DROPTANK", "R5-MK108", "R6-151-20", "none",
};
constexpr std::string_view BF_109K4[] = {
    "default", "R1-SC250", "R1-SC500", "R3-DROPTANK", "R5-MK108", "R6-MG151-20", "none",
};
constexpr std::string_view BF_109Z[] = {
    "default", "mk103", "sc500", "sc500sc250", "none",
};
constexpr std::string_view DO_335A0[] = {
    "default", "8sc50", "8sc70", "2sc250", "2xab250", "1sc500", "1sd500", "1ab500", "1sc1000", "none",
};
constexpr std::string_view DXXI_SARJA3_EARLY[] = {
    "default", "AlternativeTracers", "none",
};
constexpr std::string_view FW_190A3[] = {
    "default", "u1", "u11sc250", "u11ab250", "u3", "u31sc250", "u31ab250", "u31sc500", "u31ab500", "u31tank",
    "none",
};
constexpr std::string_view FW_190A4[] = {
    "default", "u1", "u11sc250", "u11ab250", "u31sc250", "u31ab250", "u31sc500", "u31ab500", "u31tank",
    "u82tank", "u81sc2502tank", "u81sc5002tank", "r1tank300", "r1sc500", "r6wfrgr21", "none",
};
constexpr std::string_view FW_190A5[] = {
    "default", "u22tank", "u21sc2502tank", "u3", "u31sc250", "u31ab250", "u31sc500", "u31ab500",
    "u31sc2504sc50", "u31ab2504sc50", "u82tank", "u81sc5002tank", "u81ab5002tank", "u171sc5004sc50",
    "r11tank", "r11sc500", "r11ab500", "r6wfrgr21", "none",
};
constexpr std::string_view FW_190A8[] = {
    "default", "1sc500", "r14mg15120", "r22mk108", "r32mk103", "r62wfrgr21", "none",
};
constexpr std::string_view FW_190F8[] = {
    "default", "4sc50", "1sc250", "1sc2504sc50", "1ab250", "1sc500", "1sc5004sc50", "1ab500", "1sd500",
    "none",
};
constexpr std::string_view HE_111H2[] = {
    "default", "30xSC50", "20xSC70", "none",
};
constexpr std::string_view HE_111H6[] = {
    "default", "4xSD250", "4xSC500", "4xAB500", "none",
};
constexpr std::string_view HE_LERCHE3[] = {
    "default", "3x4", "none",
};
constexpr std::string_view IAR_81A[] = {
    "default", "2xSC50", "1xSC250", "none",
};
constexpr std::string_view KI_100_IKO[] = {
    "default", "2x250", "none",
};
constexpr std::string_view JU_87B2[] = {
    "default", "4xSC50", "1xSC500", "1xSD500", "1xAB500", "1xSC250", "1xSC250_4xSC50", "1xAB250", "none",
};
constexpr std::string_view JU_87D3[] = {
    "default", "1xSC250", "1xSC500", "1xSC500_4xSC50", "1xSC500_4xSC70", "1xSC500_2xSC250", "none",
};
constexpr std::string_view JU_87D5[] = {
    "default", "1xSC250", "1xSC500", "1xSC500_4xSC50", "1xSC500_4xSC70", "1xSC500_2xSC250", "1xAB500",
    "1xAB500_4xSC50", "1xAB500_4xSC70", "1xAB500_2xSC250", "3xSC250", "1xSC1000", "1xAB1000", "1xPC1600",
    "1xSC1800", "none",
};
constexpr std::string_view KI_27_KO[] = {
    "default", "4x25", "none",
};
constexpr std::string_view KI_84_IA[] = {
    "default", "2x100", "2x250", "2tank200", "none",
};
constexpr std::string_view ME_262A1A[] = {
    "default", "24r4m", "none",
};
constexpr std::string_view ME_262A2A[] = {
    "default", "2xSC250", "24r4m", "none",
};
constexpr std::string_view ME_410A[] = {
    "default", "U2", "8x50SC", "1x250SC", "2x250SC", "1x500SC", "2x500SC", "1x250AB", "2x250AB", "1x500AB",
    "2x500AB", "12x50SC", "2X250SC4x50SC", "1X500SC4x50SC", "A2", "A2U4", "none",
};
constexpr std::string_view ME_410B[] = {
    "default", "U2", "U4", "R2", "R3", "R4", "R5", "R4U2", "U4R4", "R2R4", "R3R4", "R4R5", "M5", "M5", "U4M5",
    "R2M5", "R3M5", "R5M5", "U2R4M5", "U4R4M5", "R2R4M5", "R3R4M5", "R34x50SC", "8x50SC", "1x250SC",
    "2x250SC", "1x500SC", "2x500SC", "1x250AB", "2x250AB", "1x500AB", "2x500AB", "12x50SC", "2X250SC4x50SC",
    "1X500SC4x50SC", "TORPEDO", "none",
};
constexpr std::string_view ME_410D[] = {
    "default", "U2", "U4", "U5", "U6", "R2", "R3", "R4", "R5", "R11", "R12", "R13", "R4U2", "U4R4", "U5R12",
    "U6R13", "R2R4", "R3R4", "R4R5", "M5", "U2M5", "U4M5", "R2M5", "R3M5", "R5M5", "U2R4M5", "U4R4M5",
    "R2R4M5", "R3R4M5", "X4", "U4X4", "U6R10", "U6R10R13", "R3X4", "R5X4", "X4R12", "R34x50SC", "R124x50",
    "8x50SC", "8x50SC2x250SC", "1x250SC", "2x250SC", "4x250SC", "1x500SC", "2x500SC", "2x500SC2x250SC",
    "1x250AB", "2x250AB", "1x500AB", "2x500AB", "12x50SC", "2X250SC4x50SC", "1X500SC4x50SC", "TORPEDO",
    "U6TORPEDO", "none",
};
constexpr std::string_view SM79i[] = {
    "default", "12x100_delay_drop", "12x50_delay_drop", "12xCassette", "6x100_delay_drop", "5x250_delay_drop",
    "2x500_delay_drop", "1xLTW_Torp", "none",
};
constexpr std::string_view TA_152C[] = {
    "default", "2x4", "2xSC250", "none",
};
constexpr std::string_view TA_183[] = {
    "default", "24r4m", "4x4", "none",
};
constexpr std::string_view A5M4[] = {
    "default", "1xdt", "none",
};
constexpr std::string_view B_17D[] = {
    "default", "20x100", "14x300", "4x1000", "none",
};
constexpr std::string_view B_17E[] = {
    "default", "16x500", "8x1000", "none",
};
constexpr std::string_view B_24J100[] = {
    "default", "16x500", "none",
};
constexpr std::string_view B_25C25[] = {
    "default", "12x100lbs", "6x250lbs", "4x500lbs", "2x1000lbs", "1x2000lbs", "10x50kg", "8x100kg", "none",
};
constexpr std::string_view B_25G1[] = {
    "default", "12x100lbs", "3x250lbs3x500lbs", "3x250lbs2x1000lbs", "3x250lbs1x1000lbs", "6x250lbs",
    "8x250lbs", "4x500lbs", "4x500lbs1x1000lbs", "6x500lbs", "2x1000lbs", "3x1000lbs", "10x50kg", "8x100kg",
    "2x250kg6x100kg", "8xHVAR", "none",
};
constexpr std::string_view B_25J1[] = {
    "default", "40xParaF", "12x100lbs", "3x250lbs3x500lbs", "6x250lbs", "4x500lbs", "4x500lbs1x1000lbs",
    "6x500lbs", "2x1000lbs", "3x1000lbs", "10x50kg", "8x100kg", "none",
};
constexpr std::string_view B_29[] = {
    "default", "1x1600", "6x300", "20x100", "4x500", "2x1000", "1x2000", "4x1000", "2x2000", "16x300",
    "10x500", "20x250", "6x1600", "20x500", "12x1000", "6x2000", "12x1600", "20x1000", "10x2000", "none",
};
constexpr std::string_view C_47[] = {
    "default", "28xPara", "5xCargoA", "none",
};
constexpr std::string_view D3A1[] = {
    "default", "1x250", "1x2502x30", "1x2502x60", "none",
};
constexpr std::string_view IL_4_IL4[] = {
    "default", "10fab50", "10fab100", "3fab250", "3fab25010fab50", "3fab25010fab100", "1fab500",
    "1fab5002fab250", "3fab500", "3fab50010fab50", "1fab1000", "1fab100010fab50", "torp1", "none",
};
constexpr std::string_view IL_4_DB3B[] = {
    "default", "10fab50", "10fab100", "3fab250", "3fab25010fab50", "3fab25010fab100", "1fab500",
    "1fab5002fab250", "3fab500", "3fab50010fab50", "1fab1000", "1fab100010fab50", "none",
};
constexpr std::string_view IL_4_DB3T[] = {
    "default", "torp1", "none",
};
constexpr std::string_view LetovS_328[] = {
    "default", "8*10kg", "4*20kg", "6*20kg", "2*20kg+6*10kg", "2*50kgCZ", "1*100kgCZ", "2*50kg", "1*100kg",
    "1*ParaFlare", "2*ParaFlare", "1*ParaFlare+2*20kg", "2*ParaFlare+6*10kg", "none",
};
constexpr std::string_view L2D[] = {
    "default", "5xCargoA", "none",
};
constexpr std::string_view LI_2[] = {
    "default", "4xFAB250", "12xPara", "none",
};
constexpr std::string_view MBR_2AM34[] = {
    "default", "8xAO10", "6xFAB50", "8xFAB50", "2xFAB100", "2xFAB250", "none",
};
constexpr std::string_view PBN1[] = {
    "default", "4500", "41000", "none",
};
constexpr std::string_view PE_2SERIES1[] = {
    "default", "6fab50", "6fab100", "2fab250", "2fab2502fab100", "4fab250", "2fab500", "2fab5002fab250",
    "none",
};
constexpr std::string_view PE_3SERIES1[] = {
    "default", "2fab50", "2fab100", "none",
};
constexpr std::string_view PE_3BIS[] = {
    "default", "2fab50", "2fab100", "2fab1002fab50", "none",
};
constexpr std::string_view PE_8[] = {
    "default", "40fab100", "12fab250", "6fab500", "4fab1000", "1fab2000", "1fab20002fab1000", "1fab5000",
    "none",
};
constexpr std::string_view R_10[] = {
    "default", "6xFAB50", "none",
};
constexpr std::string_view SB_2M100A[] = {
    "default", "6xfab50", "6xfab100", "1xfab250", "none",
};
constexpr std::string_view SB_2M103[] = {
    "default", "6xfab50", "6xfab100", "1xfab250", "2xfab250", "2xfab500", "none",
};
constexpr std::string_view SU_2[] = {
    "default", "30ao10", "4fab50", "6fab50", "4fab100", "6fab100", "2fab250", "none",
};
constexpr std::string_view TBF1[] = {
    "default", "4x100", "2x250", "4x250", "2x500", "4x500", "2x1000", "1x1600", "1x2000", "1xmk13", "none",
};
constexpr std::string_view TBM3[] = {
    "default", "8xhvargp", "8xhvarap", "4x100", "4x1008xhvargp", "4x1008xhvarap", "2x250", "2x2508xhvargp",
    "2x2508xhvarap", "4x250", "2x500", "2x5008xhvargp", "2x5008xhvarap", "4x500", "2x1000", "1x1600",
    "1x2000", "1xmk13", "none",
};
constexpr std::string_view TEMPEST5[] = {
    "default", "2xdt", "2x1000", "8x5", "none",
};
constexpr std::string_view TU_2S[] = {
    "default", "6fab50", "8fab50", "6fab100", "8fab100", "1fab250", "2fab250", "2fab2506fab100", "3fab250",
    "4fab250", "6fab250", "1fab500", "2fab500", "2fab5006fab50", "2fab5006fab100", "2fab5004fab250",
    "3fab500", "4fab500", "6fab500", "1fab1000", "1fab10002fab250", "2fab1000", "2fab10006fab50",
    "2fab10006fab100", "2fab10002fab250", "2fab10001fab500", "3fab1000", "1fab2000", "none",
};
constexpr std::string_view U_2VS[] = {
    "default", "2ao10", "4ao10", "2fab50", "4fab50", "2fab100", "2x4", "none",
};
constexpr std::string_view AR_196A3[] = {
    "default", "2sc50", "none",
};
constexpr std::string_view BF_110C4B[] = {
    "default", "2sc250", "2ab250", "none",
};
constexpr std::string_view BF_110G2[] = {
    "default", "m1", "2sc250", "2ab250", "2sc500", "2ab500", "2sd500", "4sc50", "2sc2504sc50", "2ab2504sc50",
    "2sc5004sc50", "2ab5004sc50", "2sd5004sc50", "m5", "m1m3", "m1m5", "r4", "r1r7", "r3", "r3m1",
    "r3m2sc250", "r3m2ab250", "r3m2sc500", "r3m2sd500", "r3r7m1", "r3r7m2sc250", "r3r7m2ab250", "r3r7m5",
    "r4_", "r7", "r7m1", "r7m2sc250", "r7m2ab250", "r7m3", "r7m2m3sc", "none",
};
constexpr std::string_view BLENHEIM1[] = {
    "default", "4x250", "2x500", "none",
};
constexpr std::string_view FW_189A2[] = {
    "default", "4xSC50", "none",
};
constexpr std::string_view FW_200C3U4[] = {
    "default", "12sc50", "12sc502sc250", "12sc504sc250", "12sc504sc500", "12sc502sc1000", "12sc504sc1000",
    "2sc250", "4sc250", "6sc250", "2sc500", "4sc500", "6sc500", "2sd500", "4sd500", "6sd500", "2sc1000",
    "4sc1000", "2sc1800", "2ab1000", "4ab1000", "2pc1600", "none",
};
constexpr std::string_view G4M1_11[] = {
    "default", "50x15", "16x50", "16x50inc", "12x60", "8x100", "1x250", "2x250", "3x250", "1x500",
    "1x5002x250", "1x600", "1x800", "1xtyp91", "none",
};
constexpr std::string_view H8K1[] = {
    "default", "16x60", "8x250", "2x4512", "none",
};
constexpr std::string_view HS_129B2[] = {
    "default", "R2-1xMk101", "R3-4xMG17", "R4-1xSC250", "R4-2xCS50", "R4-4xSC50", "Wa-1xBK37", "none",
};
constexpr std::string_view JU_52_3MG4E[] = {
    "default", "18xPara", "none",
};
constexpr std::string_view JU_88A4[] = {
    "default", "28xSC50", "28xSC50_2xSC250", "18xSC50_2xSC500", "10xSC50", "10xSC50_2xSC250", "4xSC250",
    "2xSC500", "none",
};
constexpr std::string_view KI_21_I[] = {
    "default", "20x15", "14x50", "6x100", "3x250", "1x500", "none",
};
constexpr std::string_view KI_21_II[] = {
    "default", "20x15", "16x50", "9x100", "4x250", "2x500", "none",
};
constexpr std::string_view MC_200_7FB[] = {
    "default", "2x50", "2x100", "none",
};
constexpr std::string_view ME_210CA1[] = {
    "default", "2sc250", "2ab250", "2sc500", "2ab500", "2sd500", "none",
};
constexpr std::string_view ME_323[] = {
    "default", "32xPara", "none",
};
constexpr std::string_view N1K1J[] = {
    "default", "1x400dt", "2x30", "2x60", "none",
};
constexpr std::string_view N1K2JA[] = {
    "default", "1x400dt", "2x60", "4x60", "2x100", "4x100", "2x250", "empty",
};
constexpr std::string_view RE_2000[] = {
    "default", "2x100_Kg_Bombs", "4xCassette", "none",
};
// clang-format on

}  // namespace loadouts

// clang-format off
constexpr LoadoutSelection selectionTable[] = {
    {"A_20C", loadouts::A_20C},
    {"A_20G", loadouts::A_20G},
    {"BEAU21", loadouts::BEAU21},
    {"BEAU10", loadouts::BEAU10},
    {"CR_42", loadouts::CR_42},
    {"DXXI_DK", loadouts::DXXI_DK},
    {"F2A_B339", loadouts::F2A_B339},
    {"F4F3", loadouts::F4F3}, {"F4F4", loadouts::F4F3}, {"F4F_FM2", loadouts::F4F3},
    {"F4U1A", loadouts::F4U1A}, {"F4UCORSAIR1", loadouts::F4U1A}, {"F4UCORSAIR2", loadouts::F4U1A},
    {"F4U1C", loadouts::F4U1C},
    {"F4U1D", loadouts::F4U1D}, {"F4UCORSAIR4", loadouts::F4U1D},
    {"F6F3", loadouts::F6F3}, {"F6F5", loadouts::F6F3},
    {"HurricaneMkIIb", loadouts::HurricaneMkIIb},
    {"HurricaneMkIId", loadouts::HurricaneMkIId},
    {"I_153_M62", loadouts::I_153_M62}, {"I_153P", loadouts::I_153_M62},
    {"I_15BIS", loadouts::I_15BIS}, {"I_15BIS_SKIS", loadouts::I_15BIS},
    {"I_16TYPE5", loadouts::I_16TYPE5}, {"I_16TYPE5_SKIS", loadouts::I_16TYPE5},
    {"I_16TYPE5_SPB", loadouts::I_16TYPE5_SPB},
    {"I_16TYPE6", loadouts::I_16TYPE6}, {"I_16TYPE6_SKIS", loadouts::I_16TYPE6},
    {"I_16TYPE18", loadouts::I_16TYPE18},
    {"I_16TYPE24", loadouts::I_16TYPE24},
    {"I_16TYPE24DRONE", loadouts::I_16TYPE24DRONE},
    {"I_185M82A", loadouts::I_185M82A},
    {"IL_10", loadouts::IL_10},
    {"IL_2_1940Early", loadouts::IL_2_1940Early},
    {"IL_2_1940Late", loadouts::IL_2_1940Late},
    {"IL_2_1941Early", loadouts::IL_2_1941Early},
    {"IL_2_1941Late", loadouts::IL_2_1941Late},
    {"IL_2MEarly", loadouts::IL_2MEarly},
    {"IL_2MLate", loadouts::IL_2MLate},
    {"IL_2T", loadouts::IL_2T},
    {"IL_2Type3", loadouts::IL_2Type3},
    {"IL_2Type3M", loadouts::IL_2Type3M},
    {"LAGG_3SERIES4", loadouts::LAGG_3SERIES4},
    {"LAGG_3SERIES29", loadouts::LAGG_3SERIES29},
    {"LAGG_3SERIES35", loadouts::LAGG_3SERIES35},
    {"LAGG_3SERIES66", loadouts::LAGG_3SERIES66},
    {"LA_5", loadouts::LA_5}, {"LA_5F", loadouts::LA_5}, {"LA_5FN", loadouts::LA_5}, {"LA_7", loadouts::LA_5},
    {"LA_7B20", loadouts::LA_5}, {"LA_7R", loadouts::LA_5}, {ace::LA_7KOJEDUB, loadouts::LA_5},
    {"MIG_3EARLY", loadouts::MIG_3EARLY}, {"MIG_3UD", loadouts::MIG_3EARLY},
    {ace::MIG_3POKRYSHKIN, loadouts::MIG_3EARLY},
    {"MIG_3UB", loadouts::MIG_3UB},
    {"MOSQUITO6", loadouts::MOSQUITO6},
    {"MOSQUITO4", loadouts::MOSQUITO4},
    {"MOSQUITO16", loadouts::MOSQUITO16},
    {"P_11C", loadouts::P_11C},
    {"P_38J", loadouts::P_38J},
    {"P_38L", loadouts::P_38L}, {"P_38LLate", loadouts::P_38L},
    {"P_39D1", loadouts::P_39D1},
    {"P_39D2", loadouts::P_39D2},
    {"P_39N", loadouts::P_39N},
    {"P_39Q1", loadouts::P_39Q1}, {"P_39Q10", loadouts::P_39Q1}, {ace::P_39NPOKRYSHKIN, loadouts::P_39Q1},
    {ace::P_39Q15RECHKALOV, loadouts::P_39Q1},
    {"P_40E", loadouts::P_40E}, {"P_40M", loadouts::P_40E},
    {"P_40C", loadouts::P_40C}, {"TomahawkMkIIb", loadouts::P_40C},
    {"P_40EM105", loadouts::P_40EM105},
    {"P_47D10", loadouts::P_47D10},
    {"P_47D22", loadouts::P_47D22}, {"P_47D27", loadouts::P_47D22}, {"P_47D", loadouts::P_47D22},
    {"P_51B", loadouts::P_51B}, {"P_51C", loadouts::P_51B}, {"P_51CM", loadouts::P_51B},
    {"P_51D5NT", loadouts::P_51B}, {"P_51D20NA", loadouts::P_51B},
    {"P_63C", loadouts::P_63C},
    {"SBD3", loadouts::SBD3}, {"SBD5", loadouts::SBD3},
    {"SEAFIRE245", loadouts::SEAFIRE245}, {"SEAFIRE250", loadouts::SEAFIRE245},
    {"SPITFIRE5C2FB", loadouts::SEAFIRE245}, {"SPITFIRE5C2LF", loadouts::SEAFIRE245},
    {"SPITFIRE5C2LFCLP", loadouts::SEAFIRE245}, {"SPITFIRE8CLPFB", loadouts::SEAFIRE245},
    {"SPITFIRE8FB", loadouts::SEAFIRE245},
    {"SPITFIRE9C", loadouts::SPITFIRE9C}, {"SPITFIRE9CCLP", loadouts::SPITFIRE9C},
    {"SPITFIRE9E", loadouts::SPITFIRE9C}, {"SPITFIRE9ECLP", loadouts::SPITFIRE9C},
    {"SPITFIRE9EHF", loadouts::SPITFIRE9C}, {"SPITFIRE925LBS", loadouts::SPITFIRE9C},
    {"SPITFIRE12", loadouts::SPITFIRE12}, {"SPITFIRE14C", loadouts::SPITFIRE12},
    {"SPITFIRELF14E", loadouts::SPITFIRE12},
    {"TB_3_4M_17", loadouts::TB_3_4M_17}, {"TB_3_4M_34R", loadouts::TB_3_4M_17},
    {"TB_3_4M_34R_SPB", loadouts::TB_3_4M_34R_SPB},
    {"YAK_1", loadouts::YAK_1}, {"YAK_1B", loadouts::YAK_1},
    {"YAK_7A", loadouts::YAK_7A}, {"YAK_7B", loadouts::YAK_7A}, {"YAK_7BPF", loadouts::YAK_7A},
    {"YAK_9B", loadouts::YAK_9B},
    {"YAK_9M", loadouts::YAK_9M},
    {"A6M2", loadouts::A6M2}, {"A6M2_21", loadouts::A6M2}, {"A6M3", loadouts::A6M2}, {"A6M5", loadouts::A6M2},
    {"A6M5A", loadouts::A6M2},
    {"A6M2N", loadouts::A6M2N}, {"J2M5", loadouts::A6M2N},
    {"A6M5B", loadouts::A6M5B},
    {"A6M5C", loadouts::A6M5C}, {"A6M7_62", loadouts::A6M5C}, {"A6M7_63", loadouts::A6M5C},
    {"AR_234B2", loadouts::AR_234B2},
    {"AVIA_B534", loadouts::AVIA_B534},
    {"B5N2", loadouts::B5N2},
    {"B6N2", loadouts::B6N2},
    {"BF_109E4B", loadouts::BF_109E4B},
    {"BF_109E7", loadouts::BF_109E7},
    {"BF_109G2", loadouts::BF_109G2},
    {"BF_109G6", loadouts::BF_109G6}, {"BF_109G6Late", loadouts::BF_109G6},
    {"BF_109G6AS", loadouts::BF_109G6}, {ace::BF_109G6GRAF, loadouts::BF_109G6},
    {ace::BF_109G6HARTMANN, loadouts::BF_109G6}, {ace::BF_109G6HEPPES, loadouts::BF_109G6},
    {ace::BF_109G6KOVACS, loadouts::BF_109G6}, {ace::BF_109G6MOLNAR, loadouts::BF_109G6},
    {"BF_109G10", loadouts::BF_109G10}, {ace::BF_109G10FABIAN, loadouts::BF_109G10},
    {"BF_109G14", loadouts::BF_109G14},
    {"BF_109K4", loadouts::BF_109K4}, {"BF_109K4C3", loadouts::BF_109K4},
    {"BF_109Z", loadouts::BF_109Z},
    {"DO_335A0", loadouts::DO_335A0}, {"DO_335V13", loadouts::DO_335A0},
    {"DXXI_SARJA3_EARLY", loadouts::DXXI_SARJA3_EARLY}, {"DXXI_SARJA3_LATE", loadouts::DXXI_SARJA3_EARLY},
    {"FW_190A3", loadouts::FW_190A3},
    {"FW_190A4", loadouts::FW_190A4},
    {"FW_190A5", loadouts::FW_190A5}, {"FW_190A5165ATA", loadouts::FW_190A5},
    {"FW_190A6", loadouts::FW_190A5},
    {"FW_190A8", loadouts::FW_190A8}, {"FW_190A9", loadouts::FW_190A8},
    {"FW_190F8", loadouts::FW_190F8},
    {"HE_111H2", loadouts::HE_111H2},
    {"HE_111H6", loadouts::HE_111H6},
    {"HE_LERCHE3", loadouts::HE_LERCHE3},
    {"IAR_81A", loadouts::IAR_81A}, {"IAR_81C", loadouts::IAR_81A},
    {"KI_100_IKO", loadouts::KI_100_IKO}, {"KI_43_II", loadouts::KI_100_IKO},
    {"KI_43_IIKAI", loadouts::KI_100_IKO}, {"KI_61_IKO", loadouts::KI_100_IKO},
    {"KI_61_IHEI", loadouts::KI_100_IKO}, {"KI_61_IOTSU", loadouts::KI_100_IKO},
    {"JU_87B2", loadouts::JU_87B2},
    {"JU_87D3", loadouts::JU_87D3},
    {"JU_87D5", loadouts::JU_87D5},
    {"KI_27_KO", loadouts::KI_27_KO}, {"KI_27_OTSU", loadouts::KI_27_KO},
    {"KI_84_IA", loadouts::KI_84_IA}, {"KI_84_IB", loadouts::KI_84_IA}, {"KI_84_IC", loadouts::KI_84_IA},
    {"ME_262A1A", loadouts::ME_262A1A}, {"ME_262HGII", loadouts::ME_262A1A},
    {ace::ME_262A1ANOWOTNY, loadouts::ME_262A1A},
    {"ME_262A2A", loadouts::ME_262A2A},
    {"ME_410A", loadouts::ME_410A},
    {"ME_410B", loadouts::ME_410B},
    {"ME_410D", loadouts::ME_410D},
    {"SM79i", loadouts::SM79i},
    {"TA_152C", loadouts::TA_152C},
    {"TA_183", loadouts::TA_183},
    {"A5M4", loadouts::A5M4},
    {"B_17D", loadouts::B_17D},
    {"B_17E", loadouts::B_17E}, {"B_17F", loadouts::B_17E}, {"B_17G", loadouts::B_17E},
    {"B_24J100", loadouts::B_24J100},
    {"B_25C25", loadouts::B_25C25},
    {"B_25G1", loadouts::B_25G1}, {"B_25H1", loadouts::B_25G1},
    {"B_25J1", loadouts::B_25J1},
    {"B_29", loadouts::B_29},
    {"C_47", loadouts::C_47},
    {"D3A1", loadouts::D3A1},
    {"IL_4_IL4", loadouts::IL_4_IL4},
    {"IL_4_DB3B", loadouts::IL_4_DB3B}, {"IL_4_DB3M", loadouts::IL_4_DB3B},
    {"IL_4_DB3F", loadouts::IL_4_DB3B},
    {"IL_4_DB3T", loadouts::IL_4_DB3T},
    {"LetovS_328", loadouts::LetovS_328},
    {"L2D", loadouts::L2D},
    {"LI_2", loadouts::LI_2},
    {"MBR_2AM34", loadouts::MBR_2AM34},
    {"PBN1", loadouts::PBN1},
    {"PE_2SERIES1", loadouts::PE_2SERIES1}, {"PE_2SERIES84", loadouts::PE_2SERIES1},
    {"PE_2SERIES110", loadouts::PE_2SERIES1}, {"PE_2SERIES359", loadouts::PE_2SERIES1},
    {"PE_3SERIES1", loadouts::PE_3SERIES1},
    {"PE_3BIS", loadouts::PE_3BIS},
    {"PE_8", loadouts::PE_8},
    {"R_10", loadouts::R_10},
    {"SB_2M100A", loadouts::SB_2M100A},
    {"SB_2M103", loadouts::SB_2M103},
    {"SU_2", loadouts::SU_2},
    {"TBF1", loadouts::TBF1},
    {"TBM3", loadouts::TBM3}, {"TBF1C", loadouts::TBM3}, {"TBM3AVENGER3", loadouts::TBM3},
    {"TEMPEST5", loadouts::TEMPEST5},
    {"TU_2S", loadouts::TU_2S},
    {"U_2VS", loadouts::U_2VS},
    {"AR_196A3", loadouts::AR_196A3},
    {"BF_110C4B", loadouts::BF_110C4B},
    {"BF_110G2", loadouts::BF_110G2},
    {"BLENHEIM1", loadouts::BLENHEIM1}, {"BLENHEIM4", loadouts::BLENHEIM1},
    {"FW_189A2", loadouts::FW_189A2},
    {"FW_200C3U4", loadouts::FW_200C3U4},
    {"G4M1_11", loadouts::G4M1_11},
    {"H8K1", loadouts::H8K1},
    {"HS_129B2", loadouts::HS_129B2},
    {"JU_52_3MG4E", loadouts::JU_52_3MG4E}, {"JU_52_3MG5E", loadouts::JU_52_3MG4E},
    {"JU_88A4", loadouts::JU_88A4},
    {"KI_21_I", loadouts::KI_21_I},
    {"KI_21_II", loadouts::KI_21_II},
    {"MC_200_7FB", loadouts::MC_200_7FB},
    {"ME_210CA1", loadouts::ME_210CA1},
    {"ME_323", loadouts::ME_323},
    {"N1K1J", loadouts::N1K1J}, {"N1K1JA", loadouts::N1K1J},
    {"N1K2JA", loadouts::N1K2JA},
    {"RE_2000", loadouts::RE_2000},
};
// clang-format on

}  // namespace

std::span<const LoadoutSelection> LoadoutSelectionTable() {
    return selectionTable;
}

LoadoutList BareLoadoutList() {
    return loadouts::Bare;
}

}  // namespace sortiva
