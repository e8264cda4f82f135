// What the build's picture step does with the pictures of a program folder, run as the build runs it: a
// small CMake project sets up the program's own rule (cmake/MapPictures.cmake) over the picture program and
// is built again after the pictures were deleted or replaced, as a user's rebuilds of the program are.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <sstream>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "map_pictures_fixture.h"
#include "support/temp_folder.h"

namespace sortiva {
namespace {

namespace fs = std::filesystem;

// A user's picture copied in with a time stamp of the past, as an archive unpacks one.
void makeOld(const fs::path& file) {
    fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::hours(24 * 365 * 5));
}

std::string sha256(const std::string& bytes) {
    return QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Sha256).toHex().toStdString();
}

// Lets go of whatever waits on a named pipe: a reader waiting for a writer gets the pipe's end, and a writer
// waiting for a reader gets one.
void letGo(const fs::path& pipe) {
    const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    if (const int writer = open(pipe.c_str(), O_WRONLY | O_NONBLOCK); writer >= 0) close(writer);
    if (reader >= 0) close(reader);
}

// A program folder's "Maps" and a build folder of the picture step beside it. The picture program is
// started through a script of the test's own, which the test makes newer, as a rebuild of the program
// does. The script counts its starts; while the file "disk_full" beside it names a number of blocks
// of 512 bytes, the program can write no file larger, as on a full disk, whoever runs it; and while the
// file "pipe_on_open" beside it names a path, a named pipe takes that path's place when the program first
// opens it (pipe_on_open.cpp).
class MapPicturesBuild : public ::testing::Test {
protected:
    struct Run {
        int exitCode = -1;
        std::string output;
    };

    void SetUp() override {
        const std::string script = (folder_.path() / "generator").string();
        generator_ = folder_.write("generator/sortiva_map_pictures",
                                   "#!/bin/sh\n"
                                   "echo >> '" + script + "/starts'\n"
                                   "if [ -f '" + script + "/disk_full' ]; then\n"
                                   "    trap '' XFSZ\n"
                                   "    ulimit -f \"$(cat '" + script + "/disk_full')\"\n"
                                   "fi\n"
                                   "if [ -f '" + script + "/pipe_on_open' ]; then\n"
                                   "    export SORTIVA_PIPE_ON_OPEN=\"$(cat '" + script + "/pipe_on_open')\"\n"
                                   "    export LD_PRELOAD='" SORTIVA_PIPE_ON_OPEN_LIBRARY "'\n"
                                   "    export ASAN_OPTIONS=\"$ASAN_OPTIONS:verify_asan_link_order=0\"\n"
                                   "fi\n"
                                   "exec '" SORTIVA_MAP_PICTURES_TOOL "' \"$@\"\n");
        fs::permissions(generator_, fs::perms::owner_all);
        fs::create_directories(maps());
    }

    fs::path maps() const { return folder_.path() / "program" / "Maps"; }
    fs::path buildFolder() const { return folder_.path() / "build"; }
    fs::path picture(const QString& name) const { return maps() / name.toStdString(); }
    std::string read(const QString& name) const { return folder_.read("program/Maps/" + name.toStdString()); }
    void write(const QString& name, const std::string& bytes) const { folder_.write("program/Maps/" + name.toStdString(), bytes); }
    std::string record() const { return folder_.read("build/map_pictures.record"); }
    void writeRecord(const std::string& lines) const { folder_.write("build/map_pictures.record", lines); }

    static Run run(const QStringList& arguments) {
        QProcess cmake;
        cmake.setProcessChannelMode(QProcess::MergedChannels);
        cmake.start(QStringLiteral(SORTIVA_CMAKE), arguments);
        if (!cmake.waitForFinished(180000)) return {-1, "cmake did not finish"};
        return {cmake.exitCode(), cmake.readAll().toStdString()};
    }

    // The build run once, set up first when it is new.
    Run tryBuild() {
        const QString folder = QString::fromStdString(buildFolder().string());
        if (!fs::exists(buildFolder() / "CMakeCache.txt")) {
            const Run setUp = run({"-S", QStringLiteral(SORTIVA_SOURCE_DIR "/tests/map_pictures/build_rule"),
                                   "-B", folder, "-DSORTIVA_SOURCE_DIR=" SORTIVA_SOURCE_DIR,
                                   "-DGENERATOR=" + QString::fromStdString(generator_.string()),
                                   "-DCHECKER=" SORTIVA_MAP_PICTURES_CHECK,
                                   "-DMAPS=" + QString::fromStdString(maps().string())});
            if (setUp.exitCode != 0) return setUp;
        }
        return run({"--build", folder});
    }

    void build() {
        const Run result = tryBuild();
        ASSERT_EQ(result.exitCode, 0) << result.output;
    }

    // The picture program rebuilt: newer than everything the build made before.
    void rebuildGenerator() const { fs::last_write_time(generator_, fs::file_time_type::clock::now()); }

    // How often the build started the picture program.
    long starts() const {
        const std::string log = folder_.read("generator/starts");
        return std::count(log.begin(), log.end(), '\n');
    }

    void fillTheDisk(std::uintmax_t blocks) const {
        folder_.write("generator/disk_full", std::to_string(blocks));
    }
    void freeTheDisk() const { fs::remove(folder_.path() / "generator" / "disk_full"); }

    void pipeOnOpen(const fs::path& place) const { folder_.write("generator/pipe_on_open", place.string()); }
    void noPipeOnOpen() const { fs::remove(folder_.path() / "generator" / "pipe_on_open"); }

    // The record's lines, the picture's line changed; a change to nothing takes the line out.
    using LineChange = std::function<std::string(const std::string& line)>;
    std::string recordWith(const QString& name, const LineChange& change) const {
        const std::string ending = "  " + name.toStdString();
        std::istringstream in(record());
        std::string lines, line;
        while (std::getline(in, line))
            if (const std::string changed = line.ends_with(ending) ? change(line) : line; !changed.empty())
                lines += changed + "\n";
        return lines;
    }

    // A picture of the build's own that an earlier picture program drew otherwise, as the record shows.
    void drawnEarlier(const QString& name, const std::string& earlier) const {
        write(name, earlier);
        const std::string line = sha256(earlier) + "  " + name.toStdString();
        writeRecord(recordWith(name, [&](const std::string&) { return line; }));
    }

    testing::TempFolder folder_;
    fs::path generator_;
};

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

    drawnEarlier("Kyushu Map.jpg", read("Kyushu Sup Map.jpg"));
    rebuildGenerator();
    ASSERT_NO_FATAL_FAILURE(build());
    EXPECT_TRUE(read("Kyushu Map.jpg") == kyushu) << "the build's own picture is not drawn anew";
    EXPECT_TRUE(read("Tarawa Map.jpg") == tarawaWater) << "the user's picture is overwritten by a new picture program";
    EXPECT_TRUE(read("MTO Map.jpg") == mtoWater) << "the user's older picture is overwritten by a new picture program";
}

// A build folder of the earlier rule, which drew the pictures and then touched a stamp. Its pictures that
// hold what the build draws are the build's own; any other is the user's, whatever its date.
TEST_F(MapPicturesBuild, TakesOverTheFolderOfTheEarlierRule) {
    QFile drawn(QDir(QStringLiteral(SORTIVA_MAPS_FOLDER)).filePath(QStringLiteral("Kyushu Map.jpg")));
    ASSERT_TRUE(drawn.open(QIODevice::ReadOnly));
    const std::string kyushu = drawn.readAll().toStdString();
    write("Kyushu Map.jpg", kyushu);
    makeOld(picture("Kyushu Map.jpg"));
    write("Normandy Map.jpg", "the user's picture, copied with its date");
    makeOld(picture("Normandy Map.jpg"));
    write("Tarawa Map.jpg", "the user's picture");
    folder_.write("build/map_pictures.stamp", "");
    ASSERT_NO_FATAL_FAILURE(build());
    EXPECT_TRUE(read("Normandy Map.jpg") == "the user's picture, copied with its date")
        << "the user's picture with an older date is overwritten";
    EXPECT_TRUE(read("Tarawa Map.jpg") == "the user's picture") << "the user's picture is overwritten";
    EXPECT_TRUE(read("Kyushu Map.jpg") == kyushu);
    EXPECT_NE(record().find(sha256(kyushu) + "  Kyushu Map.jpg\n"), std::string::npos)
        << "the build's earlier picture is not taken as the build's own";
    EXPECT_FALSE(read("Okinawa Map.jpg").empty());
    EXPECT_FALSE(fs::exists(buildFolder() / "map_pictures.stamp"));
}

