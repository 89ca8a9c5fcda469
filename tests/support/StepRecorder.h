#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

/// Notes, in order, what the game does that a player or the store would notice: database writes, sounds,
/// money, timers, and what popups report and when they go. One at a time; it listens from construction to
/// destruction.
///
///     StepRecorder rec;
///     hands::tap(...);
///     EXPECT_EQ(rec.lines(StepRecorder::Popup), (Lines{"dismiss NicknamePopup", "popupCallback 0 0"}));
///
/// The lines read:
///     set money/uid/gd 300          update _nick {"Crumb":"..."}    remove hero/uid/7    transact path
///     music bgm_title.mp3           sound eff_popup_close.mp3       sound eff_fire.mp3 loop
///     money gd -300 spend           money gm +5                     timer FreeRecruit +3600000
///     popupCallback 1 0             dismiss ConfirmPopup            remove ConfirmPopup
///     draw 63350768                 draw 1804289383 unscripted
/// Paths lose their tree's name, and the player's id reads "uid". A timer shows how far ahead it falls due.
/// "dismiss" is when the popup's input goes off and its removal is queued; "remove" is when it leaves its
/// parent. Draws are noted only while GameRandom plays a script; "unscripted" ones came after its end.
class StepRecorder {
public:
    enum Kind { Write, Sound, Money, Timer, Popup, Draw };
    struct Entry {
        Kind kind;
        std::string line;
    };

    StepRecorder();
    ~StepRecorder();
    StepRecorder(const StepRecorder&) = delete;
    StepRecorder& operator=(const StepRecorder&) = delete;

    const std::vector<Entry>& entries() const { return noted; }
    std::vector<std::string> lines() const;
    std::vector<std::string> lines(std::initializer_list<Kind> kinds) const;
    std::vector<std::string> lines(Kind kind) const { return lines({kind}); }
    void clear() { noted.clear(); }
    /// The lines so far, which are then forgotten.
    std::vector<std::string> take() {
        std::vector<std::string> taken = lines();
        clear();
        return taken;
    }

    /// For the lines of a test.
    void note(Kind kind, std::string line) { noted.push_back({kind, std::move(line)}); }

private:
    struct Listeners;

    std::vector<Entry> noted;
    std::unique_ptr<Listeners> listeners;
};

using Lines = std::vector<std::string>;
