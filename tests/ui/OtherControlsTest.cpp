// Dialogs, pictures, colour boxes, calendars, progress and status bars, memos.
#include <gtest/gtest.h>

#include "support/HeadlessApp.h"
#include "ui/ColorBox.h"
#include "ui/FileDialog.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/Memo.h"
#include "ui/MonthCalendar.h"
#include "ui/ProgressBar.h"

namespace duvo {
namespace {

using test::HeadlessApp;

class Controls : public HeadlessApp {
protected:
    TForm* form = new TForm(&app, "Form40");
    void SetUp() override {
        form->SetClientSize(800, 600);
        form->Show();
    }
};

TEST_F(Controls, FileDialogsAskThePlatformAndKeepTheAnswer) {
    auto* save = new TSaveDialog(form, "SaveDialog1");
    save->SetFilter("Plik tekstowy (*.txt)|*.txt");
    save->SetDefaultExt(".txt");
    save->SetInitialDir("c:\\ProgramFiles\\DUVO 2010\\Zamowienie");
    EXPECT_FALSE(save->Execute()) << "an empty queue cancels";
    platform.queueFileAnswer(FileDialogAnswer{"/tmp/dobor", 1});
    platform.queueFileAnswer(FileDialogAnswer{"/tmp/dobor.dat", 2});
    EXPECT_TRUE(save->Execute());
    EXPECT_EQ(save->FileName(), "/tmp/dobor.txt");
    EXPECT_TRUE(save->Execute());
    EXPECT_EQ(save->FileName(), "/tmp/dobor.dat");
    EXPECT_EQ(save->FilterIndex(), 2);
    ASSERT_EQ(platform.fileRequests().size(), 3u);
    EXPECT_TRUE(platform.fileRequests()[0].save);
    EXPECT_EQ(platform.fileRequests()[0].filter, "Plik tekstowy (*.txt)|*.txt");
    EXPECT_EQ(platform.fileRequests()[2].fileName, "/tmp/dobor.txt");
    auto* open = new TOpenDialog(form, "OpenDialog1");
    platform.queueFileAnswer(std::nullopt);
    EXPECT_FALSE(open->Execute());
    EXPECT_FALSE(platform.fileRequests().back().save);
}

TEST_F(Controls, ANameWithoutExtensionTakesTheChosenFiltersOne) {
    auto* save = new TSaveDialog(form, "SaveDialog1");
    save->SetFilter("JPEG (*.jpg)|*.jpg|Bitmaps (*.bmp)|*.bmp|Wszystkie pliki (*.bmp)|*.bmp;*.jpg");
    save->SetDefaultExt("jpg");
    struct Case {
        const char* typed;
        int filter;
        const char* kept;
    };
    const Case cases[] = {
        {"/tmp/zam", 1, "/tmp/zam.jpg"},           {"/tmp/zam", 2, "/tmp/zam.bmp"},
        {"/tmp/zam", 3, "/tmp/zam.jpg"},           {"/tmp/zam.bmp", 1, "/tmp/zam.bmp"},
        {"/tmp/v1.2/zam", 2, "/tmp/v1.2/zam.bmp"},
    };
    for (const Case& c : cases) {
        platform.queueFileAnswer(FileDialogAnswer{c.typed, c.filter});
        ASSERT_TRUE(save->Execute());
        EXPECT_EQ(save->FileName(), c.kept) << c.typed << " with filter " << c.filter;
    }
    EXPECT_FALSE(platform.fileRequests().back().overwritePrompt) << "replaces without asking by default";
    save->SetOverwritePrompt(true);
    platform.queueFileAnswer(std::nullopt);
    save->Execute();
    EXPECT_TRUE(platform.fileRequests().back().overwritePrompt);
    EXPECT_EQ(platform.fileRequests().back().filterIndex, 2) << "the last filter chosen is offered again";

    const char* filter =
        "JPEG (*.jpg)|*.jpg|Bitmaps (*.bmp)|*.bmp|Wszystkie pliki (*.bmp)|*.bmp;*.jpg|Any|*.*";
    EXPECT_EQ(filterExtension(filter, 1), "jpg");
    EXPECT_EQ(filterExtension(filter, 2), "bmp");
    EXPECT_EQ(filterExtension(filter, 3), "") << "two extensions";
    EXPECT_EQ(filterExtension(filter, 4), "") << "a wildcard";
    EXPECT_EQ(filterExtension(filter, 5), "") << "no such entry";
    EXPECT_EQ(filterExtension(filter, 0), "");
    EXPECT_EQ(filterExtension("Plik tekstowy (*.txt)| *.txt ", 1), "txt");
}

TEST_F(Controls, AColourBoxKeepsAnyColourFromCodeSilentlyAndReportsAPick) {
    auto* box = new TColorBox(form, form, "ColorBox5");
    int changes = 0;
    box->OnChange = [&](TObject*) { ++changes; };
    for (TColor c : {clMenuBar, clActiveBorder, TColor(0x123456), clRed}) {
        box->SetSelected(c);
        EXPECT_EQ(box->Selected(), c);
    }
    EXPECT_EQ(box->colors()[static_cast<std::size_t>(box->ItemIndex())].color, clRed);
    box->SetSelected(0x123456);
    EXPECT_EQ(box->ItemIndex(), -1);
    EXPECT_EQ(changes, 0);
    box->pick(box->ItemIndex() + 13);
    EXPECT_EQ(box->Selected(), clBlue);
    EXPECT_EQ(changes, 1);
}

TEST_F(Controls, ACalendarPagesItsViewAndKeepsItsDate) {
    platform.setToday({2010, 3, 15});
    auto* cal = new TMonthCalendar(form, form, "Calendar1");
    EXPECT_EQ(cal->Date(), (TDate{2010, 3, 15}));
    cal->SetDate({2007, 8, 22});
    cal->SetWeekNumbers(true);
    cal->pageMonths(5);
    EXPECT_EQ(cal->ViewYear(), 2008);
    EXPECT_EQ(cal->ViewMonth(), 1);
    cal->pageMonths(-13);
    EXPECT_EQ(cal->ViewYear(), 2006);
    EXPECT_EQ(cal->ViewMonth(), 12);
    EXPECT_EQ(cal->Date(), (TDate{2007, 8, 22}));
}

TEST_F(Controls, ProgressStaysInItsRange) {
    auto* bar = new TProgressBar(form, form, "ProgressBar1");
    for (auto [set, expected] : std::vector<std::pair<int, int>>{{50, 50}, {150, 100}, {-5, 0}}) {
        bar->SetPosition(set);
        EXPECT_EQ(bar->Position(), expected);
    }
    bar->StepIt();
    EXPECT_EQ(bar->Position(), 10);
}

TEST_F(Controls, PicturesAreReferencesForTheFront) {
    auto* logo = new TImage(form, form, "Image1");
    logo->LoadFromEmbedded("pictures/logo.bmp");
    logo->SetStretch(true);
    logo->SetProportional(true);
    EXPECT_EQ(logo->Picture(), TPicture::embedded("pictures/logo.bmp"));
    logo->LoadFromFile("/tmp/x.jpg");
    EXPECT_EQ(logo->Picture().source, TPicture::Source::File);
}

TEST_F(Controls, LabelsSizeThemselvesToTheirTextByThePlatformsMeasure) {
    auto* title = new TLabel(form, form, "Label2");
    title->SetFont({"Comic Sans MS", 45, {true, true, false, false}, clBlack});
    title->SetCaption("    Program doboru\r\nzaworów regulacyjnych\r\n      DUVO 2010");
    TextExtent e = platform.measureText(title->Caption(), title->Font());
    EXPECT_EQ(e.width, 21 * 30);
    EXPECT_EQ(e.height, 3 * 60);
    EXPECT_EQ(title->Width(), e.width);
    EXPECT_EQ(title->Height(), e.height);
    title->SetFont({"Comic Sans MS", 30, {true, true, false, false}, clBlack});
    EXPECT_EQ(title->Height(), 3 * 40) << "a new font sizes it again";
    form->SetFont({"Arial", 30, {}, clBlack});
    auto* follower = new TLabel(form, form, "Label3");
    follower->SetCaption("ab");
    form->SetFont({"Arial", 15, {}, clBlack});
    EXPECT_EQ(follower->Width(), 2 * 10) << "and so does the parent's new font";
    title->SetAutoSize(false);
    title->SetCaption("x");
    EXPECT_EQ(title->Width(), 21 * 20) << "without AutoSize the label keeps its size";
}

TEST_F(Controls, MemoLinesAndTyping) {
    auto* memo = new TMemo(form, form, "Memo1");
    int changes = 0;
    memo->OnChange = [&](TObject*) { ++changes; };
    memo->Lines().Add("Firma");
    memo->Lines().Add("ul. Polna 1");
    EXPECT_EQ(memo->Text(), "Firma\r\nul. Polna 1");
    memo->typeText("2");
    memo->typeKey(kCharEnter);
    memo->typeText("Kraków");
    EXPECT_EQ(memo->Lines().toVector(), (std::vector<std::string>{"Firma", "ul. Polna 12", "Kraków"}));
    EXPECT_EQ(changes, 2 + 8);
    memo->SetReadOnly(true);
    memo->typeText("x");
    EXPECT_EQ(memo->Lines().Count(), 3);
}

TEST_F(Controls, CheckListMarksMoveWithTheirItems) {
    auto* list = new TCheckListBox(form, form, "CheckListBox1");
    list->SetSorted(true);
    list->Items().Add("Wyłącznik krańcowy");
    list->Items().Add("Grzałka");
    list->SetChecked(1, true);
    int checks = 0;
    list->OnClickCheck = [&](TObject*) { ++checks; };
    list->Items().Add("Potencjometr");
    EXPECT_EQ(list->Items()[2], "Wyłącznik krańcowy");
    EXPECT_TRUE(list->Checked(2));
    EXPECT_FALSE(list->Checked(1));
    list->toggle(0);
    EXPECT_TRUE(list->Checked(0));
    EXPECT_EQ(checks, 1);
}

}  // namespace
}  // namespace duvo
