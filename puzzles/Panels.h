#pragma once
// The two puzzle panels that are not plain dial locks: the switch panel in
// the desk of room 1B (puzzles/Switches.def), and the powered lock panels of
// rooms 3A, 4A, 5A and 7B (puzzles/PoweredPanels.def) with the work-type
// selectors of the first three (puzzles/Selectors.def). Their state is the
// record's: the switch flags, the pieces held and inserted, and the six
// selector positions the three selectors share.

namespace nr {

class GameContext;

class Panels {
 public:
  explicit Panels(GameContext& game) : game_(game) {}

  // Switch `k` (1 ... 9) turned on or off; 0.1 s later the pattern test.
  void ToggleSwitch(int k, bool on);
  // Exactly the pattern's switches on.
  bool SwitchesAtPattern() const;
  // The desk unlocks (the re-check without its test is the direct solve).
  void SolveSwitchPanel();

  // The panel of dial lock `lock` (4, 5, 6, 13): its cut-in opens dark, or
  // with the dials once the piece is in.
  void OpenPanel(int lock);
  // The slot: refused without the piece, the piece inserted, or the dials.
  void UseSlot(int lock);
  // A second after the piece went in: power, then the piece leaves the slot.
  void PowerUp(int lock);
  void PowerUpDone(int lock);
  // The room 7B character walks to the lock, once it may.
  void CallToHarbourGate();

  // The selector of lock `lock` (4, 5, 6) pressed while showing picture
  // `from` (0: the starting picture, 1 ... 6: A ... F).
  void MoveSelector(int lock, int from);

 private:
  GameContext& game_;
  // Unsaved: the piece of lock [lock] sits in its slot until the panel has
  // powered up, and the room 7B character is on her way to the gate. While
  // either lasts, a second tap on the slot or the gate starts nothing more.
  bool powering_[14] = {};
  bool gateCalled_ = false;
};

}  // namespace nr
