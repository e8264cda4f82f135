// A second reference for the program's start-up: the bare window with the least that the main window
// shows at its first paint, made the plainest way Qt offers: the front page picture over the whole window
// and one caption in each font that the first paint draws (Tahoma registered from the same Tahoma-metric
// files as the program when the system has none). Like the program, it loads the system's font
// configuration and decodes the front page on threads of their own while the window is made. Built and
// quit as the bare window.
#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QStandardPaths>
#include <QWidget>
#include <future>
#include <thread>

#include "startup/quit_after_first_paint.h"

namespace {

struct CaptionFont {
    const char* family;
    double points;
};

// The main window's bold design fonts that its first paint draws: its captions' and, Arial 8.25, the
// text of its four shown choice lists.
constexpr CaptionFont kFirstPaintFonts[] = {{"Tahoma", 12},   {"Tahoma", 9.75}, {"Tahoma", 9},
                                            {"Tahoma", 8.25}, {"Arial", 14},    {"Arial", 12},
                                            {"Arial", 8.25}};

void provideTahoma() {
    if (QFontDatabase::hasFamily(QStringLiteral("Tahoma"))) return;
    for (const char* file : {"wine/fonts/tahoma.ttf", "wine/fonts/tahomabd.ttf"}) {
        const QString path = QStandardPaths::locate(QStandardPaths::GenericDataLocation, QLatin1String(file));
        if (!path.isEmpty()) QFontDatabase::addApplicationFont(path);
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    bench::QuitAfterFirstPaint quit(application);
    std::jthread fontConfiguration([] {
        for (const char* family : {"Tahoma", "Arial"})
            QFontDatabase::hasFamily(QLatin1String(family));
    });
    std::future<QImage> frontPage =
        std::async(std::launch::async, [] { return QImage(QStringLiteral("Pictures/FrontPage.png"), "PNG"); });
    QWidget window;
    window.resize(746, 526);  // the main window's 11190 by 7890 twips
    auto* picture = new QLabel(&window);
    picture->setGeometry(0, 0, 742, 522);
    fontConfiguration.join();
    provideTahoma();
    int top = 16;
    for (const CaptionFont& captionFont : kFirstPaintFonts) {
        QFont font(QLatin1String(captionFont.family));
        font.setPointSizeF(captionFont.points);
        font.setBold(true);
        auto* caption = new QLabel(QStringLiteral("Points de Passage Communs"), &window);
        caption->setFont(font);
        caption->move(16, top);
        caption->adjustSize();
        top += 32;
    }
    picture->setPixmap(QPixmap::fromImage(frontPage.get()));
    window.show();
    return application.exec();
}
