#pragma once
// Open and save dialogs. Execute asks the platform and, when the person
// confirms, keeps the chosen name and filter; a name without an extension
// gets the extension of the chosen filter when that filter names exactly one,
// and the default extension otherwise.

#include <string>
#include <utility>

#include "ui/Component.h"

namespace duvo {

class TOpenDialog : public TComponent {
public:
    TOpenDialog(TComponent* owner, std::string name);

    const std::string& Filter() const { return filter_; }
    void SetFilter(std::string filter) { filter_ = std::move(filter); }
    int FilterIndex() const { return filterIndex_; }
    void SetFilterIndex(int index) { filterIndex_ = index; }
    const std::string& DefaultExt() const { return defaultExt_; }
    void SetDefaultExt(std::string ext) { defaultExt_ = std::move(ext); }
    const std::string& InitialDir() const { return initialDir_; }
    void SetInitialDir(std::string dir) { initialDir_ = std::move(dir); }
    const std::string& FileName() const { return fileName_; }
    void SetFileName(std::string name) { fileName_ = std::move(name); }
    const std::string& Title() const { return title_; }
    void SetTitle(std::string title) { title_ = std::move(title); }

    // True when the person confirmed a file.
    bool Execute();

protected:
    virtual bool saving() const { return false; }
    virtual bool overwritePrompt() const { return false; }

private:
    std::string filter_;
    int filterIndex_ = 1;
    std::string defaultExt_;
    std::string initialDir_;
    std::string fileName_;
    std::string title_;
};

class TSaveDialog : public TOpenDialog {
public:
    TSaveDialog(TComponent* owner, std::string name) : TOpenDialog(owner, std::move(name)) {}

    // The dialog asks before a chosen file is replaced (off by default).
    bool OverwritePrompt() const { return overwritePrompt_; }
    void SetOverwritePrompt(bool on) { overwritePrompt_ = on; }

protected:
    bool saving() const override { return true; }
    bool overwritePrompt() const override { return overwritePrompt_; }

private:
    bool overwritePrompt_ = false;
};

// The one extension that entry `index` (from 1) of a filter
// "text|*.jpg|text|*.bmp;*.jpg" names ("jpg"), or "" when it names none or several.
std::string filterExtension(const std::string& filter, int index);

}  // namespace duvo
