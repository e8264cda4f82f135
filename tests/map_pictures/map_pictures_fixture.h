#pragma once

#include <gtest/gtest.h>

#include <QGuiApplication>

#include "support/test_app.h"

namespace sortiva::testing {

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
