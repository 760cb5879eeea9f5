/*
 * Keeps a patient's data in one file of fixed-length records: the header in record 1, the calendar
 * in record 2, then two records for each day. An open PatientFile reads and writes single records
 * in place, while a PatientFileImage holds the whole file in memory until WritePatientFile
 * replaces the file with it. Both find a day through DayRecordNumber, which needs the calendar, so
 * the calendar is read before any day. Record numbers count from 1, so record n starts at byte (n
 * - 1) * kRecordLength.
 */
#include "common/patient_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>

#include <fmt/format.h>

#include "common/file_calls.h"
#include "common/record_codec.h"

namespace glucoplan {

// Takes over the descriptor: from here on the object closes it.
PatientFile::PatientFile(int fd, int patient_number, std::filesystem::path path)
    : fd_(fd), patient_number_(patient_number), path_(std::move(path)) {}

PatientFile::PatientFile(PatientFile&& other) noexcept
    : fd_(other.fd_), patient_number_(other.patient_number_), path_(std::move(other.path_)) {
  // Leaves the source without a descriptor, so that its destructor does not close the one now held
  // here.
  other.fd_ = -1;
}

PatientFile& PatientFile::operator=(PatientFile&& other) noexcept {
  // Moving an object onto itself would otherwise close its descriptor and then lose it.
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    patient_number_ = other.patient_number_;
    path_ = std::move(other.path_);
    other.fd_ = -1;
  }
  return *this;
}

PatientFile::~PatientFile() {
  if (fd_ >= 0) ::close(fd_);
}

namespace {

// The problem of a file that is not a patient data file's length.
std::optional<FileProblem> WrongLength(const std::filesystem::path& path, std::size_t length) {
  // Only the exact length passes, so that every record from the header to the last day can be
  // found by its number.
  if (length < kPatientFileLength) {
    return DamagedFile(path, fmt::format("it is {} bytes, shorter than its {} records", length, kPatientFileRecords));
  }
  if (length > kPatientFileLength) {
    return DamagedFile(path, fmt::format("it is {} bytes, longer than its {} records", length, kPatientFileRecords));
  }
  return std::nullopt;
}

// A day's two records as they lie in the file, one after the other.
DayRecord DecodeDayAt(const unsigned char* bytes, FirstPartOnly first_part_only) {
  // Needs two whole records at bytes. Both are copied whatever first_part_only says; the choice is
  // left to the decoder.
  RecordBytes a, b;
  std::copy(bytes, bytes + kRecordLength, a.begin());
  std::copy(bytes + kRecordLength, bytes + 2 * kRecordLength, b.begin());
  return DecodeDayRecord(a, b, first_part_only == FirstPartOnly::kYes);
}

}  // namespace

Expected<PatientFile> OpenPatientFile(const DataDir& dir, int patient_number, FileAccess access) {
  const auto path = dir.Path(DataDir::PatientDataName(patient_number));
  if (patient_number < 1 || patient_number > kMaxPatients) {
    return FileProblem{fmt::format("There is no patient number {}.", patient_number)};
  }
  // Without O_CREAT, a missing file is reported and never made, also when opened for writing.
  const int fd = ::open(path.c_str(), (access == FileAccess::kReadOnly ? O_RDONLY : O_RDWR) | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return MissingFile(path);
    return FileProblem{fmt::format("The file {} could not be opened.", path.filename().string())};
  }
  struct stat info {};
  // Measured on the descriptor, not the path, so the length is that of the file actually opened,
  // even if the path is replaced meanwhile.
  if (::fstat(fd, &info) != 0) {
    ::close(fd);
    return FileProblem{fmt::format("The file {} could not be opened.", path.filename().string())};
  }
  if (auto problem = WrongLength(path, static_cast<std::size_t>(info.st_size))) {
    ::close(fd);
    return *problem;
  }
  return PatientFile(fd, patient_number, path);
}

