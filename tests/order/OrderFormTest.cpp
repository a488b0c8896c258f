// The order form as the engineer uses it: the typed lines, scrolling, closing,
// and saving the sheet as a picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "order/OrderSheetForms.h"
#include "ui/Keys.h"

namespace duvo {
namespace {

namespace fs = std::filesystem;

class OrderForm : public test::OrderSheetForms {
protected:
    fs::path pictures() const { return temp.path() / "DUVO 2010" / "Zamowienie"; }

    void SetUp() override {
        OrderSheetForms::SetUp();
        Form37->Show();
    }
    // Clicks the diskette with the dialog answered by a name and a filter entry.
    void save(const fs::path& name, int filter) {
        platform.queueFileAnswer(FileDialogAnswer{name.string(), filter});
        Form37->LMDSpeedButton1->clickByUser();
    }
};

TEST_F(OrderForm, TheWindowAndItsSheetAreLaidOutAsDesigned) {
    EXPECT_EQ(Form37->Caption(), "DUVO 2010- Formularz zamówienia");
    EXPECT_EQ(Form37->Width(), 814);
    EXPECT_EQ(Form37->Height(), 727);
    EXPECT_EQ(Form37->Panel1->BoundsRect(), (TRect{0, 32, 785, 1152}));
    EXPECT_EQ(Form37->Panel1->Color(), clWhite);
    EXPECT_EQ(Form37->LMDSpeedButton1->BoundsRect(), (TRect{8, 1, 38, 31}));
    EXPECT_EQ(Form37->Button1->BoundsRect(), (TRect{44, 1, 74, 31}));
    EXPECT_EQ(Form37->Plik1->Caption(), "Plik");
    EXPECT_EQ(Form37->Zamknij1->Caption(), "Zamknij");
    EXPECT_EQ(Form37->LMDEdit5->BoundsRect(), (TRect{312, 88, 637, 112}));
    EXPECT_EQ(Form37->LMDEdit4->BoundsRect(), (TRect{315, 1063, 761, 1087}));
    EXPECT_EQ(Form36->Caption(), "DUVO 2010-Formularz zamówienia");
    EXPECT_EQ(Form36->ClientWidth(), 801);
    EXPECT_EQ(Form36->ClientHeight(), 540);
    EXPECT_EQ(Form36->Panel1->BoundsRect(), (TRect{-1, -7, 800, 1121}));
    EXPECT_FALSE(Form36->Drukuj->Visible());
    EXPECT_EQ(Form36->Drukuj->Caption(), "Drukuj");
}

TEST_F(OrderForm, TheTypedLinesFollowEachOtherInTabOrder) {
    Form37->LMDEdit5->focusByUser();
    const TEdit* order[] = {Form37->LMDEdit6, Form37->LMDEdit1, Form37->LMDEdit2,
                            Form37->LMDEdit3, Form37->LMDEdit4, Form37->LMDEdit5};
    for (const TEdit* next : order) {
        Form37->pressKey(VK_TAB);
        EXPECT_EQ(Form37->ActiveControl(), next) << next->Name();
    }
    Form37->LMDEdit5->typeText("Ciepłownia");
    EXPECT_EQ(Form37->LMDEdit5->Text(), "Ciepłownia");
}

TEST_F(OrderForm, TheWheelAndEachActivationMoveTheSheetTenPixels) {
    int range = Form37->VertScrollRange();
    ASSERT_GT(range, 300) << "the sheet is taller than the window";
    Form37->wheelByUser(3);
    EXPECT_EQ(Form37->VertScrollPosition(), 30);
    Form37->wheelByUser(-1);
    EXPECT_EQ(Form37->VertScrollPosition(), 20);
    auto* other = new TForm(&app, "Form4");
    other->Show();
    Form37->activateByUser();
    EXPECT_EQ(Form37->VertScrollPosition(), 10);
    for (int i = 0; i < 2; ++i) {
        other->activateByUser();
        Form37->activateByUser();
    }
    EXPECT_EQ(Form37->VertScrollPosition(), 0) << "the top is as far as it goes";
    Form37->wheelByUser(200);
    EXPECT_EQ(Form37->VertScrollPosition(), range);
    Form36->SetVertScrollPosition(40);
    Form36->FormActivate(Form36);
    EXPECT_EQ(Form36->VertScrollPosition(), 0) << "the template goes back to the top";
}

TEST_F(OrderForm, ZamknijEndsTheModalShowing) {
    Form37->Hide();
    platform.onModal(Form37, [](TForm&) { Form37->Zamknij1->clickByUser(); });
    Form37->ShowModal();
    EXPECT_FALSE(Form37->Visible());
}

TEST_F(OrderForm, TheSaveDialogStartsInThePicturesFolderMadeWhenMissing) {
    ASSERT_FALSE(fs::exists(pictures()));
    save(pictures() / "zamowienie", 1);
    ASSERT_EQ(platform.fileRequests().size(), 1u);
    const FileDialogRequest& asked = platform.fileRequests()[0];
    EXPECT_TRUE(fs::is_directory(pictures()));
    EXPECT_EQ(fs::path(asked.initialDir), pictures());
    EXPECT_TRUE(asked.save);
    EXPECT_EQ(asked.filter, "JPEG (*.jpg)|*.jpg|Bitmaps (*.bmp)|*.bmp|Wszystkie pliki (*.bmp)|*.bmp;*.jpg");
    EXPECT_EQ(asked.filterIndex, 1);
    EXPECT_EQ(asked.defaultExt, "jpg");
    EXPECT_TRUE(asked.overwritePrompt);
    ASSERT_EQ(platform.pictures().size(), 1u);
    const auto& written = platform.pictures()[0];
    EXPECT_EQ(written.fileName, (pictures() / "zamowienie.jpg").string());
    EXPECT_EQ(written.format, PictureFormat::Jpeg);
    EXPECT_EQ(written.quality, 30);
    EXPECT_EQ(written.width, 785);
    EXPECT_EQ(written.height, 1120);
    ASSERT_EQ(platform.renders().size(), 1u);
    EXPECT_EQ(platform.renders()[0].control, "Panel1") << "the sheet without toolbar and menu";
    EXPECT_TRUE(platform.messages().empty());
}

struct Saved {
    const char* typed;
    int filter;
    const char* written;
    PictureFormat format;
    const char* nextDefault;
};

TEST_F(OrderForm, EveryPictureIsInTheFormatItsExtensionNames) {
    const Saved cases[] = {
        {"a", 2, "a.bmp", PictureFormat::Bmp, "bmp"},
        {"b", 3, "b.bmp", PictureFormat::Bmp, "bmp"},
        {"c", 1, "c.jpg", PictureFormat::Jpeg, "jpg"},
        {"d", 3, "d.jpg", PictureFormat::Jpeg, "jpg"},
        {"e.bmp", 3, "e.bmp", PictureFormat::Bmp, "bmp"},
        {"f.JPG", 3, "f.JPG", PictureFormat::Jpeg, "jpg"},
        {"g.png", 3, "g.png", PictureFormat::Jpeg, "jpg"},
        {"h.BMP", 2, "h.BMP", PictureFormat::Bmp, "bmp"},
        {"i.jpeg", 1, "i.jpeg", PictureFormat::Jpeg, "jpg"},
        {"j.bmp", 1, "j.bmp.jpg", PictureFormat::Jpeg, "jpg"},
        {"k.jpg", 2, "k.jpg.bmp", PictureFormat::Bmp, "bmp"},
    };
    for (const Saved& c : cases) {
        save(pictures() / c.typed, c.filter);
        ASSERT_FALSE(platform.pictures().empty());
        EXPECT_EQ(platform.pictures().back().fileName, (pictures() / c.written).string()) << c.typed;
        EXPECT_EQ(platform.pictures().back().format, c.format) << c.typed;
        EXPECT_EQ(Form37->SaveDialog1->DefaultExt(), c.nextDefault) << c.typed;
    }
    EXPECT_EQ(platform.pictures().size(), std::size(cases));
    EXPECT_EQ(platform.fileRequests().back().filterIndex, 1) << "the dialog offers the entry chosen last";
}

TEST_F(OrderForm, ANameCompletedAfterTheDialogIsReplacedOnlyWhenTheEngineerSaysSo) {
    fs::create_directories(pictures());
    std::ofstream(pictures() / "stary.bmp.jpg") << "earlier picture";
    platform.queueAnswer(MsgResult::No);
    save(pictures() / "stary.bmp", 1);
    EXPECT_TRUE(platform.pictures().empty());
    ASSERT_EQ(platform.messages().size(), 1u);
    EXPECT_EQ(platform.messages()[0].buttons, MsgButtons::YesNo);
    EXPECT_NE(platform.messages()[0].text.find("stary.bmp.jpg"), std::string::npos);
    platform.queueAnswer(MsgResult::Yes);
    save(pictures() / "stary.bmp", 1);
    ASSERT_EQ(platform.pictures().size(), 1u);
    save(pictures() / "nowy.bmp", 1);
    EXPECT_EQ(platform.messages().size(), 2u) << "no question for a file that is not there";
}

TEST_F(OrderForm, CancellingTheDialogSavesNothing) {
    platform.queueFileAnswer(std::nullopt);
    Form37->LMDSpeedButton1->clickByUser();
    EXPECT_TRUE(platform.pictures().empty());
    EXPECT_TRUE(platform.renders().empty());
    EXPECT_TRUE(platform.messages().empty());
}

TEST_F(OrderForm, AFailedSaveSaysSoAndTheNextOneWorks) {
    platform.setPictureWritesFail(true);
    save(pictures() / "arkusz", 2);
    ASSERT_EQ(platform.messages().size(), 1u);
    EXPECT_EQ(platform.messages()[0].icon, MsgIcon::Stop);
    EXPECT_EQ(platform.messages()[0].text,
              "Nie można zapisać formularza do pliku\n" + (pictures() / "arkusz.bmp").string());
    EXPECT_EQ(Form37->SaveDialog1->DefaultExt(), "jpg") << "nothing was saved as a bitmap";
    EXPECT_TRUE(platform.errors().empty());
    platform.setPictureWritesFail(false);
    save(pictures() / "arkusz", 2);
    EXPECT_EQ(platform.pictures().size(), 1u);
}

TEST_F(OrderForm, VeryLongLinesStayWholeInTheEditsAndLeaveTheSheetAsItIs) {
    std::string line(400, 'W');
    Form37->LMDEdit5->typeText(line);
    Form37->LMDEdit4->typeText(line);
    save(pictures() / "dlugi", 1);
    EXPECT_EQ(Form37->LMDEdit5->Text(), line);
    for (const auto& c : platform.renders().at(0).contents) {
        if (c.name == "LMDEdit5") {
            EXPECT_EQ(c.width, 325);
            EXPECT_EQ(c.text, line);
        }
        EXPECT_LE(c.left + c.width, 785 + 120) << c.name << " stays where it was designed";
    }
}

}  // namespace
}  // namespace duvo
