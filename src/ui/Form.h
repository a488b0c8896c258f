#pragma once
// A window. Each window class derives from TForm, declares its controls as
// public members and builds them in its constructor; OnCreate runs after the
// constructor (see TApplication::CreateForm and NewForm).

#include <exception>
#include <string>
#include <utility>

#include "ui/Control.h"

namespace duvo {

class TMainMenu;

using TModalResult = int;
inline constexpr TModalResult mrNone = 0;
inline constexpr TModalResult mrOk = 1;
inline constexpr TModalResult mrCancel = 2;
inline constexpr TModalResult mrAbort = 3;
inline constexpr TModalResult mrRetry = 4;
inline constexpr TModalResult mrIgnore = 5;
inline constexpr TModalResult mrYes = 6;
inline constexpr TModalResult mrNo = 7;
inline constexpr TModalResult mrAll = 8;
inline constexpr TModalResult mrNoToAll = 9;
inline constexpr TModalResult mrYesToAll = 10;

enum class TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum class TPosition {
    poDesigned,
    poDefault,
    poDefaultPosOnly,
    poDefaultSizeOnly,
    poScreenCenter,
    poDesktopCenter,
    poMainFormCenter,
    poOwnerFormCenter
};
enum class TFormStyle { fsNormal, fsStayOnTop };
enum class TWindowState { wsNormal, wsMinimized, wsMaximized };

struct TBorderIcons {
    bool SystemMenu = true;
    bool Minimize = true;
    bool Maximize = true;
    bool Help = false;
    bool operator==(const TBorderIcons&) const = default;
};

struct TSizeConstraints {
    int MinWidth = 0;
    int MinHeight = 0;
    int MaxWidth = 0;  // 0: no limit
    int MaxHeight = 0;
    bool operator==(const TSizeConstraints&) const = default;
};

class TForm : public TWinControl {
public:
    explicit TForm(TComponent* owner, std::string name = {});
    ~TForm() override;

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);

    // The outer size is the client size plus the frame, which depends on the
    // border style and the menu.
    int ClientWidth() const override { return Width() - frameWidth(); }
    int ClientHeight() const override { return Height() - frameHeight(); }
    void SetClientWidth(int w) { SetClientSize(w, ClientHeight()); }
    void SetClientHeight(int h) { SetClientSize(ClientWidth(), h); }
    void SetClientSize(int w, int h);
    void SetBounds(int left, int top, int width, int height) override;
    int frameWidth() const;
    int frameHeight() const;

    const TSizeConstraints& Constraints() const { return constraints_; }
    void SetConstraints(const TSizeConstraints& c);
    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle s);
    const TBorderIcons& BorderIcons() const { return borderIcons_; }
    void SetBorderIcons(const TBorderIcons& icons);
    TPosition Position() const { return position_; }
    void SetPosition(TPosition p);
    TFormStyle FormStyle() const { return formStyle_; }
    void SetFormStyle(TFormStyle s);
    TWindowState WindowState() const { return windowState_; }
    void SetWindowState(TWindowState s);
    // Sizes the client area to the visible controls each time the form is shown.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool on);
    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool on) { keyPreview_ = on; }
    const std::string& HelpFile() const { return helpFile_; }
    void SetHelpFile(std::string file) { helpFile_ = std::move(file); }
    TMainMenu* Menu() const { return menu_; }
    void SetMenu(TMainMenu* menu);

    // Scrolling of a form larger than its window: the vertical position stays
    // between 0 and the controls' extent below the client area.
    bool AutoScroll() const { return autoScroll_; }
    void SetAutoScroll(bool on);
    int VertScrollPosition() const { return vertScroll_; }
    void SetVertScrollPosition(int position);
    int VertScrollRange() const;

    TWinControl* ActiveControl() const { return activeControl_; }
    // Raises when the form is shown and the control cannot take the focus.
    void SetActiveControl(TWinControl* control);

    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult r) { modalResult_ = r; }
    bool modal() const { return modal_; }
    bool Active() const;

    // Modeless: shown and brought to the front.
    void Show() override;
    void SetVisible(bool visible) override;
    // Runs a modal loop through the platform; raises when the form is visible already.
    TModalResult ShowModal();
    // OnClose decides: hide (the default), free, or stay. Closing the main form
    // ends the application.
    void Close();
    // Repaints at once; nothing to do without a display but tell the view.
    void Update();
    // Deletes the form once the current event is done.
    void Release();

    TNotifyEvent OnCreate;
    TNotifyEvent OnDestroy;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TNotifyEvent OnActivate;
    TCloseEvent OnClose;
    TMouseWheelUpDownEvent OnMouseWheelDown;
    TMouseWheelUpDownEvent OnMouseWheelUp;

    // User actions.
    void closeByUser();
    void activateByUser();
    // Positive steps turn the wheel towards the person (down).
    void wheelByUser(int steps, TShiftState shift = {});

    // For the application: OnCreate after construction, and the end of a modal loop.
    void afterConstruction();
    bool modalEnded() const { return modalEnded_; }
    void beginModal();
    // The modal result is set: OnClose decides whether the loop ends. A failure
    // of OnClose ends the loop and leaves ShowModal with it.
    void closeModal();
    void endModal();
    // The loop failed before the form closed: leave the modal state quietly.
    void abandonModal();
    void controlGone(TControl* control);
    void activated();

private:
    void sizeToContent();

    std::string caption_;
    TSizeConstraints constraints_;
    TFormBorderStyle borderStyle_ = TFormBorderStyle::bsSizeable;
    TBorderIcons borderIcons_;
    TPosition position_ = TPosition::poDesigned;
    TFormStyle formStyle_ = TFormStyle::fsNormal;
    TWindowState windowState_ = TWindowState::wsNormal;
    bool autoSize_ = false;
    bool keyPreview_ = false;
    std::string helpFile_;
    TMainMenu* menu_ = nullptr;
    bool autoScroll_ = true;
    int vertScroll_ = 0;
    TWinControl* activeControl_ = nullptr;
    TModalResult modalResult_ = mrNone;
    bool modal_ = false;
    bool modalEnded_ = false;
    std::exception_ptr modalFailure_;
};

}  // namespace duvo
