// The recording platform that the window tests rely on.
#include <gtest/gtest.h>

#include "support/HeadlessApp.h"
#include "support/TempFolder.h"
#include "ui/Edit.h"
#include "ui/Errors.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace duvo {
namespace {

using test::HeadlessApp;

TEST(HeadlessPlatform, MessageBoxesAnswerFromTheQueueThenWithTheFirstButton) {
    HeadlessPlatform p;
    p.queueAnswer(MsgResult::No);
    EXPECT_EQ(p.messageBox("Pytanie", "Zapisać?", MsgButtons::YesNo, MsgIcon::Question), MsgResult::No);
    EXPECT_EQ(p.messageBox("Pytanie", "Zapisać?", MsgButtons::YesNoCancel, MsgIcon::Question),
              MsgResult::Yes);
    EXPECT_EQ(p.messageBox("", "x", MsgButtons::Ok, MsgIcon::None), MsgResult::Ok);
    p.errorBox("DUVO 2010", "Błąd.");
    ASSERT_EQ(p.messages().size(), 4u);
    EXPECT_EQ(p.messages()[1].icon, MsgIcon::Question);
    EXPECT_EQ(p.errors().size(), 1u);
}

TEST(HeadlessPlatform, RequestsToTheDesktopAreRecorded) {
    HeadlessPlatform p;
    test::TempFolder folder;
    p.showHelp("C:/Program Files/DUVO 2010/Help/DUVO2010.HLP", 3, 0);
    p.openUrl("http://www.example.com");
    p.openMail("mailto:biuro@example.com");
    EXPECT_TRUE(p.acquireInstanceLock(folder.path(), "CREATE_MUTEX_TEST"));
    p.setInstanceLockTaken(true);
    EXPECT_FALSE(p.acquireInstanceLock(folder.path(), "CREATE_MUTEX_TEST"));
    EXPECT_EQ(p.helpRequests().at(0).command, 3);
    EXPECT_EQ(p.urls(), (std::vector<std::string>{"http://www.example.com"}));
    EXPECT_EQ(p.mails(), (std::vector<std::string>{"mailto:biuro@example.com"}));
    EXPECT_EQ(p.locks().size(), 2u);
}

class Printing : public HeadlessApp {
protected:
    TForm* form = new TForm(&app, "Form36");
    TPanel* sheet = new TPanel(form, form, "Panel1");
    TLabel* client = new TLabel(form, sheet, "Label100");
    TEdit* hiddenButton = new TEdit(form, sheet, "Drukuj");

    void SetUp() override {
        sheet->SetBounds(-1, -7, 801, 1128);
        client->SetCaption("Klient");
        client->SetBounds(20, 30, 100, 16);
        hiddenButton->SetVisible(false);
    }
};

TEST_F(Printing, ThePrinterRecordsTheVisibleControlsOfThePaintedArea) {
    platform.setPageSize(4800, 6800);
    ASSERT_TRUE(platform.printerSetupDialog());
    platform.beginDoc("Arkusz");
    EXPECT_EQ(platform.pageWidth(), 4800);
    platform.printControl(*sheet, 1, 1, 1, 1);
    platform.endDoc();
    ASSERT_EQ(platform.documents().size(), 1u);
    EXPECT_EQ(platform.documents()[0].title, "Arkusz");
    const auto& area = platform.documents()[0].areas.at(0);
    EXPECT_EQ(area.control, "Panel1");
    EXPECT_EQ(area.x, 1);
    ASSERT_EQ(area.contents.size(), 1u) << "the hidden control is not painted";
    EXPECT_EQ(area.contents[0].name, "Label100");
    EXPECT_EQ(area.contents[0].text, "Klient");
    EXPECT_EQ(area.contents[0].left, 20);
    EXPECT_TRUE(platform.documents()[0].ended);
    EXPECT_THROW(platform.printControl(*sheet, 0, 0, 1, 1), HarnessError) << "no document is open";
}

TEST_F(Printing, APrinterFailureAbortsItsDocumentAndTheNextOneGoesThrough) {
    using Step = HeadlessPlatform::PrinterStep;
    for (Step step : {Step::Begin, Step::Paint, Step::End}) {
        platform.failPrinterAt(step);
        try {
            platform.beginDoc("Arkusz");
            platform.printControl(*sheet, 1, 1, 2.5, 3.0);
            platform.endDoc();
            ADD_FAILURE() << "no failure";
        } catch (const PrinterError&) {
            platform.abortDoc();
        }
        platform.beginDoc("Arkusz");
        platform.printControl(*sheet, 1, 1, 2.5, 3.0);
        platform.endDoc();
        const auto& done = platform.documents().back();
        EXPECT_TRUE(done.ended);
        EXPECT_EQ(done.areas.at(0).scaleX, 2.5);
        EXPECT_EQ(done.areas.at(0).scaleY, 3.0);
        if (step != Step::Begin) {
            const auto& failed = platform.documents()[platform.documents().size() - 2];
            EXPECT_TRUE(failed.aborted);
            EXPECT_FALSE(failed.ended);
        }
    }
    EXPECT_EQ(platform.documents().size(), 5u) << "a failed begin opens no document";
}

TEST_F(Printing, WrittenPicturesAreRecordedOrFail) {
    RgbImage image = platform.renderControl(*sheet);
    EXPECT_TRUE(platform.writePicture(image, "/tmp/a.jpg", PictureFormat::Jpeg, 30));
    platform.setPictureWritesFail(true);
    EXPECT_FALSE(platform.writePicture(image, "/tmp/b.bmp", PictureFormat::Bmp, 0));
    ASSERT_EQ(platform.pictures().size(), 1u);
    EXPECT_EQ(platform.pictures()[0].fileName, "/tmp/a.jpg");
    EXPECT_EQ(platform.pictures()[0].quality, 30);
    EXPECT_EQ(platform.pictures()[0].width, 801);
}

TEST_F(Printing, APictureHasTheControlsClientSizeAndColour) {
    sheet->SetColor(clWhite);
    RgbImage image = platform.renderControl(*sheet);
    EXPECT_EQ(image.width, 801);
    EXPECT_EQ(image.height, 1128);
    ASSERT_EQ(image.pixels.size(), 801u * 1128u * 3u);
    EXPECT_EQ(image.pixels[0], 0xFF);
    EXPECT_EQ(platform.renders().at(0).contents.size(), 1u);
}

}  // namespace
}  // namespace duvo
