#pragma once
// The whole program started headless in a fresh install folder, as a person
// starts it: start-up (which installs the sample catalogues and tables), then
// the message loop that shows the login window. Any window can then be opened
// by its global's name, as the program's own menus and buttons would show it.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "shell/Haslo.h"
#include "shell/StartApplication.h"
#include "shell/WindowRegistry.h"
#include "support/TempFolder.h"
#include "ui/Application.h"
#include "ui/HeadlessPlatform.h"

namespace duvo::test {

class StartedProgram : public ::testing::Test {
protected:
    TempFolder temp;
    std::filesystem::path install = temp.path() / "DUVO 2010";
    HeadlessPlatform platform;
    std::unique_ptr<TApplication> app;

    // The windows go with the application; no global may point at them afterwards.
    void TearDown() override {
        app.reset();
        forgetWindows();
    }

    // Starts the program and enters its message loop.
    void start() {
        app = startApplication(platform, install);
        ASSERT_TRUE(app) << "start-up failed: "
                         << (platform.messages().empty() ? "" : platform.messages().back().text);
        app->Run();
    }

    // Chooses the account from the list, types the password and clicks "Wchodzę".
    void logIn(int account, const std::string& password) {
        Form3->Uzytkownik->pick(account);
        Form3->Haslo->typeText(password);
        Form3->BitBtn1->clickByUser();
    }

    // Starts the program and logs in as the administrator.
    void startAsAdmin() {
        start();
        logIn(0, "@mivako");
    }

    // The window a global names ("Form15"), as the registry created it.
    TForm& window(const char* global) {
        const WindowEntry* entry = findWindow(global);
        if (!entry || !entry->instance()) {
            throw std::invalid_argument(std::string("no window ") + global);
        }
        return *entry->instance();
    }

    // Shows the window modeless and gives it back.
    TForm& open(const char* global) {
        TForm& form = window(global);
        form.Show();
        return form;
    }
};

}  // namespace duvo::test
