#include "common/patient_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include <fmt/format.h>

#include "common/record_codec.h"

namespace glucoplan {

PatientFile::PatientFile(int fd, int patient_number, std::filesystem::path path)
    : fd_(fd), patient_number_(patient_number), path_(std::move(path)) {}

PatientFile::PatientFile(PatientFile&& other) noexcept
    : fd_(other.fd_), patient_number_(other.patient_number_), path_(std::move(other.path_)) {
  other.fd_ = -1;
}

PatientFile& PatientFile::operator=(PatientFile&& other) noexcept {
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

Expected<PatientFile> OpenPatientFile(const DataDir& dir, int patient_number, CreateFile create) {
  const auto path = dir.Path(DataDir::PatientDataName(patient_number));
  if (patient_number < 1 || patient_number > kMaxPatients) {
    return FileProblem{fmt::format("There is no patient number {}.", patient_number)};
  }
  const int flags = O_RDWR | O_CLOEXEC | (create == CreateFile::kYes ? O_CREAT : 0);
  const bool refused = create == CreateFile::kYes && FileCallFails(FileCall::kWrite);  // creating writes
  const int fd = refused ? -1 : ::open(path.c_str(), flags, 0644);
  if (fd < 0) {
    if (!refused && errno == ENOENT) return MissingFile(path);
    return FileProblem{fmt::format("The file {} could not be opened.", path.filename().string())};
  }
  return PatientFile(fd, patient_number, path);
}

std::string ListedPatientName(const DataDir& dir, int patient_number) {
  auto file = OpenPatientFile(dir, patient_number);
  if (!file) return "(patient file missing)";
  auto header = file->ReadPatientHeader(NameOnly::kYes);
  return header ? header->name : "(patient file damaged)";
}

int DayRecordNumber(int day_number, const CalendarRecord& calendar) {
  const int offset = day_number - calendar.first_day_number;
  if (offset < 0 || offset >= kDaysPerFile) return 0;
  return offset * 2 + 3;
}

Status ReplaceDayRecords(const DataDir& dir, int patient_number, const CalendarRecord& calendar,
                         std::span<const NumberedDay> days) {
  const auto path = dir.Path(DataDir::PatientDataName(patient_number));
  auto bytes = ReadWholeFile(path);
  if (!bytes) return bytes.problem();
  for (const NumberedDay& numbered : days) {
    const int record_number = DayRecordNumber(numbered.day_number, calendar);
    if (record_number == 0) {
      return FileProblem{fmt::format("Day {} is not held in the file {}.", numbered.day_number, path.filename().string())};
    }
    const auto offset = static_cast<std::size_t>(record_number - 1) * kRecordLength;
    if (bytes->size() < offset + 2 * kRecordLength) {
      return DamagedFile(path, fmt::format("it ends before record {}", record_number + 1));
    }
    const DayRecordBytes encoded = EncodeDayRecord(numbered.day);
    std::copy(encoded.part_a.begin(), encoded.part_a.end(), bytes->begin() + static_cast<std::ptrdiff_t>(offset));
    std::copy(encoded.part_b.begin(), encoded.part_b.end(),
              bytes->begin() + static_cast<std::ptrdiff_t>(offset + kRecordLength));
  }
  if (Status backup = KeepBackupCopy(path); !backup) return backup;
  return ReplaceFileAtomically(path, *bytes);
}

Status PatientFile::ReadRecords(int first_record, int count, unsigned char* out) const {
  const std::size_t length = static_cast<std::size_t>(count) * kRecordLength;
  std::size_t done = 0;
  while (done < length) {
    const ssize_t n = ::pread(fd_, out + done, length - done,
                              static_cast<off_t>(first_record - 1) * kRecordLength + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return FileProblem{fmt::format("The file {} could not be read.", path_.filename().string())};
    if (n == 0) return DamagedFile(path_, fmt::format("it ends before record {}", first_record + count - 1));
    done += static_cast<std::size_t>(n);
  }
  return Status::Ok();
}

Status PatientFile::WriteRecords(int first_record, int count, const unsigned char* bytes) {
  if (FileCallFails(FileCall::kWrite)) return UnwritableFile(path_);
  const std::size_t length = static_cast<std::size_t>(count) * kRecordLength;
  std::size_t done = 0;
  while (done < length) {
    const ssize_t n = ::pwrite(fd_, bytes + done, length - done,
                               static_cast<off_t>(first_record - 1) * kRecordLength + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return UnwritableFile(path_);
    done += static_cast<std::size_t>(n);
  }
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
  const bool month_ok = calendar.first_month == 1 || calendar.first_month == 4 || calendar.first_month == 7 ||
                        calendar.first_month == 10;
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
  if (Status status = ReadRecords(record_number, 2, bytes); !status) return status.problem();
  RecordBytes a, b;
  std::copy(bytes, bytes + kRecordLength, a.begin());
  std::copy(bytes + kRecordLength, bytes + 2 * kRecordLength, b.begin());
  return DecodeDayRecord(a, b, first_part_only == FirstPartOnly::kYes);
}

Status PatientFile::WritePatientHeader(const PatientHeader& header) {
  const RecordBytes record = EncodePatientHeader(header);
  return WriteRecords(1, 1, record.data());
}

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
  unsigned char bytes[2 * kRecordLength];
  std::copy(encoded.part_a.begin(), encoded.part_a.end(), bytes);
  std::copy(encoded.part_b.begin(), encoded.part_b.end(), bytes + kRecordLength);
  return WriteRecords(record_number, 2, bytes);
}

}  // namespace glucoplan
