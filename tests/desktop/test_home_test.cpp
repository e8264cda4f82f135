// The home folder the test programs run with: their own, not the account's nor the one they were started
// with, and Qt's settings, caches and data inside it; and the pictures the tests keep of windows there.
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <QDir>
#include <QImage>
#include <QStandardPaths>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <string>

#include "screenshots.h"

namespace {

// The value of `variable` in the environment the program was started with; empty where it had none.
std::string StartingEnvironment(const std::string& variable) {
    std::ifstream in("/proc/self/environ", std::ios::binary);
    for (std::string entry; std::getline(in, entry, '\0');)
        if (entry.starts_with(variable + "=")) return entry.substr(variable.size() + 1);
    return {};
}

TEST(TestHome, IsAFolderOfTheTestProgramsOwnThatHoldsQtsSettingsAndCaches) {
    const QString home = QDir::homePath();
    ASSERT_TRUE(std::filesystem::is_directory(home.toStdString()));
    const passwd* account = getpwuid(getuid());
    ASSERT_NE(account, nullptr);
    EXPECT_NE(std::filesystem::path(home.toStdString()), std::filesystem::path(account->pw_dir));
    EXPECT_NE(home.toStdString(), StartingEnvironment("HOME"));
    for (const QStandardPaths::StandardLocation location :
         {QStandardPaths::GenericConfigLocation, QStandardPaths::ConfigLocation,
          QStandardPaths::GenericCacheLocation, QStandardPaths::CacheLocation,
          QStandardPaths::GenericDataLocation, QStandardPaths::AppDataLocation, QStandardPaths::RuntimeLocation})
        EXPECT_TRUE(QStandardPaths::writableLocation(location).startsWith(home + "/"))
            << QStandardPaths::writableLocation(location).toStdString() << " lies outside " << home.toStdString();
}

// The pictures that tests keep of their windows go into the test program's own folder, never into the
// system's temporary folder, where two test programs running at once would write over each other's.
TEST(TestHome, HoldsThePicturesKeptOfWindows) {
    const QByteArray named = qgetenv("SORTIVA_SCREENSHOTS");
    qunsetenv("SORTIVA_SCREENSHOTS");
    QWidget window;
    window.setFixedSize(48, 32);
    const std::filesystem::path kept = desktop::testing::KeepScreenshot(window, "kept_window.png");
    if (!named.isEmpty()) qputenv("SORTIVA_SCREENSHOTS", named);
    const std::string home = QDir::homePath().toStdString() + "/";
    EXPECT_EQ(kept.string().substr(0, home.size()), home) << kept;
    EXPECT_EQ(QImage(QString::fromStdString(kept.string())).size(), window.size()) << kept;
}

}  // namespace
