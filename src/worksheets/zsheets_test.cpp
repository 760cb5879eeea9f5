#include <gtest/gtest.h>

#include "scripted_run.h"

namespace glucoplan::testing {
namespace {

TEST(ZSheets, Explore) {
  FixtureDir fixture;
  PatientSetup setup;
  setup.prescription = TypicalPrescription();
  setup.prescription.regimen = 6;
  fixture.AddPatient(1, setup);
  const ProgramRun run = RunOneProgram(fixture, ProgramId::ZSHEETS, "y\n1\nx", MenuHandOver(fixture, 1));
  for (auto& w : run.waits) std::cout << w.screen << "-----\n";
  ASSERT_EQ(run.printouts.size(), 1u);
  std::cout << run.printouts[0];
}

}  // namespace
}  // namespace glucoplan::testing
