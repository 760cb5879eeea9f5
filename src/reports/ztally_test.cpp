#include <gtest/gtest.h>

#include "reports/report_fixture.h"
#include "scripted_run.h"

namespace glucoplan::testing {
namespace {

TEST(ZTally, Explore) {
  FixtureDir fixture;
  AddReportPatient(fixture);
  const ProgramRun run = RunOneProgram(fixture, ProgramId::ZTALLY, "01/05/86\n01/12/86\ny\n2\n0\n", MenuHandOver(fixture, 1));
  for (auto& w : run.waits) std::cout << w.screen << "-----\n";
  ASSERT_EQ(run.printouts.size(), 1u);
  std::cout << run.printouts[0];
}

}  // namespace
}  // namespace glucoplan::testing
