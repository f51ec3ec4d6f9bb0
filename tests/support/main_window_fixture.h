// The main window with scripted chance and dialogs and its own folder for
// "Score.dat" and saved games: the start of every widget test.
#pragma once

#include <gtest/gtest.h>

#include "app/tform1.h"
#include "support/scripted_ports.h"
#include "support/temp_folder.h"

namespace quarvelo::testing_support {

class MainWindowFixture : public ::testing::Test {
protected:
    TempFolder folder;
    ScriptedRandom random;
    ScriptedDialogs dialogs;
    ui::TForm1 form{{&random, &dialogs, folder.path()}};
};

}  // namespace quarvelo::testing_support
