#pragma once

#include <gtest/gtest.h>

#include <QGuiApplication>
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

// A fresh program for each test, in a process whose pictures Qt decodes.
class MapPicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!QGuiApplication::instance()) {
            static int argc = 1;
            static char name[] = "map_picture_files_tests";
            static char* argv[] = {name, nullptr};
            new QGuiApplication(argc, argv);
        }
    }
    TestApp test;
};

}  // namespace sortiva::testing
