#include <gtest/gtest.h>

#include "reports/report_fixture.h"
#include "scripted_run.h"

namespace glucoplan::testing {
namespace {

TEST(ZVersus, Explore) {
  FixtureDir fixture;
  AddReportPatient(fixture);
  const ProgramRun run = RunOneProgram(fixture, ProgramId::ZVERSUS, "01/07/86\n01/11/86\n0\n2\nx0\n", MenuHandOver(fixture, 1));
  for (auto& w : run.waits) std::cout << w.screen << "-----\n";
  ASSERT_EQ(run.printouts.size(), 1u);
  std::cout << run.printouts[0];
}

}  // namespace
}  // namespace glucoplan::testing
