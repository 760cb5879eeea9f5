// The shared subroutine library in one include: dates, numbers and texts, the regimens, the
// registry, the patient data file and its loader, and the prescription and instruction files.
#pragma once

#include "common/data_dir.h"
#include "common/dates.h"
#include "common/numbers.h"
#include "common/open_patient.h"
#include "common/patient_file.h"
#include "common/prescription_file.h"
#include "common/records.h"
#include "common/regimen.h"
#include "common/registry_file.h"
#include "common/result.h"
#include "common/text.h"