// Blanks fill the full length first, so the setters only overwrite bytes and the size stays fixed.
// Each day is then written as an encoded blank day.
PatientFileImage::PatientFileImage(const PatientHeader& header, const CalendarRecord& calendar)
    : bytes_(kPatientFileLength, ' ') {
  const RecordBytes header_record = EncodePatientHeader(header);
  std::copy(header_record.begin(), header_record.end(), bytes_.begin());
  SetCalendar(calendar);
  for (int day = calendar.first_day_number; day < calendar.first_day_number + kDaysPerFile; ++day) {
    SetDay(day, calendar, DayRecord::Blank());
  }
}

Expected<PatientFileImage> PatientFileImage::Read(const DataDir& dir, int patient_number) {
  const auto path = dir.Path(DataDir::PatientDataName(patient_number));
  auto bytes = ReadWholeFile(path, kPatientFileLength);
  if (!bytes) return bytes.problem();
  // The setters index into these bytes without checking the size again, so a wrong length has to
  // stop here.
  if (auto problem = WrongLength(path, bytes->size())) return *problem;
  return PatientFileImage(std::move(*bytes));
}

// Only record 2 changes; the day records stay where they lie. A calendar with another first day
// therefore assigns the same records to other day numbers.
void PatientFileImage::SetCalendar(const CalendarRecord& calendar) {
  const RecordBytes record = EncodeCalendarRecord(calendar);
  std::copy(record.begin(), record.end(), bytes_.begin() + kRecordLength);
}

// A day outside the calendar's window is skipped without a report, unlike in
// PatientFile::WriteDayRecord, which returns a problem.
void PatientFileImage::SetDay(int day_number, const CalendarRecord& calendar, const DayRecord& day) {
  const int record_number = DayRecordNumber(day_number, calendar);
  if (record_number == 0) return;
  const DayRecordBytes encoded = EncodeDayRecord(day);
  const auto at = bytes_.begin() + static_cast<std::ptrdiff_t>(record_number - 1) * kRecordLength;
  std::copy(encoded.part_a.begin(), encoded.part_a.end(), at);
  std::copy(encoded.part_b.begin(), encoded.part_b.end(), at + kRecordLength);
}

// Moves the encoded bytes as they are, without decoding them, and leaves the source day in place.
// Nothing is copied when either day is outside the window.
void PatientFileImage::CopyDay(int from, int to, const CalendarRecord& calendar) {
  const int from_record = DayRecordNumber(from, calendar);
  const int to_record = DayRecordNumber(to, calendar);
  if (from_record == 0 || to_record == 0) return;
  const std::string day = bytes_.substr(static_cast<std::size_t>(from_record - 1) * kRecordLength, 2 * kRecordLength);
  bytes_.replace(static_cast<std::size_t>(to_record - 1) * kRecordLength, 2 * kRecordLength, day);
}

// The number given here alone picks the file, so the caller must pair the image with the patient
// it belongs to.
Status WritePatientFile(const DataDir& dir, int patient_number, const PatientFileImage& image) {
  return ReplaceFileAtomically(dir.Path(DataDir::PatientDataName(patient_number)), image.bytes());
}

// The write methods do not call this themselves; a caller that needs its records on disk calls it
// after the last write.
Status PatientFile::Sync() {
  if (!SyncToDisk(fd_)) return UnwritableFile(path_);
  return Status::Ok();
}

// Gives a text in every case, so one bad file does not stop a list. A file that exists but cannot
// be opened, or has the wrong length, counts as damaged.
std::string ListedPatientName(const DataDir& dir, int patient_number) {
  auto file = OpenPatientFile(dir, patient_number);
  if (!file) {
    return FileExists(dir.Path(DataDir::PatientDataName(patient_number))) ? "(patient file damaged)"
                                                                          : "(patient file missing)";
  }
  auto header = file->ReadPatientHeader(NameOnly::kYes);
  return header ? header->name : "(patient file damaged)";
}

int DayRecordNumber(int day_number, const CalendarRecord& calendar) {
  // With a window starting at day 91, day 91 is in records 3 and 4 and day 92 in 5 and 6. Day
  // numbers do not wrap here: in a window starting at day 274, day 5 gives a negative offset and
  // so 0, the mark for a day not held.
  const int offset = day_number - calendar.first_day_number;
  if (offset < 0 || offset >= kDaysPerFile) return 0;
  return offset * 2 + 3;
}

