#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <set>

#include "shell/map_pictures.h"
#include "support/test_app.h"

namespace sortiva::testing {

// The names of every picture of the folder "Maps": the map and naval-support pictures of each row of the
// map picture table, in both density sets.
inline std::set<QString> MapPictureFileNames() {
    std::set<QString> names;
    for (const MapPictureFiles& row : MapPictureTable())
        for (const MapDensity density : {MapDensity::Normal, MapDensity::High}) {
            if (density == MapDensity::High && !row.high) continue;
            names.insert(QString::fromStdString(MapPictureFileName(row, MapPictureKind::Map, density)));
            if (row.navalSupport)
                names.insert(QString::fromStdString(MapPictureFileName(row, MapPictureKind::NavalSupport, density)));
        }
    return names;
}

// A fresh program for each test, in a process whose pictures Qt decodes (gui_environment.cpp).
class MapPicturesTest : public ::testing::Test {
protected:
    TestApp test;
};

}  // namespace sortiva::testing
