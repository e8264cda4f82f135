#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/test_home.h"

namespace desktop::testing {

// Keeps a picture of a window as it shows, for a look by eye, and returns where: in the folder that
// SORTIVA_SCREENSHOTS names, or else in the folder "screenshots" of the test program's own home folder
// (support/test_home.h), which no other test program shares, so that test programs running at once never
// write over each other's pictures; it goes when the program ends.
inline std::filesystem::path KeepScreenshot(QWidget& window, const std::string& name) {
    const char* named = std::getenv("SORTIVA_SCREENSHOTS");
    const std::filesystem::path folder = named && *named ? std::filesystem::path(named)
                                                         : sortiva::testing::TestHomeFolder() / "screenshots";
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    const QImage picture = window.grab().toImage();
    EXPECT_FALSE(picture.isNull()) << name;
    const std::filesystem::path file = folder / name;
    EXPECT_TRUE(picture.save(QString::fromStdString(file.string()))) << file;
    return file;
}

}  // namespace desktop::testing
