// The patient data file PATDATn: record 1 the header, record 2 the calendar, then two records
// per day. Records are read and written whole, 85 bytes each, through an open file.
#pragma once

#include <span>
#include <string>

#include "common/data_dir.h"
#include "common/records.h"
#include "common/result.h"

namespace glucoplan {

enum class NameOnly { kNo, kYes };
enum class FirstPartOnly { kNo, kYes };
enum class CreateFile { kNo, kYes };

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

  Status WritePatientHeader(const PatientHeader& header);
  Status WriteCalendarRecord(const CalendarRecord& calendar);
  Status WriteDayRecord(int day_number, const CalendarRecord& calendar, const DayRecord& day);

 private:
  friend Expected<PatientFile> OpenPatientFile(const DataDir&, int, CreateFile);
  PatientFile(int fd, int patient_number, std::filesystem::path path);
  Status ReadRecords(int first_record, int count, unsigned char* out) const;
  Status WriteRecords(int first_record, int count, const unsigned char* bytes);

  int fd_ = -1;
  int patient_number_ = 0;
  std::filesystem::path path_;
};

// Opens PATDATn; a missing file is a problem unless create is kYes (new patient set-up).
Expected<PatientFile> OpenPatientFile(const DataDir& dir, int patient_number, CreateFile create = CreateFile::kNo);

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
