#pragma once

// The one owner of Context::IsPlayingTut. Each tutorial piece that blocks the back key (an
// overlay, the reward panel) holds it while it shows; the flag stays set while any piece holds
// it, so a hand-off from one piece to the next never leaves a frame in which the key works.
class TutorialHold final {
public:
    TutorialHold() = default;
    TutorialHold(const TutorialHold&) = delete;
    TutorialHold& operator=(const TutorialHold&) = delete;
    ~TutorialHold() { Release(); }

    // Holding twice counts once; releasing what is not held does nothing.
    void Hold();
    void Release();
    bool held() const { return held_; }

    // Pieces holding it in this world.
    static int Holders();

private:
    bool held_ = false;
};
