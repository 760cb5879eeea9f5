// The console of tests and scripted runs: an 80 x 25 cell grid, keys from a script, and a
// transcript of the screen at each input wait (a graphics screen as the terminal shows it).
// Running out of keys ends the run. The screen's text is made only for what reads it: the
// transcript, kept snapshots, a test's own call.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "console/console.h"

namespace glucoplan {

class VirtualConsole : public Console {
 public:
  struct Snapshot {
    bool line = false;      // a line wait (else a key wait)
    bool graphics = false;  // the graphics screen was shown
    int bells = 0;          // bells since the previous wait
    std::string screen;     // ScreenText() at the wait
    std::string box;        // ScreenBox() at the wait
  };

  explicit VirtualConsole(std::vector<Key> script = {});

  // Every wait is also written to out in the transcript format.
  void SetTranscript(std::ostream* out) { transcript_ = out; }
  // Keeps a Snapshot of every wait from now on (tests); off by default.
  void KeepSnapshots(bool keep) { keep_snapshots_ = keep; }
  void AddKeys(const std::vector<Key>& keys);

  void Bell() override;
  void Tone(int frequency_hz, int ticks) override;

  // The 25 rows of the screen shown, without trailing blanks, one per line.
  std::string ScreenText() const;
  // The 25 rows padded to 80 columns with "|" at the right edge, "<" after the edge of the
  // cursor's row and a last line with "^" under the cursor's column: ready to paste as an
  // expectation that pins trailing blanks and where the answer goes.
  std::string ScreenBox() const;
  std::string RowText(int row) const;

  int total_bells() const { return total_bells_; }
  int tones() const { return tones_; }
  std::size_t KeysLeft() const { return script_.size() - next_; }
  const std::vector<Snapshot>& snapshots() const { return snapshots_; }

 protected:
  void BeginWait(WaitKind kind) override;
  Key NextRawKey() override;

 private:
  std::vector<Key> script_;
  std::size_t next_ = 0;
  std::ostream* transcript_ = nullptr;
  bool keep_snapshots_ = false;
  std::vector<Snapshot> snapshots_;
  int bells_since_wait_ = 0;
  int total_bells_ = 0;
  int tones_ = 0;
};

}  // namespace glucoplan
