// One QApplication for every widget test, on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "app/application.h"
#include "app/language.h"

namespace {

class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        // Qt's file dialog keeps its column widths and folders in the user's
        // settings; each run starts without them and leaves the user's alone.
        settings_ = new QTemporaryDir;
        qputenv("XDG_CONFIG_HOME", settings_->path().toLocal8Bit());
        app_ = new QApplication(argc_, argv_);
        quarvelo::ui::SetUpApplication(*app_);
        // The tests expect German, whatever the language of the machine.
        quarvelo::ui::UseLanguage(QString::fromLatin1(quarvelo::ui::kSourceLanguage));
    }
    void TearDown() override
    {
        delete app_;
        app_ = nullptr;
        delete settings_;
        settings_ = nullptr;
    }

private:
    int argc_ = 1;
    char name_[10] = "app_tests";
    char* argv_[2] = {name_, nullptr};
    QApplication* app_ = nullptr;
    QTemporaryDir* settings_ = nullptr;
};

[[maybe_unused]] auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace
