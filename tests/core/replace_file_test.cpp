/*
 * Tests for replaceFile and replaceFileInPieces. A fixture first writes known old content to
 * Missions/mission.mis. Each test then passes a path written with backslashes through folder.text,
 * replaces the file with a writer, a string view or a stream of pieces, and checks the file's
 * bytes and the folder's names. Checking the names shows that no temporary file is left behind.
 * The cases cover letter-case matching, links, writers that fail or throw partway, permissions and
 * the umask, stale and locked temporaries, folders moved between writes, and two writers running
 * at the same time.
 */
#include "core/replace_file.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "support/temp_folder.h"

namespace sortiva::core {
namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;

// The new content, written in two halves; `stop` says what happens after the first half.
enum class Stop { No, Fail, Throw };

// Writes the first half before deciding whether to stop, so a failed or thrown write has already
// put bytes into the stream; the tests then check that those partial bytes never reach the target.
ContentWriter newMission(Stop stop) {
    return [stop](std::ostream& out) {
        out << "[MAIN]\r\n  MAP Berlin/load.ini\r\n";
        if (stop == Stop::Fail) return false;
        if (stop == Stop::Throw) throw std::runtime_error("interrupted");
        out << "  TIME 12.0\r\n";
        return true;
    };
}

// Every test starts from Missions/mission.mis holding `old`; the member initializers run before
// SetUp, so `old` is ready when the file is written.
class ReplaceFile : public ::testing::Test {
protected:
    void SetUp() override { folder.write("Missions/mission.mis", old); }