// All days are changed in memory and the file is replaced once at the end, so a problem with any
// day leaves the file untouched. If a day is listed twice, the later entry wins.
Status ReplaceDayRecords(const DataDir& dir, int patient_number, const CalendarRecord& calendar,
                         std::span<const NumberedDay> days) {
  const auto path = dir.Path(DataDir::PatientDataName(patient_number));
  auto bytes = ReadWholeFile(path);
  if (!bytes) return bytes.problem();
  for (const NumberedDay& numbered : days) {
    const int record_number = DayRecordNumber(numbered.day_number, calendar);
    if (record_number == 0) {
      return FileProblem{
          fmt::format("Day {} is not held in the file {}.", numbered.day_number, path.filename().string())};
    }
    const auto offset = static_cast<std::size_t>(record_number - 1) * kRecordLength;
    // The length is not compared with the full file length here, so each day must be shown to fit
    // before its bytes are overwritten.
    if (bytes->size() < offset + 2 * kRecordLength) {
      return DamagedFile(path, fmt::format("it ends before record {}", record_number + 1));
    }
    const DayRecordBytes encoded = EncodeDayRecord(numbered.day);
    std::copy(encoded.part_a.begin(), encoded.part_a.end(), bytes->begin() + static_cast<std::ptrdiff_t>(offset));
    std::copy(encoded.part_b.begin(), encoded.part_b.end(),
              bytes->begin() + static_cast<std::ptrdiff_t>(offset + kRecordLength));
  }
  return ReplaceFileAtomically(path, *bytes);  // the old file kept in backup/ first
}

Status PatientFile::ReadRecords(int first_record, int count, unsigned char* out) const {
  const std::size_t length = static_cast<std::size_t>(count) * kRecordLength;
  std::size_t done = 0;
  // pread may return fewer bytes than asked for, so done advances both the buffer and the file
  // offset until all records are in. It takes its own offset and leaves the descriptor's position
  // alone.
  while (done < length) {
    const ssize_t n = ::pread(fd_, out + done, length - done,
                              static_cast<off_t>(first_record - 1) * kRecordLength + static_cast<off_t>(done));
    // A signal arriving during the read is no failure; the same piece is asked for again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return FileProblem{fmt::format("The file {} could not be read.", path_.filename().string())};
    // End of file before the records are complete: the file has become shorter since its length
    // was checked on opening.
    if (n == 0) return DamagedFile(path_, fmt::format("it ends before record {}", first_record + count - 1));
    done += static_cast<std::size_t>(n);
  }
  return Status::Ok();
}

// Writes over the records in place, without a temporary file. The file must have been opened for
// writing; on a read-only descriptor the write fails and is reported as an unwritable file.
Status PatientFile::WriteRecords(int first_record, int count, const unsigned char* bytes) {
  const std::string_view records(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(count) * kRecordLength);
  if (!WriteAllBytesAt(fd_, records, static_cast<off_t>(first_record - 1) * kRecordLength))
    return UnwritableFile(path_);
  return Status::Ok();
}

Expected<PatientHeader> PatientFile::ReadPatientHeader(NameOnly name_only) const {
  RecordBytes record;
  if (Status status = ReadRecords(1, 1, record.data()); !status) return status.problem();
  return DecodePatientHeader(record, name_only == NameOnly::kYes);
}

Expected<CalendarRecord> PatientFile::ReadCalendarRecord() const {
  RecordBytes record;
  if (Status status = ReadRecords(2, 1, record.data()); !status) return status.problem();
  CalendarRecord calendar = DecodeCalendarRecord(record);
  // The window must start with a quarter of the year, so month 4 passes and month 5 is refused.
  // All day lookups build on this record, so a bad one is stopped before it can point them at
  // wrong records.
  const bool month_ok =
      calendar.first_month == 1 || calendar.first_month == 4 || calendar.first_month == 7 || calendar.first_month == 10;
  if (!month_ok || calendar.first_year < 0 || calendar.first_year > 99 || calendar.first_day_number < 1 ||
      calendar.first_day_number > 366) {
    return DamagedFile(path_, "its calendar record holds no valid window");
  }
  return calendar;
}

