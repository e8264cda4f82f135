// The static camera beside each airbase of every map.
#include "data/static_camera_table.h"

namespace sortiva {
namespace {

// The Stalingrad and M.T.O cameras stand in the middle of their Axis airbase, as the other cameras do.
constexpr AirbaseCamera blueCameras[] = {
    {{224}, "  26240 36957 30"},  // Ardennes Summer
    {{225}, "  26240 36957 30"},  // Ardennes Winter
    {{216}, "  36458 43914 30"},  // Pacific
    {{217}, "  36458 43914 30"},  // Pacific (Reduced Palms)
    {{"Darwin"}, "  9754 71312 30"},
    {{"Channel - kt"}, "  10765 11106 30"},
    {{"Malvinas/Falklands"}, "  21789 188009 30"},
    {{203}, "  65846 72931 30"},   // Berlin
    {{204}, "  45533 106978 30"},  // Crimea
    {{207}, "  12439 90898 30"},   // Gulf of Finland
    {{208}, "  11049 175158 30"},  // Kuban
    {{211}, "  122213 74835 30"},  // Moscow Winter
    {{210}, "  122213 74835 30"},  // Moscow Summer
    {{213}, "  74270 62016 30"},   // Normandy
    {{"Normandy March (Brit Base)"}, "  74270 62016 30"},
    {{"Normandy January (Brit Base)"}, "  74270 62016 30"},
    {{215}, "  38890 26642 30"},   // Online Concentric Islands
    {{214}, "  15588 15521 30"},   // Online 3
    {{220}, "  10955 141690 30"},  // Stalingrad Summer
    {{221}, "  10955 141690 30"},  // Stalingrad Winter
    {{219}, "  58249 135230 30"},  // Smolensk
    {{205}, "  42783 14820 30"},   // Desert
    {{223}, "  8436 4162 30"},     // Wake Island
    {{218}, "  33592 15469 30"},   // Palau
    {{209}, "  124458 35779 30"},  // Midway
    {{222}, "  31347 29491 30"},   // Tarawa
    {{206}, "  63229 63082 30"},   // Guadalcanal
    {{"Burma"}, "  17933 68280 30"},
    {{"Italy (Fiction)"}, "  54373 102637 30"},
    {{"Norway Winter"}, "  66944 134354 30"},
    {{"Norway"}, "  66944 134354 30"},
    {{"Desert Online"}, "  70721 35335 30"},
    {{"M.T.O"}, "  18305 94926 30"},
    {{"Kiev"}, "  37708 83337 30"},
    {{"Manchuria"}, "  178984 159255 30"},
    {{"Murmansk Winter"}, "  251532 98897 30"},
    {{"Murmansk Summer"}, "  251532 98897 30"},
    {{"Singapore"}, "  324129 159598 30"},
    {{"Slovakia Winter"}, "  83395 115829 30"},
    {{"Slovakia"}, "  83395 115829 30"},
    {{"Bessarabia"}, "  67815 63312 30"},
    {{"Malta"}, "  72747 200375 30"},
    {{"Sardegna"}, "  46631 22578 30"},
};

constexpr AirbaseCamera redCameras[] = {
    {{224}, "  7876 2915 30"},    // Ardennes Summer
    {{225}, "  7876 2915 30"},    // Ardennes Winter
    {{216}, "  10765 11106 30"},  // Pacific
    {{217}, "  10765 11106 30"},  // Pacific (Reduced Palms)
    {{"Darwin"}, "  68734 40261 30"},
    {{"Channel - kt"}, "  36458 43914 30"},
    {{"Malvinas/Falklands"}, "  174984 187022 30"},
    {{203}, "  29344 3940 30"},    // Berlin
    {{204}, "  73151 36938 30"},   // Crimea
    {{207}, "  62990 23463 30"},   // Gulf of Finland
    {{208}, "  93755 106215 30"},  // Kuban
    {{211}, "  33440 72434 30"},   // Moscow Winter
    {{210}, "  33440 72434 30"},   // Moscow Summer
    {{213}, "  14281 96010 30"},   // Normandy
    {{"Normandy March (Brit Base)"}, "  72080 98366 30"},
    {{"Normandy January (Brit Base)"}, "  72080 98366 30"},
    {{215}, "  11964 26362 30"},    // Online Concentric Islands
    {{214}, "  31224 42718 30"},    // Online 3
    {{220}, "  88302 86781 30"},    // Stalingrad Summer
    {{221}, "  88302 86781 30"},    // Stalingrad Winter
    {{219}, "  136530 107696 30"},  // Smolensk
    {{205}, "  6240 47358 30"},     // Desert
    {{223}, "  8436 4162 30"},      // Wake Island
    {{218}, "  33592 15469 30"},    // Palau
    {{209}, "  124458 35779 30"},   // Midway
    {{222}, "  31347 29491 30"},    // Tarawa
    {{206}, "  63229 63082 30"},    // Guadalcanal
    {{"Burma"}, "  48973 28121 30"},
    {{"Italy (Fiction)"}, "  22518 16341 30"},
    {{"Norway Winter"}, "  15095 14002 30"},
    {{"Norway"}, "  15095 14002 30"},
    {{"Desert Online"}, "  12794 48743 30"},
    {{"M.T.O"}, "  85118 196548 30"},
    {{"Kiev"}, "  166935 87253 30"},
    {{"Manchuria"}, "  43094 43538 30"},
    {{"Murmansk Winter"}, "  82812 115307 30"},
    {{"Murmansk Summer"}, "  82812 115307 30"},
    {{"Singapore"}, "  343346 35287 30"},
    {{"Slovakia Winter"}, "  13897 49918 30"},
    {{"Slovakia"}, "  13897 49918 30"},
    {{"Bessarabia"}, "  217705 204972 30"},
    {{"Malta"}, "  61700 73421 30"},
    {{"Sardegna"}, "  56256 82561 30"},
};

constexpr TwoBaseCameras twoBaseCameras[] = {
    {{212}, "  21807 149931 30", "  156072 231470 30"},  // New Guinea
    {{"Sakishima"}, "  103777 142873 30", "  212727 186198 30"},
    {{"Okinawa"}, "  101624 26055 30", "  111800 80721 30"},
    {{"The Slot 1944"}, "  331800 204950 30", "  190081 340972 30"},
    {{"Kyushu"}, "  109610 91433 30", "  112454 292744 30"},
};

}  // namespace

std::span<const AirbaseCamera> BlueCameraTable() {
    return blueCameras;
}

std::span<const AirbaseCamera> RedCameraTable() {
    return redCameras;
}

std::span<const TwoBaseCameras> TwoBaseCameraTable() {
    return twoBaseCameras;
}

}  // namespace sortiva
