#include "prescription/supplement_table_editor.h"

#include <string>

#include "common/regimen.h"
#include "prescription/plan_prompts.h"
#include "prescription/plan_screens.h"
#include "prescription/supplement_table_rules.h"

namespace glucoplan {

namespace {

constexpr int kPromptRow = 18;

std::string TableName(int s) { return std::string(kSupplementTableNames[static_cast<std::size_t>(s)]); }

class SupplementTableSession {
 public:
  SupplementTableSession(Console& screen, std::string_view patient_name, Prescription* p, GlucoseUnit unit)
      : screen_(screen), patient_name_(patient_name), p_(*p), unit_(unit) {}

  void Run() {
    Visit(1, 0);
    if (BedtimeSupplementNotRefused('N', p_)) Visit(2, 1);
    Visit(3, 1);
    if (BedtimeSupplementNotRefused('Y', p_)) Visit(4, 3);
  }

 private:
  // Table s, first asking whether it is the same as table `other` (0: no question).
  void Visit(int s, int other) {
    for (;;) {
      if (other != 0 && SameAs(s, other)) p_.supplement_tables[s] = p_.supplement_tables[other];
      if (EditTable(s)) return;
      // A low after a row ending at 999 was chosen: the table starts over, with its question.
    }
  }

  bool SameAs(int s, int other) {
    ShowPlanTitle(screen_, patient_name_);
    screen_.PrintLine("Are supplements for " + TableName(s) + " the same as for " + TableName(other));
    screen_.PrintLine("Enter Y or N, RETURN = N");
    return AskYesNo(screen_, PlanAnswerRow(screen_.Row()), YesNo::kReturnIsNo);
  }

  // The table screen until the table passes its checks (true) or has to start over (false).
  bool EditTable(int s) {
    SupplementTable& table = p_.supplement_tables[s];
    for (;;) {
      ShowTable(s);
      const int last = 3 * ListedSupplementRows(table);
      const int item = static_cast<int>(ReadPlanNumber(screen_, kPromptRow + 1, 0, last, NumberMode::kWhole));
      if (item == 0) {
        if (const auto fault = CheckSupplementTable(table, unit_)) {
          ShowCheckFailure(screen_, kPromptRow, *fault);
          continue;
        }
        return true;
      }
      const SupplementItemRule rule = SupplementItemRuleFor(table, item, unit_);
      if (rule.restart_table) {
        screen_.Bell();
        return false;
      }
      // Values from a damaged file (a low of 999 or more, units above 30) can leave an item
      // without any value it may take: asking would hold the physician there for good.
      if (rule.lower > rule.upper) {
        screen_.Bell();
        continue;
      }
      SetSupplementItem(&table, item, ReadItemValue(rule));
    }
  }

  void ShowTable(int s) {
    const SupplementTable& table = p_.supplement_tables[s];
    ShowPlanTitle(screen_, patient_name_);
    ShowLines(screen_, SupplementTableLines(table, s, unit_));
    screen_.BlankRow(kPromptRow, kAnswerRowEnd);
    screen_.Print(SupplementTablePrompt(table));
  }

  double ReadItemValue(const SupplementItemRule& rule) {
    screen_.BlankRow(kPromptRow, kAnswerRowEnd);
    screen_.Print(rule.prompt);
    for (;;) {
      const double value = ReadPlanAnswer(screen_, kPromptRow + 1,
                                          [&](std::string_view answer) { return CheckSupplementItem(rule, answer); });
      if (!(rule.refuse_998 && value == 998)) return value;
      screen_.Bell();
    }
  }

  Console& screen_;
  std::string_view patient_name_;
  Prescription& p_;
  GlucoseUnit unit_;
};

}  // namespace

void EditSupplementTables(Console& screen, std::string_view patient_name, Prescription* p, GlucoseUnit unit) {
  SupplementTableSession(screen, patient_name, p, unit).Run();
}

}  // namespace glucoplan