// A picture that cannot be written stays as it was, and so does its line in the record: the build fails
// until the picture can be written, and then draws it.
TEST_F(MapPicturesBuild, TriesAgainAPictureThatCouldNotBeWritten) {
    ASSERT_NO_FATAL_FAILURE(build());
    const std::string kyushu = read("Kyushu Map.jpg"), earlier = read("Kyushu Sup Map.jpg");
    drawnEarlier("Kyushu Map.jpg", earlier);
    // Room for the record, not for the picture.
    const std::uintmax_t blocks = record().size() / 512 + 2;
    ASSERT_GT(kyushu.size(), 2 * 512 * blocks);
    fillTheDisk(blocks);
    rebuildGenerator();
    for (const char* attempt : {"first", "second"}) {
        SCOPED_TRACE(attempt);
        const Run result = tryBuild();
        EXPECT_NE(result.exitCode, 0) << "a build that could not write a picture passes";
        EXPECT_NE(result.output.find("The map pictures could not be drawn"), std::string::npos)
            << result.output;
        EXPECT_TRUE(read("Kyushu Map.jpg") == earlier);
    }
    freeTheDisk();
    ASSERT_NO_FATAL_FAILURE(build());
    EXPECT_TRUE(read("Kyushu Map.jpg") == kyushu) << "the picture is not drawn once it can be written";
}

// A deleted picture is drawn again whatever the record holds, damaged, cut short or empty: a line that is
// not a picture's is passed over with a message, the user's pictures are kept, and the record is written
// whole again, so that the next build has nothing to do.
TEST_F(MapPicturesBuild, DrawsADeletedPictureWhateverTheRecordHolds) {
    ASSERT_NO_FATAL_FAILURE(build());
    const std::string normandy = read("Normandy Map.jpg"), whole = record();
    write("Tarawa Map.jpg", "the user's picture");
    const auto firstLine = [](const std::string& lines) { return lines.substr(0, lines.find('\n') + 1); };
    ASSERT_EQ(firstLine(whole).find("Normandy"), std::string::npos);
    // The record that each build writes anew, damaged or edited.
    const struct {
        const char* damage;
        std::string lines;
        bool lineDamaged;
    } records[] = {
        {"a record of another kind", "garbage\n", true},
        {"a line cut short",
         recordWith("Normandy Map.jpg", [](const std::string& line) { return line.substr(0, 40); }), true},
        {"a hash that is not hexadecimal",
         recordWith("Normandy Map.jpg", [](const std::string& line) { return "g" + line.substr(1); }), true},
        {"the record cut down to its first line", firstLine(whole), false},
        {"an empty record", "", false},
        {"the picture's line taken out",
         recordWith("Normandy Map.jpg", [](const std::string&) { return std::string(); }), false},
    };
    for (const auto& [damage, lines, lineDamaged] : records) {
        SCOPED_TRACE(damage);
        writeRecord(lines);
        fs::remove(picture("Normandy Map.jpg"));
        const Run result = tryBuild();
        ASSERT_EQ(result.exitCode, 0) << result.output;
        const bool passedOver = result.output.find("is not a picture's record") != std::string::npos;
        EXPECT_EQ(passedOver, lineDamaged) << result.output;
        EXPECT_TRUE(read("Normandy Map.jpg") == normandy) << "the deleted picture is not drawn again";
        EXPECT_TRUE(read("Tarawa Map.jpg") == "the user's picture") << "the user's picture is overwritten";
        EXPECT_EQ(record(), whole);
        const long before = starts();
        const Run again = tryBuild();
        ASSERT_EQ(again.exitCode, 0) << again.output;
        EXPECT_EQ(starts(), before) << again.output;
    }
}

