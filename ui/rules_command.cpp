// Pool/Rules...: the pool's rules in a dialog of every key, checked by the
// settings file's own reader and written into POOL.QVS, its other lines kept.
#include <cstdio>
#include <string>
#include <vector>

#include "core/file_names.h"
#include "core/message.h"
#include "core/messages.h"
#include "core/pool_settings.h"
#include "framework/pool_dialogs.h"
#include "ui/message_boxes.h"
#include "ui/my_window.h"
#include "ui/rules_texts.h"

namespace {

// The dialog's fields, in order, with the settings file's key of each.
struct TRuleField {
  const char* key;
  const char* label;
  const char* hint;
};
constexpr TRuleField kRuleFields[] = {
    {"points", kRulesPointsLabel, kRulesPointsHint},
    {"bonus", kRulesBonusLabel, kRulesBonusHint},
    {"tie-breaker", kRulesTieBreakerLabel, kRulesTieBreakerHint},
    {"fee", kRulesFeeLabel, kRulesFeeHint},
    {"payouts", kRulesPayoutsLabel, kRulesPayoutsHint},
    {"currency", kRulesCurrencyLabel, kRulesCurrencyHint},
};

std::vector<std::string> rule_values(const TPoolRules& rules) {
  return {points_value(rules),
          bonus_name(rules.bonus),
          tie_breaker_name(rules.tie_breaker),
          format_hundredths(rules.fee_cents),
          payouts_value(rules),
          rules.currency};
}

// A label as the message names it: without its mnemonic and colon.
std::string plain_label(const char* label) {
  std::string out;
  for (const char* p = label; *p; ++p)
    if (*p != '&') out += *p;
  if (!out.empty() && out.back() == ':') out.pop_back();
  return out;
}

// The rules the values give, read as the settings file's lines are: "" when
// every value is taken, else what keeps the first bad one out.
std::string rules_from_values(const std::vector<std::string>& values, TPoolRules& rules) {
  rules = TPoolRules{};
  for (std::size_t i = 0; i < std::size(kRuleFields) && i < values.size(); ++i) {
    const std::string problem = set_rule(rules, kRuleFields[i].key, trimmed_setting(values[i]));
    if (!problem.empty()) {
      char text[kMessageSize];
      std::snprintf(text, sizeof text, kMsgRulesField, plain_label(kRuleFields[i].label).c_str(),
                    problem.c_str());
      return text;
    }
  }
  return "";
}

TFieldForm rules_form() {
  TFieldForm form;
  form.caption = kCaptionRules;
  form.intro = kRulesIntro;
  for (const TRuleField& f : kRuleFields) {
    TFieldForm::TField field{f.label, {}, f.hint};
    if (std::string(f.key) == "bonus")
      for (TBonus b : {TBonus::None, TBonus::Seed, TBonus::SeedDiff, TBonus::RelaxedSeedDiff,
                       TBonus::SeedTimes, TBonus::UpsetTimes})
        field.choices.push_back(bonus_name(b));
    if (std::string(f.key) == "tie-breaker")
      for (TTieBreaker t : {TTieBreaker::None, TTieBreaker::FinalTotal})
        field.choices.push_back(tie_breaker_name(t));
    form.fields.push_back(field);
  }
  form.preview = [](const std::vector<std::string>& values) {
    TPoolRules rules;
    const std::string problem = rules_from_values(values, rules);
    return problem.empty() ? rules_preview(rules) : problem;
  };
  form.check = [](const std::vector<std::string>& values) {
    TPoolRules rules;
    return rules_from_values(values, rules);
  };
  return form;
}

}  // namespace

void TMyWindow::CmPoolRules() {
  const std::string folder = pool_dir();
  const TPoolSettingsRead read = read_pool_settings(folder);
  TPoolRules rules = read.settings.rules;
  if (!read.ok())
    show_message(*this, make_message(kCaptionRules, TMessageIcon::Exclamation, kMsgRulesFileBad,
                                     read.error.c_str()));
  std::vector<std::string> values = rule_values(rules);
  if (!EditFieldForm(this, rules_form(), values)) return;
  if (!rules_from_values(values, rules).empty()) return;  // the form's check took them
  if (!write_pool_rules(folder, rules)) {
    show_message(*this,
                 make_message(kCaptionFileError, TMessageIcon::Exclamation, kMsgSettingsWrite,
                              (folder + "/" + pool_settings_file_name).c_str()));
    return;
  }
  // A line the dialog does not write may still be bad: say so.
  const TPoolSettingsRead now = read_pool_settings(folder);
  if (!now.ok())
    show_message(*this,
                 make_message(kCaptionRules, TMessageIcon::Exclamation, "%s", now.error.c_str()));
  // The panel scores, and the marks count, under the rules now written.
  refresh_standings();
  Invalidate(true);
}