    const std::string old = "[MAIN]\r\n  MAP Crimea/load.ini\r\n  TIME 6.5\r\n";
    testing::TempFolder folder;
};

TEST_F(ReplaceFile, ReplacesTheFileAndLeavesNothingElse) {
    ASSERT_TRUE(replaceFile(folder.text("Missions\\mission.mis"), newMission(Stop::No)));
    EXPECT_EQ(folder.read("Missions/mission.mis"), "[MAIN]\r\n  MAP Berlin/load.ini\r\n  TIME 12.0\r\n");
    // Only the one name is left, so the replace removed whatever it wrote beside the file on the
    // way.
    EXPECT_EQ(folder.names("Missions"), Names{"mission.mis"});
}

TEST_F(ReplaceFile, CreatesAMissingFile) {
    ASSERT_TRUE(replaceFile(folder.text("Missions\\new.mis"), newMission(Stop::No)));
    EXPECT_EQ(folder.read("Missions/new.mis"), "[MAIN]\r\n  MAP Berlin/load.ini\r\n  TIME 12.0\r\n");
    EXPECT_EQ(folder.names("Missions"), (Names{"mission.mis", "new.mis"}));
}

// Each case rewrites the original file and removes New.mis afterwards, so every case starts from
// the same single file.
TEST_F(ReplaceFile, ReplacesTheFileThatThePathNamesWhateverItsLetterCase) {
    const std::string replaced = "[MAIN]\r\n  MAP Berlin/load.ini\r\n  TIME 12.0\r\n";
    struct Case {
        const char* written;
        const char* file;  // that holds the new content afterwards
        Names names;       // of Missions afterwards
    };
    const Case cases[] = {
        {"Missions\\MISSION.MIS", "mission.mis", {"mission.mis"}},
        {"MISSIONS\\mission.mis", "mission.mis", {"mission.mis"}},
        {"missions\\Mission.Mis", "mission.mis", {"mission.mis"}},
        {"missions\\New.mis", "New.mis", {"mission.mis", "New.mis"}},  // a new file is named as written
    };
    for (const auto& [written, file, names] : cases) {
        folder.write("Missions/mission.mis", old);
        ASSERT_TRUE(replaceFile(folder.text(written), newMission(Stop::No))) << written;
        EXPECT_EQ(folder.read(std::string("Missions/") + file), replaced) << written;
        EXPECT_EQ(folder.names("Missions"), names) << written;
        // fs::remove returns false without throwing when New.mis was not created, so the first
        // three cases pass through this line harmlessly.
        fs::remove(folder.path() / "Missions/New.mis");
    }
    // Of two names that differ only in case, the one written is replaced, and otherwise the first by bytes.
    folder.write("Missions/Mission.mis", old);
    // The exact name wins over the case-insensitive match: mission.mis is replaced and Mission.mis
    // keeps `old`.
    ASSERT_TRUE(replaceFile(folder.text("Missions\\mission.mis"), newMission(Stop::No)));
    // MISSION.mis matches neither name exactly, so the first by bytes is chosen: 'M' (0x4D) sorts
    // before 'm' (0x6D), so Mission.mis is replaced. This line also shows that a plain string view
    // works as the content.
    ASSERT_TRUE(replaceFile(folder.text("Missions\\MISSION.mis"), std::string_view("first")));
    EXPECT_EQ(folder.read("Missions/Mission.mis"), "first");
    EXPECT_EQ(folder.read("Missions/mission.mis"), replaced);
}

// The path reaches the link through another letter case. The link must stay a link, and the file
// it points to receives the content, with nothing extra left in that file's folder.
TEST_F(ReplaceFile, ALinkStaysAndTheFileItPointsToIsReplaced) {
    const fs::path elsewhere = folder.write("Elsewhere/real.mis", old);
    fs::create_symlink(elsewhere, folder.path() / "Missions/linked.mis");
    ASSERT_TRUE(replaceFile(folder.text("Missions\\LINKED.mis"), newMission(Stop::No)));
    EXPECT_TRUE(fs::is_symlink(folder.path() / "Missions/linked.mis"));
    EXPECT_EQ(folder.read("Elsewhere/real.mis"), "[MAIN]\r\n  MAP Berlin/load.ini\r\n  TIME 12.0\r\n");
    EXPECT_EQ(folder.names("Elsewhere"), Names{"real.mis"});
}

TEST_F(ReplaceFile, AWriterThatFailsHalfwayLeavesTheOldFileWhole) {
    EXPECT_FALSE(replaceFile(folder.text("Missions\\mission.mis"), newMission(Stop::Fail)));
    EXPECT_EQ(folder.read("Missions/mission.mis"), old);
    EXPECT_EQ(folder.names("Missions"), Names{"mission.mis"});
}

TEST_F(ReplaceFile, AWriterThatThrowsHalfwayLeavesTheOldFileWhole) {
    // The cast discards the result so that only the exception is under test.
    EXPECT_THROW((void)replaceFile(folder.text("Missions\\mission.mis"), newMission(Stop::Throw)),
                 std::runtime_error);
    EXPECT_EQ(folder.read("Missions/mission.mis"), old);
    EXPECT_EQ(folder.names("Missions"), Names{"mission.mis"});
}

// A content given in pieces goes into the temporary file as it comes: one that fails or throws after its
// first piece was written, or whose last check says no, leaves the old file whole and no temporary file.
TEST_F(ReplaceFile, AContentInPiecesIsWrittenWholeOrNotAtAll) {
    // Each put hands one piece to the temporary file and returns false to stop the writer. The
    // empty piece before the last one must be accepted, or the final successful replace would
    // fail.
    const auto pieces = [](Stop stop) -> ContentPieces {
        return [stop](const PieceSink& put) {
            if (!put("[MAIN]\r\n  MAP Berlin/load.ini\r\n")) return false;
            if (stop == Stop::Fail) return false;
            if (stop == Stop::Throw) throw std::runtime_error("interrupted");
            return put("") && put("  TIME 12.0\r\n");
        };
    };
    EXPECT_FALSE(replaceFileInPieces(folder.text("Missions\\mission.mis"), pieces(Stop::Fail)));
    EXPECT_THROW((void)replaceFileInPieces(folder.text("Missions\\mission.mis"), pieces(Stop::Throw)),
                 std::runtime_error);
    EXPECT_EQ(folder.read("Missions/mission.mis"), old);
    EXPECT_EQ(folder.names("Missions"), Names{"mission.mis"});

    // A last check that says no, asked once the whole content lies beside the file, abandons the replace.
    Names besideTheFile;
    // The third argument runs once the whole content has been written. Recording the folder's
    // names here shows two entries, the old file and the new content's file; returning false must
    // then remove that file and keep the old one.
    EXPECT_FALSE(replaceFileInPieces(folder.text("Missions\\mission.mis"), pieces(Stop::No), [&] {
        besideTheFile = folder.names("Missions");
        return false;
    }));
    EXPECT_EQ(besideTheFile.size(), 2u) << "the new content's file beside the old one";
    EXPECT_EQ(folder.read("Missions/mission.mis"), old);
    EXPECT_EQ(folder.names("Missions"), Names{"mission.mis"});

    // A check that says yes lets the replace complete, leaving only the one name with the new
    // content.
    ASSERT_TRUE(replaceFileInPieces(folder.text("Missions\\mission.mis"), pieces(Stop::No), [] { return true; }));
    EXPECT_EQ(folder.read("Missions/mission.mis"), "[MAIN]\r\n  MAP Berlin/load.ini\r\n  TIME 12.0\r\n");
    EXPECT_EQ(folder.names("Missions"), Names{"mission.mis"});
}

// When the target did not exist, a failed writer must leave neither the new name nor a temporary.
TEST_F(ReplaceFile, AFailedNewFileLeavesNothingBehind) {
    EXPECT_FALSE(replaceFile(folder.text("Missions\\new.mis"), newMission(Stop::Fail)));
    EXPECT_EQ(folder.names("Missions"), Names{"mission.mis"});
}

// The folder stays writable, so only the file's own read-only bits cause the refusal.
TEST_F(ReplaceFile, AReadOnlyFileIsNotReplaced) {
    const fs::path file = folder.path() / "Missions/mission.mis";
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_FALSE(replaceFile(folder.text("Missions\\mission.mis"), newMission(Stop::No)));
    EXPECT_EQ(folder.read("Missions/mission.mis"), old);
    EXPECT_EQ(folder.names("Missions"), Names{"mission.mis"});
}

// A path naming a folder, a path whose parent folder is missing and an empty path each fail. The
// missing folder is not created, and the existing folder is left standing.
TEST_F(ReplaceFile, AFolderOrAMissingFolderFails) {
    EXPECT_FALSE(replaceFile(folder.text("Missions"), newMission(Stop::No)));
    EXPECT_TRUE(fs::is_directory(folder.path() / "Missions"));
    EXPECT_FALSE(replaceFile(folder.text("Nowhere\\new.mis"), newMission(Stop::No)));
    EXPECT_FALSE(fs::exists(folder.path() / "Nowhere"));
    EXPECT_FALSE(replaceFile("", newMission(Stop::No)));
}

// Owner rw and others r, with group bits cleared, must come back exactly on the new file.
TEST_F(ReplaceFile, KeepsThePermissionsOfTheReplacedFile) {
    const fs::path file = folder.path() / "Missions/mission.mis";
    const auto perms = fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read;
    fs::permissions(file, perms);
    ASSERT_TRUE(replaceFile(folder.text("Missions\\mission.mis"), newMission(Stop::No)));
    EXPECT_EQ(fs::status(file).permissions(), perms);
}

// Only the stale temporaries of the name being written are swept: the one beside other.mis stays.
TEST_F(ReplaceFile, RemovesTheTemporaryFilesOfAWriteThatDied) {
    folder.write("Missions/mission.mis.sortiva-tmp-4711-0-12345", "[MAIN]\r\n  MAP Ber");
    folder.write("Missions/other.mis.sortiva-tmp-4711-1-12345", "half");  // beside another file
    ASSERT_TRUE(replaceFile(folder.text("Missions\\mission.mis"), newMission(Stop::No)));
    EXPECT_EQ(folder.names("Missions"), (Names{"mission.mis", "other.mis.sortiva-tmp-4711-1-12345"}));
}

// The first write sweeps the temporaries of mission.mis. The temporary made afterwards survives
// the second write while mission.mis exists under that exact name. Once that name is gone, a write
// finds MISSION.MIS and sweeps the stale temporary, which is why the last names hold only
// MISSION.MIS.
TEST_F(ReplaceFile, ALaterWriteLooksAtTheFolderAgainOnceTheNameAsWrittenIsGone) {
    const std::string replaced = "[MAIN]\r\n  MAP Berlin/load.ini\r\n  TIME 12.0\r\n";
    ASSERT_TRUE(replaceFile(folder.text("Missions\\mission.mis"), newMission(Stop::No)));
    // A temporary that appears after the sweep does not disturb the next write of the same name.
    folder.write("Missions/mission.mis.sortiva-tmp-4711-0-1", "[MAIN]\r\n  MAP Ber");
    folder.write("Missions/mission.mis", old);
    ASSERT_TRUE(replaceFile(folder.text("Missions\\mission.mis"), std::string_view(old + "  ")));
    EXPECT_EQ(folder.read("Missions/mission.mis"), old + "  ");
    EXPECT_EQ(folder.names("Missions"), (Names{"mission.mis", "mission.mis.sortiva-tmp-4711-0-1"}));
    // Once the name as written is gone, the file of another letter case is the target again, and the
    // folder's stale temporaries of the name are swept.
    fs::remove(folder.path() / "Missions/mission.mis");
    folder.write("Missions/MISSION.MIS", old);
    ASSERT_TRUE(replaceFile(folder.text("Missions\\mission.mis"), newMission(Stop::No)));
    EXPECT_EQ(folder.read("Missions/MISSION.MIS"), replaced);
    EXPECT_EQ(folder.names("Missions"), Names{"MISSION.MIS"});
}

// The same path string is used twice. After the folder is renamed and a new Missions made, the
// second write must go to the folder now at the path, not the one written into before.
TEST_F(ReplaceFile, AFolderPutInThePlaceOfOneWrittenBeforeIsTheOneWritten) {
    const std::string path = folder.text("Missions\\mission.mis");
    ASSERT_TRUE(replaceFile(path, std::string_view("first")));
    fs::rename(folder.path() / "Missions", folder.path() / "Moved");
    folder.write("Missions/mission.mis", old);
    ASSERT_TRUE(replaceFile(path, std::string_view("second")));
    EXPECT_EQ(folder.read("Missions/mission.mis"), "second");
    EXPECT_EQ(folder.read("Moved/mission.mis"), "first");
    EXPECT_EQ(folder.names("Moved"), Names{"mission.mis"});
}

// A folder held open since the last write is written into again only while its path leads to it: moved
// away, whatever is at the path now is what the write finds, and the moved folder is left as it was.
TEST_F(ReplaceFile, AFolderMovedAwaySinceTheLastWriteIsLeftAsItWas) {
    const std::string path = folder.text("Missions\\mission.mis");
    struct Case {
        const char* name;
        void (*layOut)(testing::TempFolder&);  // after the move
        bool written;
        Names names;  // of Missions afterwards
        const char* file;  // that holds "second" afterwards
    };
    const Case cases[] = {
        {"an empty folder", [](testing::TempFolder& f) { fs::create_directories(f.path() / "Missions"); }, true,
         Names{"mission.mis"}, "Missions/mission.mis"},
        {"the file in another letter case", [](testing::TempFolder& f) { f.write("Missions/MISSION.MIS", "x"); },
         true, Names{"MISSION.MIS"}, "Missions/MISSION.MIS"},
        {"the moved file read-only",
         [](testing::TempFolder& f) {
             // Making the moved file read-only checks that the second write goes to the new
             // folder's file, not the moved one.
             fs::permissions(f.path() / "Moved/mission.mis", fs::perms::owner_read);
             f.write("Missions/mission.mis", "x");
         },
         true, Names{"mission.mis"}, "Missions/mission.mis"},
        {"nothing", [](testing::TempFolder&) {}, false, Names{}, nullptr},
    };
    // Each round clears Moved, recreates Missions, writes "first", moves Missions to Moved, lays
    // out the case, then writes "second". In every case Moved must still hold only "first".
    for (const Case& c : cases) {
        fs::remove_all(folder.path() / "Moved");
        fs::create_directories(folder.path() / "Missions");
        ASSERT_TRUE(replaceFile(path, std::string_view("first"))) << c.name;
        fs::rename(folder.path() / "Missions", folder.path() / "Moved");
        c.layOut(folder);
        EXPECT_EQ(replaceFile(path, std::string_view("second")), c.written) << c.name;
        EXPECT_EQ(folder.read("Moved/mission.mis"), "first") << c.name;
        EXPECT_EQ(folder.names("Moved"), Names{"mission.mis"}) << c.name;
        if (c.file) {
            EXPECT_EQ(folder.read(c.file), "second") << c.name;
        }
        // With nothing at the path the write fails and Missions does not exist, so its names are
        // checked only when the write succeeded.
        if (c.written) {
            EXPECT_EQ(folder.names("Missions"), c.names) << c.name;
        }
        // Gives the moved file back full owner permissions before the next round removes Moved.
        fs::permissions(folder.path() / "Moved/mission.mis", fs::perms::owner_all);
        fs::remove_all(folder.path() / "Missions");
    }
}

// The exclusive flock on the temporary stands for a live writer. The replace must still succeed,
// and must leave that temporary in place while the lock is held.
TEST_F(ReplaceFile, LeavesTheTemporaryFileOfAWriteAtWork) {
    // A writer at work holds the lock of its temporary file.
    const fs::path live = folder.write("Missions/mission.mis.sortiva-tmp-1-0-1", "[MAIN]");
    const int fd = ::open(live.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    EXPECT_TRUE(replaceFile(folder.text("Missions\\mission.mis"), newMission(Stop::No)));
    ::close(fd);
    EXPECT_EQ(folder.names("Missions"), (Names{"mission.mis", "mission.mis.sortiva-tmp-1-0-1"}));
}

TEST_F(ReplaceFile, ANewFileHasTheUsualPermissionsAndAReplacedOneKeepsItsOwnDespiteTheMask) {
    // With a mask of 027 a new file gets 0666 & ~0027 = 0640, that is owner rw and group r. The
    // replaced file keeps its 0624 (owner rw, group w, others r), though the mask would clear
    // those group-write and others-read bits.
    const mode_t mask = ::umask(027);
    const fs::path file = folder.path() / "Missions/mission.mis";
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_write |
                              fs::perms::others_read);
    const bool replaced = replaceFile(folder.text("Missions\\mission.mis"), newMission(Stop::No));
    const bool created = replaceFile(folder.text("Missions\\new.mis"), newMission(Stop::No));
    ::umask(mask);
    ASSERT_TRUE(replaced && created);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write |
                                                  fs::perms::group_write | fs::perms::others_read);
    EXPECT_EQ(fs::status(folder.path() / "Missions/new.mis").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// Contents of different lengths mean a torn file would match neither. Each writer runs 40 rounds;
// the reader loops until the atomic `running` reaches zero, counting every read that is not `old`,
// `first` or `second`.
TEST_F(ReplaceFile, WritersAtTheSameTimeNeverLeaveATornFile) {
    // Two writers replace the file again and again with contents of their own while a reader checks it.
    const std::string first(300000, 'a'), second(200000, 'b');
    const std::string path = folder.text("Missions\\mission.mis");
    std::atomic<int> running{2};
    std::atomic<int> failures{0};
    auto writer = [&](const std::string& content) {
        for (int round = 0; round < 40; ++round)
            if (!replaceFile(path, std::string_view(content))) ++failures;
        --running;
    };
    std::thread one(writer, std::cref(first)), two(writer, std::cref(second));
    int torn = 0, reads = 0;
    while (running > 0) {
        const std::string seen = folder.read("Missions/mission.mis");
        if (seen != old && seen != first && seen != second) ++torn;
        ++reads;
    }
    one.join();
    two.join();
    EXPECT_EQ(torn, 0) << "of " << reads << " reads";
    EXPECT_EQ(failures, 0);
    const std::string last = folder.read("Missions/mission.mis");
    EXPECT_TRUE(last == first || last == second);
    // After both writers finish, the last content is one of theirs whole, and no temporary from
    // either thread remains.
    EXPECT_EQ(folder.names("Missions"), Names{"mission.mis"});
}

}  // namespace
}  // namespace sortiva::core