// A symbolic link in a picture's place is the user's, whether it leads to a picture or nowhere: it is
// kept, nothing is written where it leads, and it does not start the picture program at every build.
TEST_F(MapPicturesBuild, KeepsALinkInAPicturesPlaceAndWritesNothingThroughIt) {
    ASSERT_NO_FATAL_FAILURE(build());
    const std::string earlier = read("Kyushu Sup Map.jpg");
    drawnEarlier("Kyushu Map.jpg", earlier);
    const fs::path outside = folder_.path() / "outside";
    const fs::path kyushu = folder_.write("outside/kyushu.jpg", earlier);
    const struct {
        QString picture;
        fs::path target;
    } links[] = {
        {"Kyushu Map.jpg", kyushu},
        {"Normandy Map.jpg", outside / "normandy.jpg"},
        {"Tarawa Map.jpg", outside / "no folder" / "tarawa.jpg"},
    };
    for (const auto& link : links) {
        fs::remove(picture(link.picture));
        fs::create_symlink(link.target, picture(link.picture));
    }
    rebuildGenerator();
    ASSERT_NO_FATAL_FAILURE(build());
    for (const auto& link : links) {
        SCOPED_TRACE(link.picture.toStdString());
        ASSERT_TRUE(fs::is_symlink(picture(link.picture)));
        EXPECT_EQ(fs::read_symlink(picture(link.picture)), link.target);
    }
    EXPECT_EQ(folder_.names("outside"), std::set<std::string>{"kyushu.jpg"})
        << "a picture is written through a link";
    EXPECT_TRUE(folder_.read("outside/kyushu.jpg") == earlier) << "a picture is written through a link";
    const long before = starts();
    ASSERT_NO_FATAL_FAILURE(build());
    EXPECT_EQ(starts(), before) << "a link that leads nowhere starts the picture program at every build";
}

// A folder or a named pipe in a picture's place is the user's: kept and named in the build's output, and
// never opened, as a program that opens a pipe to read it waits for a writer that never comes; nor is a pipe
// put there between the picture program's look at the place and its opening.
TEST_F(MapPicturesBuild, KeepsAFolderOrAPipeInAPicturesPlaceAndNeverOpensIt) {
    ASSERT_NO_FATAL_FAILURE(build());
    fs::remove(picture("Normandy Map.jpg"));
    folder_.write("program/Maps/Normandy Map.jpg/the user's.txt", "the user's file");
    const fs::path pipes[] = {picture("Tarawa Map.jpg"), picture("Kyushu Map.jpg")};
    fs::remove(pipes[0]);
    ASSERT_EQ(mkfifo(pipes[0].c_str(), 0600), 0);
    pipeOnOpen(pipes[1]);
    // Every picture looked at, as after a new picture program.
    rebuildGenerator();
    const Run result = tryBuild();
    // A build that did open a pipe, and was stopped at the bound, is let go.
    for (const fs::path& pipe : pipes) letGo(pipe);
    noPipeOnOpen();
    ASSERT_EQ(result.exitCode, 0) << result.output;
    for (const fs::path& pipe : pipes) EXPECT_TRUE(fs::is_fifo(fs::symlink_status(pipe))) << pipe;
    EXPECT_EQ(folder_.names("program/Maps/Normandy Map.jpg"), std::set<std::string>{"the user's.txt"});
    for (const std::string name : {"Normandy Map.jpg", "Tarawa Map.jpg", "Kyushu Map.jpg"})
        EXPECT_NE(result.output.find("Keeping " + name + " in "), std::string::npos)
            << name << " is not named\n" << result.output;
    const long before = starts();
    ASSERT_NO_FATAL_FAILURE(build());
    EXPECT_EQ(starts(), before) << "a pipe or a folder starts the picture program at every build";
}

// A named pipe in place of the build's record of the pictures, or of the seal beside it, is kept, named and
// never opened: the build cannot keep its record there, so it fails and says so, and passes once the pipe is
// gone.
TEST_F(MapPicturesBuild, KeepsAPipeInPlaceOfTheRecordOrOfItsSealAndNeverOpensIt) {
    ASSERT_NO_FATAL_FAILURE(build());
    // The seal first, while the record it seals is whole.
    for (const char* place : {"map_pictures.record.sha256", "map_pictures.record"}) {
        SCOPED_TRACE(place);
        const fs::path pipe = buildFolder() / place;
        fs::remove(pipe);
        ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
        const Run result = tryBuild();
        letGo(pipe);
        EXPECT_NE(result.exitCode, 0) << result.output;
        EXPECT_NE(result.output.find("Keeping " + pipe.string() + ", which is not a file"), std::string::npos)
            << result.output;
        EXPECT_TRUE(fs::is_fifo(fs::symlink_status(pipe)));
        fs::remove(pipe);
    }
    ASSERT_NO_FATAL_FAILURE(build());
    const long before = starts();
    ASSERT_NO_FATAL_FAILURE(build());
    EXPECT_EQ(starts(), before) << "the record is not written whole once the pipe is gone";
}

}  // namespace
}  // namespace sortiva
