#pragma once

// The speeds of the airbase vehicle columns' roads, as the road tables of the columns give them: the speed of
// a map block's key lines, the sections that run at another speed and the single key lines that do. Written
// out here, apart from the generator's profiles, so that a profile's speed is checked against the tables.

#include <string>
#include <vector>

namespace sortiva::testing::roads {

struct SectionSpeed {
    int chief = 0;
    std::string kmh;
};

struct KeyLineSpeed {
    int chief = 0;
    int line = 0;
    std::string kmh;
};

struct ColumnRoadSpeeds {
    std::string side;  // "axis", "allied", or "both" for a two-base map's road both sides append
    std::string map;   // the block's map as the profiles name it (English)
    int base = 0;      // 1 or 2 on a two-base map
    std::string kmh;   // every section's but those named
    std::vector<SectionSpeed> sections;
    std::vector<KeyLineSpeed> keyLines;
};

const std::vector<ColumnRoadSpeeds>& ColumnRoadSpeedTable();

// The speed in km/h of a key line of the row, by its section and its line.
std::string ColumnRoadSpeed(const ColumnRoadSpeeds& row, int chief, int line);

}  // namespace sortiva::testing::roads
