#include <gtest/gtest.h>

#include <iostream>

#include "scripted_run.h"

namespace glucoplan::testing {
namespace {

TEST(ZLogDayScratch, Dump) {
  FixtureDir fixture;
  PatientSetup setup;
  setup.name = "Ann Example";
  setup.prescription = TypicalPrescription();
  fixture.AddPatient(1, setup);
  const ProgramRun run = RunOneProgram(fixture, ProgramId::ZLOGDAY, "\n120\n260\n", MenuHandOver(fixture, 1));
  for (const auto& w : run.waits) std::cout << "--- bells=" << w.bells << "\n" << w.screen;
}

}  // namespace
}  // namespace glucoplan::testing
