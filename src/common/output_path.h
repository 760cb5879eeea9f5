// A file the user names for the suite to write (`report --out`, `export --out`, `--transcript`):
// whether it may be written and how. Every command that writes where the user says goes through
// here, so that no typed path can replace a device, a folder or one of the data folder's own
// files.
#pragma once

#include <filesystem>
#include <ostream>
#include <string_view>

#include "common/data_dir.h"
#include "common/result.h"

namespace glucoplan {

enum class OutputWay {
  kStandardOutput,  // "-"
  kReplace,         // a regular file or nothing yet: replaced whole, atomically, its mode kept
  kWriteThrough,    // a character device or a FIFO: written to as it is, never replaced
};

struct OutputTarget {
  OutputWay way = OutputWay::kStandardOutput;
  // The file to replace, links followed (a link to a file keeps the link and changes the file),
  // or the device or FIFO to write to.
  std::filesystem::path path;
};

// Where the path the user named may be written, or why not: a folder; a block device, a socket
// or anything else that is neither a file, a character device nor a FIFO; a path that (links
// followed) is one of the data folder's own files: its registry, patient, prescription,
// instruction and stock files, the settings, the pending record, the temporary files of these,
// the names backup/ and printout/ themselves and anything under backup/. The message names
// the path and, for the data folder, the file. Other files in the data folder and under
// printout/ are the user's to name.
Expected<OutputTarget> CheckOutputPath(const DataDir& dir, std::string_view named);

// Writes bytes to a checked target; standard output is standard_output. A replaced file is
// synced unless durability says not to (a page that is made again when lost).
Status WriteOutput(const OutputTarget& target, std::string_view bytes, std::ostream& standard_output,
                   Durability durability = Durability::kSynced);

// For a target written as it goes (a transcript) rather than whole, truncated and written in
// place by a stream: a file not there yet is made, empty and 0600, for the stream to open (one
// there keeps its mode). Nothing for standard output, a device or a FIFO.
Status MakeStreamedOutputFile(const OutputTarget& target);

// Both: checks the named path and writes bytes there.
Status WriteOutputFile(const DataDir& dir, std::string_view named, std::string_view bytes,
                       std::ostream& standard_output, Durability durability = Durability::kSynced);

}  // namespace glucoplan
