#pragma once
// The application object: title, help file, the forms, the hint shown in the
// status bar, the error box, and the boundary of every event (a person's
// action or a timer tick) where failures are caught and modal loops end.

#include <exception>
#include <functional>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "ui/Component.h"
#include "ui/Events.h"
#include "ui/Form.h"
#include "ui/Platform.h"

namespace duvo {

class TApplication;

// The one application of the process; set while a TApplication exists.
extern TApplication* Application;

class TApplication : public TComponent {
public:
    explicit TApplication(Platform& platform);
    ~TApplication() override;

    Platform& GetPlatform() const { return platform_; }

    const std::string& Title() const { return title_; }
    void SetTitle(std::string title) { title_ = std::move(title); }
    const std::string& HelpFile() const { return helpFile_; }
    void SetHelpFile(std::string file) { helpFile_ = std::move(file); }

    // Creates a form: the global is set before the constructor runs and cleared
    // when the construction or OnCreate fails; the first form is the main form.
    template <class T>
    void CreateForm(T*& global);
    TForm* MainForm() const { return mainForm_; }

    // Shows the main form and runs the platform's message loop.
    void Run();
    void Terminate();
    bool Terminated() const { return terminated_; }

    // The error box: the message with a period appended, captioned with the
    // title. The boxes show their texts as valid UTF-8 without a NUL (an
    // invalid sequence or a NUL as "?"), since a message may quote a table's
    // text or a file name.
    void ShowException(const std::exception& e);
    // Help from the active form's own help file, else the application's.
    bool HelpCommand(int command, long data);
    MsgResult MessageBox(const std::string& text, const std::string& caption,
                         MsgButtons buttons = MsgButtons::Ok, MsgIcon icon = MsgIcon::None);

    // The long hint of the control under the mouse; OnHint runs when it changes.
    const std::string& Hint() const { return hint_; }
    void SetHint(std::string hint);
    TNotifyEvent OnHint;

    // The form a person works in: the last one shown or activated that is visible.
    TForm* ActiveForm() const;
    const std::vector<TForm*>& forms() const { return forms_; }
    // The forms in the order they were last shown, brought to the front or
    // activated, the latest last (hidden ones too).
    const std::vector<TForm*>& activationOrder() const { return activation_; }
    // The innermost modal form, or nullptr.
    TForm* modalForm() const { return modalStack_.empty() ? nullptr : modalStack_.back(); }
    // A modal showing takes input from the windows shown when it began; a
    // window shown after that (a modeless one that the modal window opens)
    // takes input beside it.
    bool disabledByModal(const TForm* form) const;
    // The window the program stands in on the desktop, which its other
    // windows are kept above: the first shown form in creation order but the
    // main form, else the main form. The main form here is the login window;
    // it stands for the program only until it shows the main window and hides.
    TForm* programWindow() const;
    // The form whose window a shown form's window is kept above: a modal
    // form's opener (the form active before it), for a window shown beside
    // modal ones the innermost modal form shown, else the program's window;
    // nullptr for the program's window itself and a modal form opened from
    // nowhere.
    TForm* ownerOf(const TForm& form) const;

    // Event boundary. An outermost action runs body, catches its failure into
    // the error box (HarnessError passes through) and then lets a modal loop
    // end or released forms go.
    void runEvent(const std::function<void()>& body);
    // A reaction the class library delivered through a window message: its
    // failure is shown at once and the caller goes on.
    void runPosted(const std::function<void()>& body);
    // A test script inside a modal loop: failures pass through to the test.
    void runScript(const std::function<void()>& body);

    // For the forms.
    void formCreated(TForm* form);
    void formDestroyed(TForm* form);
    void formActivated(TForm* form);
    // A form was shown or hidden: the form now active hears OnActivate if it changed.
    void updateActive();
    void controlGone(TControl* control);
    TModalResult runModalLoop(TForm& form);
    void release(TForm* form);

private:
    template <class T>
    void constructForm(T*& global);
    void afterEvent();

    Platform& platform_;
    std::string title_;
    std::string helpFile_;
    std::string hint_;
    TForm* mainForm_ = nullptr;
    bool terminated_ = false;
    std::vector<TForm*> forms_;
    std::vector<TForm*> activation_;
    TForm* lastActive_ = nullptr;
    std::vector<TForm*> modalStack_;
    // (modal form, a window it disabled) for every running modal showing.
    std::vector<std::pair<TForm*, TForm*>> modalDisabled_;
    std::vector<TForm*> released_;
    int eventDepth_ = 0;
};

// The long part of a hint: the text after the first "|", or the whole hint.
std::string GetLongHint(const std::string& hint);
// The short part: the text before the first "|", or the whole hint.
std::string GetShortHint(const std::string& hint);

// A plain modal message with an OK button, captioned with the application title.
void ShowMessage(const std::string& text);

// Creates a form outside the application's list of globals (a title page) and
// runs its OnCreate; it fails as CreateForm does.
template <class T>
T* NewForm(TComponent* owner) {
    T* form = new T(owner);
    try {
        form->afterConstruction();
    } catch (...) {
        delete form;
        throw;
    }
    return form;
}

template <class T>
void TApplication::CreateForm(T*& global) {
    constructForm(global);
    try {
        global->afterConstruction();
    } catch (...) {
        T* failed = global;
        global = nullptr;
        delete failed;
        throw;
    }
    if (!mainForm_) {
        mainForm_ = global;
    }
}

template <class T>
void TApplication::constructForm(T*& global) {
    // The global points at the form's storage before the constructor runs, so
    // that a constructor may already pass it on, as the class library allowed.
    void* storage = ::operator new(sizeof(T));
    global = static_cast<T*>(storage);
    try {
        ::new (storage) T(this);
    } catch (...) {
        global = nullptr;
        ::operator delete(storage);
        throw;
    }
}

}  // namespace duvo
