#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>
#include <memory>

namespace {

// The offscreen platform warns of every window feature it lacks (raising, keyboard grabs); those
// warnings say nothing about the program.
void quietPlatformWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support"))) return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// One QApplication for the whole test binary, on the offscreen platform unless told otherwise.
class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "desktop_tests";
        static char* argv[] = {name, nullptr};
        previous_ = qInstallMessageHandler(quietPlatformWarnings);
        application_ = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override {
        application_.reset();
        qInstallMessageHandler(previous_);
    }

private:
    QtMessageHandler previous_ = nullptr;
    std::unique_ptr<QApplication> application_;
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace
