// The patient data file PATDATn: record 1 the header, record 2 the calendar, then two records
// per day. Records are read and written whole, 85 bytes each, through an open file; a whole new
// file (a new patient, the monthly update) is built in memory and replaces the old atomically.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "common/data_dir.h"
#include "common/records.h"
#include "common/result.h"

namespace glucoplan {

enum class NameOnly { kNo, kYes };
enum class FileAccess { kReadWrite, kReadOnly };  // kReadOnly: every write fails
enum class FirstPartOnly { kNo, kYes };

// Records 1 and 2 and the two records of each of the 123 day slots: the size of every patient
// data file. A file of another size is damaged and is neither read nor written.
inline constexpr int kPatientFileRecords = 2 + 2 * kDaysPerFile;
inline constexpr std::size_t kPatientFileLength = static_cast<std::size_t>(kPatientFileRecords) * kRecordLength;

class PatientFile {
 public:
  PatientFile(PatientFile&& other) noexcept;
  PatientFile& operator=(PatientFile&& other) noexcept;
  PatientFile(const PatientFile&) = delete;
  PatientFile& operator=(const PatientFile&) = delete;
  ~PatientFile();

  int patient_number() const { return patient_number_; }

  // Each read fails with a problem naming the file when the record is not (wholly) there.
  Expected<PatientHeader> ReadPatientHeader(NameOnly name_only = NameOnly::kNo) const;
  Expected<CalendarRecord> ReadCalendarRecord() const;
  // Day number N of the window of calendar (records R and R+1, R = (N - first) x 2 + 3).
  Expected<DayRecord> ReadDayRecord(int day_number, const CalendarRecord& calendar,
                                    FirstPartOnly first_part_only = FirstPartOnly::kNo) const;
  // Days first_day to last_day of the window, in order (none when last_day < first_day): their
  // records lie one after another, so they are read at once.
  Expected<std::vector<DayRecord>> ReadDayRecords(int first_day, int last_day, const CalendarRecord& calendar) const;

  Status WritePatientHeader(const PatientHeader& header);
  Status WriteCalendarRecord(const CalendarRecord& calendar);
  Status WriteDayRecord(int day_number, const CalendarRecord& calendar, const DayRecord& day);
  // Makes the records written so far lasting (after a day save).
  Status Sync();

 private:
  friend Expected<PatientFile> OpenPatientFile(const DataDir&, int, FileAccess);
  PatientFile(int fd, int patient_number, std::filesystem::path path);
  Status ReadRecords(int first_record, int count, unsigned char* out) const;
  Status WriteRecords(int first_record, int count, const unsigned char* bytes);

  int fd_ = -1;
  int patient_number_ = 0;
  std::filesystem::path path_;
};

// Opens PATDATn; a missing file, or one not of kPatientFileLength bytes, is a problem.
Expected<PatientFile> OpenPatientFile(const DataDir& dir, int patient_number,
                                      FileAccess access = FileAccess::kReadWrite);

// The bytes of a whole patient data file, changed record by record in memory.
class PatientFileImage {
 public:
  // A new patient's file: the header, the calendar and 123 blank days.
  PatientFileImage(const PatientHeader& header, const CalendarRecord& calendar);
  // The bytes of a file read whole; a problem when they are not a patient data file's length.
  static Expected<PatientFileImage> Read(const DataDir& dir, int patient_number);

  void SetCalendar(const CalendarRecord& calendar);
  void SetDay(int day_number, const CalendarRecord& calendar, const DayRecord& day);
  // The two records of day from (in calendar's window) copied unchanged to day to.
  void CopyDay(int from, int to, const CalendarRecord& calendar);
  const std::string& bytes() const { return bytes_; }

 private:
  explicit PatientFileImage(std::string bytes) : bytes_(std::move(bytes)) {}
  std::string bytes_;
};

// Replaces PATDATn whole with the image (the old file is kept in backup/).
Status WritePatientFile(const DataDir& dir, int patient_number, const PatientFileImage& image);

// The 30-character name of patient n for a list of patients; when the file cannot be read, a
// short mark saying so instead, so that a list never stops at one damaged patient.
std::string ListedPatientName(const DataDir& dir, int patient_number);

struct NumberedDay {
  int day_number = 0;
  DayRecord day;
};
// Writes the days into PATDATn (records of other days, header and calendar unchanged) by one
// atomic replacement of the whole file, keeping the previous file as a backup. Fails, changing
// nothing, when the file cannot be read or written or does not hold one of the days.
Status ReplaceDayRecords(const DataDir& dir, int patient_number, const CalendarRecord& calendar,
                         std::span<const NumberedDay> days);

// Record number of part A of a day; 0 when the day number lies outside the 123 day slots.
int DayRecordNumber(int day_number, const CalendarRecord& calendar);

}  // namespace glucoplan
