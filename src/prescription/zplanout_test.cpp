#include <gtest/gtest.h>

#include "scripted_run.h"

namespace glucoplan::testing {
namespace {

TEST(ZPlanOut, Explore) {
  FixtureDir fixture;
  PatientSetup setup;
  setup.header.doctor_name = PadRight("Dr. Example", 30);
  setup.prescription = TypicalPrescription();
  fixture.AddPatient(1, setup);
  fixture.registry().mode = 2;
  fixture.SaveRegistry();
  const ProgramRun run = RunOneProgram(fixture, ProgramId::ZPLANOUT, "2\n", MenuHandOver(fixture, 1));
  for (auto& w : run.waits) std::cout << w.screen << "-----\n";
  ASSERT_EQ(run.printouts.size(), 1u);
  std::cout << run.printouts[0];
}

}  // namespace
}  // namespace glucoplan::testing
