// The last question of first-time setup, asked at the next start of the Main Menu: a new physician
// password, typed twice without echo. Return keeps the password the folder has (the default's
// with a warning that says how to change it later).
#pragma once

#include "console/suite.h"

namespace glucoplan {

void AskSetupPassword(Suite& suite);

}  // namespace glucoplan