Expected<DayRecord> PatientFile::ReadDayRecord(int day_number, const CalendarRecord& calendar,
                                               FirstPartOnly first_part_only) const {
  const int record_number = DayRecordNumber(day_number, calendar);
  if (record_number == 0) {
    return FileProblem{fmt::format("Day {} is not held in the file {}.", day_number, path_.filename().string())};
  }
  unsigned char bytes[2 * kRecordLength];
  // Both records are read even when only the first part is wanted; first_part_only affects just
  // the decoding.
  if (Status status = ReadRecords(record_number, 2, bytes); !status) return status.problem();
  return DecodeDayAt(bytes, first_part_only);
}

Expected<std::vector<DayRecord>> PatientFile::ReadDayRecords(int first_day, int last_day,
                                                             const CalendarRecord& calendar) const {
  std::vector<DayRecord> days;
  // An empty range succeeds with no days, even when its ends lie outside the window.
  if (last_day < first_day) return days;
  const int first_record = DayRecordNumber(first_day, calendar);
  const int last_record = DayRecordNumber(last_day, calendar);
  // Days lie one after the other, so when both ends are held, all between them are too.
  if (first_record == 0 || last_record == 0) {
    // Names the first day that is not held: first_day itself, or, when the range starts inside the
    // window and runs out of it, the day just after the window.
    const int missing = first_record == 0 ? first_day : calendar.first_day_number + kDaysPerFile;  // as day by day
    return FileProblem{fmt::format("Day {} is not held in the file {}.", missing, path_.filename().string())};
  }
  const int count = last_day - first_day + 1;
  days.reserve(static_cast<std::size_t>(count));
  // A few weeks of records a read, into a buffer that is used again.
  constexpr int kDaysARead = 24;
  unsigned char bytes[kDaysARead * 2 * kRecordLength];
  for (int done = 0; done < count;) {
    // 60 days take three reads of 24, 24 and 12 days, starting 0, 48 and 96 records after
    // first_record, as each day is two records. A failed read drops the days already decoded.
    const int chunk = std::min(kDaysARead, count - done);
    if (Status status = ReadRecords(first_record + 2 * done, 2 * chunk, bytes); !status) return status.problem();
    for (int i = 0; i < chunk; ++i) {
      days.push_back(DecodeDayAt(bytes + static_cast<std::size_t>(i) * 2 * kRecordLength, FirstPartOnly::kNo));
    }
    done += chunk;
  }
  return days;
}

Status PatientFile::WritePatientHeader(const PatientHeader& header) {
  const RecordBytes record = EncodePatientHeader(header);
  return WriteRecords(1, 1, record.data());
}

// The window is not checked here, so the caller passes a valid one: ReadCalendarRecord reports any
// other as a damaged file. The day records are not moved to suit it.
Status PatientFile::WriteCalendarRecord(const CalendarRecord& calendar) {
  const RecordBytes record = EncodeCalendarRecord(calendar);
  return WriteRecords(2, 1, record.data());
}

Status PatientFile::WriteDayRecord(int day_number, const CalendarRecord& calendar, const DayRecord& day) {
  const int record_number = DayRecordNumber(day_number, calendar);
  if (record_number == 0) {
    return FileProblem{fmt::format("Day {} is not held in the file {}.", day_number, path_.filename().string())};
  }
  const DayRecordBytes encoded = EncodeDayRecord(day);
  // The two parts are joined so that the day goes out in a single WriteRecords call.
  unsigned char bytes[2 * kRecordLength];
  std::copy(encoded.part_a.begin(), encoded.part_a.end(), bytes);
  std::copy(encoded.part_b.begin(), encoded.part_b.end(), bytes + kRecordLength);
  return WriteRecords(record_number, 2, bytes);
}

}  // namespace glucoplan
