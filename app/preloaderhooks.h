// What the resource preloader (app/gamepreloader.h) asks of the rest of the application: the
// statistics report, the system alert, the reminder texts by number, the download folder put
// first in the search paths, the retry prompt and a sound file played. The application shell
// installs its object (installApplicationHooks); until then each operation logs that it is
// not wired and does nothing, and a reminder is its number's text. Callable from any thread
// (the statistics report comes from the downloads' threads).
#pragma once

#include <string>

#include "engine/base/hookslot.h"

class PreloaderHooks : public HookSlot<PreloaderHooks> {
public:
    virtual ~PreloaderHooks() = default;

    // A statistics report.
    virtual void report(int code, const std::string& text);
    virtual void showSystemAlert(const std::string& text);
    virtual std::string reminder(int number);
    // Puts the download folder first in the engine's search paths.
    virtual void putDownloadFolderFirst();
    // After RetryBackoff::kPromptAfter failed transfers in a row; the worker keeps trying.
    virtual void showRetryPrompt();
    // Plays a sound file.
    virtual void playEffect(const std::string& file);
};
