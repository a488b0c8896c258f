#include "order/Formularz.h"

#include <filesystem>
#include <system_error>

#include "order/Formularz1.h"
#include "order/PictureFile.h"
#include "ui/Application.h"

namespace duvo {

namespace {

constexpr int kJpegQuality = 30;
constexpr int kScrollStep = 10;

bool replaceAllowed(const std::string& fileName) {
    std::error_code ec;
    if (!std::filesystem::exists(fileName, ec)) {
        return true;
    }
    return Application->MessageBox(fileName + " już istnieje.\nCzy chcesz go zastąpić?", Application->Title(),
                                   MsgButtons::YesNo, MsgIcon::Warning) == MsgResult::Yes;
}

}  // namespace

void TForm37::LMDSpeedButton1Click(TObject*) {
    // The dialog starts in the pictures folder, made here when it went missing.
    std::error_code ec;
    std::filesystem::create_directories(SaveDialog1->InitialDir(), ec);
    if (!SaveDialog1->Execute()) {
        return;
    }
    PictureTarget target = pictureTarget(SaveDialog1->FileName(), SaveDialog1->FilterIndex());
    // The dialog asked about the name it gave; a name completed here is asked about here.
    if (target.fileName != SaveDialog1->FileName() && !replaceAllowed(target.fileName)) {
        return;
    }
    Platform& platform = Application->GetPlatform();
    if (!platform.writePicture(platform.renderControl(*Panel1), target.fileName, target.format,
                               kJpegQuality)) {
        Application->MessageBox("Nie można zapisać formularza do pliku\n" + target.fileName,
                                Application->Title(), MsgButtons::Ok, MsgIcon::Stop);
        return;
    }
    SaveDialog1->SetDefaultExt(pictureExtension(target.format));
}

void TForm37::Button1Click(TObject*) {
    Form36->Drukuj->Click();
}

void TForm37::Zamknij1Click(TObject*) {
    Close();
}

void TForm37::FormActivate(TObject*) {
    SetVertScrollPosition(VertScrollPosition() - kScrollStep);
}

void TForm37::FormMouseWheelDown(TObject*, TShiftState, TPoint, bool&) {
    SetVertScrollPosition(VertScrollPosition() + kScrollStep);
}

void TForm37::FormMouseWheelUp(TObject*, TShiftState, TPoint, bool&) {
    SetVertScrollPosition(VertScrollPosition() - kScrollStep);
}

}  // namespace duvo
