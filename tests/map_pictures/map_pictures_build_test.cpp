// What the build's picture step does with the pictures of a program folder, run as the build runs it: a
// small CMake project sets up the program's own rule (cmake/MapPictures.cmake) over the picture program and
// is built again after the pictures were deleted or replaced, as a user's rebuilds of the program are.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "map_pictures_fixture.h"
#include "support/temp_folder.h"

namespace sortiva {
namespace {

namespace fs = std::filesystem;

// A program folder's "Maps" and a build folder of the picture step beside it. The picture program is
// started through a script of the test's own, which the test makes newer, as a rebuild of the program
// does.
class MapPicturesBuild : public ::testing::Test {
protected:
    void SetUp() override {
        generator_ = folder_.write("generator/sortiva_map_pictures",
                                   "#!/bin/sh\nexec '" SORTIVA_MAP_PICTURES_TOOL "' \"$@\"\n");
        fs::permissions(generator_, fs::perms::owner_all);
        fs::create_directories(maps());
    }

    fs::path maps() const { return folder_.path() / "program" / "Maps"; }
    fs::path buildFolder() const { return folder_.path() / "build"; }
    fs::path picture(const QString& name) const { return maps() / name.toStdString(); }
    std::string read(const QString& name) const { return folder_.read("program/Maps/" + name.toStdString()); }
    void write(const QString& name, const std::string& bytes) const { folder_.write("program/Maps/" + name.toStdString(), bytes); }

    static void run(const QStringList& arguments) {
        QProcess cmake;
        cmake.setProcessChannelMode(QProcess::MergedChannels);
        cmake.start(QStringLiteral(SORTIVA_CMAKE), arguments);
        ASSERT_TRUE(cmake.waitForFinished(180000));
        ASSERT_EQ(cmake.exitCode(), 0) << cmake.readAll().toStdString();
    }

    void build() {
        const QString folder = QString::fromStdString(buildFolder().string());
        if (!fs::exists(buildFolder() / "CMakeCache.txt"))
            run({"-S", QStringLiteral(SORTIVA_SOURCE_DIR "/tests/map_pictures/build_rule"), "-B", folder,
                 "-DSORTIVA_SOURCE_DIR=" SORTIVA_SOURCE_DIR,
                 "-DGENERATOR=" + QString::fromStdString(generator_.string()),
                 "-DMAPS=" + QString::fromStdString(maps().string())});
        run({"--build", folder});
    }

    // The picture program rebuilt: newer than everything the build made before.
    void rebuildGenerator() const { fs::last_write_time(generator_, fs::file_time_type::clock::now()); }

    testing::TempFolder folder_;
    fs::path generator_;
};

// A user's picture copied in with a time stamp of the past, as an archive unpacks one.
void makeOld(const fs::path& file) {
    fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::hours(24 * 365 * 5));
}

std::string sha256(const std::string& bytes) {
    return QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Sha256).toHex().toStdString();
}

TEST_F(MapPicturesBuild, DrawsAPictureThatWasDeletedAndKeepsOnesThatTheUserReplaced) {
    ASSERT_NO_FATAL_FAILURE(build());
    std::set<std::string> every;
    for (const QString& name : testing::MapPictureFileNames()) every.insert(name.toStdString());
    EXPECT_EQ(folder_.names("program/Maps"), every);
    const std::string normandy = read("Normandy Map.jpg"), tarawaWater = read("Tarawa Sup Map.jpg"),
                      mtoWater = read("MTO Sup Map.jpg"), kyushu = read("Kyushu Map.jpg");
    ASSERT_FALSE(normandy.empty());

    fs::remove(picture("Normandy Map.jpg"));
    // Pictures of the same sizes, of the user's own.
    write("Tarawa Map.jpg", tarawaWater);
    write("MTO Map.jpg", mtoWater);
    makeOld(picture("MTO Map.jpg"));
    ASSERT_NO_FATAL_FAILURE(build());
    EXPECT_TRUE(read("Normandy Map.jpg") == normandy) << "the deleted picture is not drawn again";
    EXPECT_TRUE(read("Tarawa Map.jpg") == tarawaWater) << "the user's picture is overwritten";
    EXPECT_TRUE(read("MTO Map.jpg") == mtoWater) << "the user's older picture is overwritten";

    // A picture of the build's own that an earlier picture program drew otherwise, as its record shows.
    const std::string earlier = read("Kyushu Sup Map.jpg");
    write("Kyushu Map.jpg", earlier);
    std::ifstream in(buildFolder() / "map_pictures.record");
    std::string record, line;
    while (std::getline(in, line)) record += (line.ends_with("  Kyushu Map.jpg") ? sha256(earlier) + "  Kyushu Map.jpg" : line) + "\n";
    in.close();
    std::ofstream(buildFolder() / "map_pictures.record") << record;
    rebuildGenerator();
    ASSERT_NO_FATAL_FAILURE(build());
    EXPECT_TRUE(read("Kyushu Map.jpg") == kyushu) << "the build's own picture is not drawn anew";
    EXPECT_TRUE(read("Tarawa Map.jpg") == tarawaWater) << "the user's picture is overwritten by a new picture program";
    EXPECT_TRUE(read("MTO Map.jpg") == mtoWater) << "the user's older picture is overwritten by a new picture program";
}

// A build folder of the earlier rule, which drew the pictures and then touched a stamp: what is older than
// the stamp is the build's own, what is newer the user's.
TEST_F(MapPicturesBuild, TakesOverTheFolderOfTheEarlierRule) {
    write("Kyushu Map.jpg", "an earlier drawing");
    makeOld(picture("Kyushu Map.jpg"));
    folder_.write("build/map_pictures.stamp", "");
    write("Tarawa Map.jpg", "the user's picture");
    ASSERT_NO_FATAL_FAILURE(build());
    const QDir programPictures(QStringLiteral(SORTIVA_MAPS_FOLDER));
    QFile drawn(programPictures.filePath(QStringLiteral("Kyushu Map.jpg")));
    ASSERT_TRUE(drawn.open(QIODevice::ReadOnly));
    EXPECT_TRUE(read("Kyushu Map.jpg") == drawn.readAll().toStdString()) << "the build's earlier picture is not drawn anew";
    EXPECT_EQ(read("Tarawa Map.jpg"), "the user's picture");
    EXPECT_FALSE(read("Normandy Map.jpg").empty());
}

}  // namespace
}  // namespace sortiva
