/*
 * Builds the screen that lists the earlier patients' files and asks whether to move them; it only
 * formats what it is given and touches no file.
 */
#include "admin/setup_files.h"

#include <algorithm>

#include <fmt/format.h>

#include "common/text.h"

namespace glucoplan {

std::vector<std::string> SetupMoveLines(bool with_registry, const std::vector<EarlierPatient>& patients) {
  std::vector<std::string> lines = {"This folder holds the files of earlier patients:", ""};
  if (with_registry) lines.push_back(fmt::format("{:>4}  {:<30}  MASTER", "", "the registry of patients"));
  // The cap bounds the screen: 2 heading lines, the registry, 12 patients, the count line and 5
  // closing lines make 21 at most.
  const std::size_t listed = std::min(patients.size(), static_cast<std::size_t>(kEarlierPatientsListed));
  for (std::size_t i = 0; i < listed; ++i) {
    const EarlierPatient& patient = patients[i];
    std::string files;
    for (const std::string& file : patient.files) files += (files.empty() ? "" : " ") + file;
    lines.push_back(fmt::format("{:>4}  {:<30}  {}", patient.slot, TrimRight(patient.name), files));
  }
  if (patients.size() > listed) {
    // This cannot wrap below zero, as listed is smaller here; 13 patients give 12 rows and "1 more
    // patient".
    const std::size_t more = patients.size() - listed;
    lines.push_back(fmt::format("{:>4}  ... and the files of {} more patient{}", "", more, more == 1 ? "" : "s"));
  }
  lines.insert(lines.end(), {"", "Setup moves them, whole, into a new folder under backup/ before it writes",
                             "anything; copy them back into the data folder to undo it.", "",
                             "Move them and go on with setup ( Y or N )"});
  return lines;
}

}  // namespace glucoplan
