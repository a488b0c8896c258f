#pragma once
// The whole program started headless in a fresh install folder, as a person
// starts it: start-up, then the message loop that shows the login window.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "shell/Haslo.h"
#include "shell/StartApplication.h"
#include "shell/WindowCreation.h"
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

    std::vector<std::string> messageTexts() const {
        std::vector<std::string> out;
        for (const auto& m : platform.messages()) {
            out.push_back(m.text);
        }
        return out;
    }
};

}  // namespace duvo::test
