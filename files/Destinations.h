// The Destination menu's logic: the destinations offered for the current model (the template images in
// the program's folder and the two built-in destinations), which one is ticked, and what applying one
// does to the data. A menu shows Entries() and forwards the user's choice to Choose().
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "model/State.h"
#include "platform/Prompter.h"
#include "platform/SettingsStore.h"

// The built-in destinations: no template, only the destination bits of image byte 0xA8.
inline const std::string kDestName1 = "KV510-usa";  // bit 5 set
inline const std::string kDestName2 = "KV490-usa";  // bit 5 clear
constexpr int kMaxDestinations = 10;

// The destinations of the template files for a model in the folder: every regular file whose name, letter
// case ignored, holds "KV" before the model's suffix and ".ini" at its end; each gives the text before the
// first "_" of its name. The names are taken in ascending order of file name (letter case ignored), at
// most kMaxDestinations.
std::vector<std::string> FindTemplateDestinations(const std::filesystem::path& folder, int model);

class DestinationMenu {
  public:
    // The main window's procedures that applying a destination runs; any may be left empty.
    struct Hooks {
        std::function<void()> initNewData;  // a new data set, the menu not rebuilt
        std::function<void()> refreshTree;
        std::function<void()> selectGeneralNode;  // the "General" page before the data are replaced
    };

    DestinationMenu(SettingsStore& store, Prompter& prompter, std::filesystem::path programFolder,
                    Hooks hooks = {});

    // Fills the entries for the model and applies its stored destination (default kDestName1) silently: the
    // built-in bits, or the template loaded and decoded; nothing is ticked when it is not offered or its
    // template fails. The stored setting is not written.
    void Build(RadioData& d, int model);

    // Applies entry index and, when it worked, ticks it, stores it for the model and refreshes the tree;
    // otherwise "IniFileRead Error!!" and the previous tick comes back.
    bool Select(RadioData& d, int model, int index);

    // The user's choice of entry index: asks first unless it is the ticked one (false when cancelled, and
    // then nothing changed), then new data and Select. True when it went ahead; the caller then clears its
    // data-changed flag and repaints.
    bool Choose(RadioData& d, int model, int index);

    // After a ".dat" file was opened: ticks the built-in destination that bit 5 of 0xA8 names, if offered.
    void TickForLoadedImage(const Image& image);

    const std::vector<std::string>& Entries() const { return entries_; }
    int TickedIndex() const { return ticked_; }  // -1: none
    bool DestFile1Found() const { return destFile1Found_; }
    bool DestFile2Found() const { return destFile2Found_; }

  private:
    bool Apply(RadioData& d, int model, const std::string& caption);
    void RefreshTree() const;

    SettingsStore& store_;
    Prompter& prompter_;
    std::filesystem::path folder_;
    Hooks hooks_;
    std::vector<std::string> entries_;
    int ticked_ = -1;
    bool destFile1Found_ = false;
    bool destFile2Found_ = false;
};
