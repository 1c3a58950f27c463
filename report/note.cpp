#include "report/note.h"

#include <span>
#include <variant>

#include "document/findings.h"
#include "route/overloaded.h"
#include "route/part_input.h"
#include "route/visible_text.h"

namespace report {
namespace {

using route::Overloaded;

// The text of item `index` of a list; a combo box with no item chosen (or any index outside the
// list) has none.
template <class Items>
std::string Item(const Items& items, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= std::size(items)) return "—";
  return std::string(items[static_cast<std::size_t>(index)]);
}

std::vector<std::string> Ticked(std::span<const route::StepItem> items,
                                const std::vector<bool>& ticks) {
  std::vector<std::string> steps;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i < ticks.size() && ticks[i]) steps.push_back(route::Collapsed(items[i].text));
  }
  return steps;
}

struct Blank {
  std::vector<Field> fields;
  std::vector<std::string> steps;
  const route::PartInput* part;
  // The part's fields when the kind has its own (a route of one's own); else the calculator
  // window's.
  std::optional<std::vector<Field>> part_fields = std::nullopt;
};

Blank Describe(const rolled::Input& in) {
  const bool sectional = in.rolling == rolled::Rolling::kSectional;
  const std::span<const std::string_view> accuracies =
      sectional ? std::span<const std::string_view>(rolled::kSectionalAccuracies)
                : std::span<const std::string_view>(rolled::kCrossHelicalAccuracies);
  const std::span<const std::string_view> diameters =
      sectional ? std::span<const std::string_view>(rolled::kSectionalDiameters)
                : std::span<const std::string_view>(rolled::kCrossHelicalDiameters);
  return {{{"Вид проката", Item(rolled::kRollingKinds, static_cast<int>(in.rolling))},
           {std::string(rolled::kAccuracyCaption),
            Item(accuracies, sectional ? in.sectional_accuracy : in.cross_helical_accuracy)},
           {std::string(rolled::kDiameterLabel),
            Item(diameters, sectional ? in.sectional_diameter : in.cross_helical_diameter)}},
          Ticked(rolled::kSteps, in.steps),
          &in.part};
}

Blank Describe(const forging::Input& in) {
  const bool free = in.forging == forging::Forging::kFree;
  Blank blank{{{"Вид поковки", Item(forging::kForgingKinds, static_cast<int>(in.forging))}},
              Ticked(forging::StepsInUse(in.forging), free ? in.free_steps : in.die_steps),
              &in.part};
  if (free) {
    blank.fields.push_back(
        {std::string(forging::kMethodCaption), Item(forging::kMethods, in.method)});
    blank.fields.push_back(
        {std::string(forging::kSizeClassLabel), Item(forging::kSizeClasses, in.size_class)});
  } else {
    blank.fields.push_back(
        {std::string(forging::kMassClassLabel), Item(forging::kMassClasses, in.mass_class)});
  }
  return blank;
}

Blank Describe(const casting::Input& in) {
  const bool sand = in.method == casting::kSandMoulds;
  Blank blank{{{"Материал", Item(casting::kMaterials, static_cast<int>(in.material))},
               {std::string(casting::kMethodCaption), Item(casting::kMethods, in.method)}},
              {},
              &in.part};
  if (sand) {
    blank.fields.push_back(
        {std::string(casting::kClassCaption), Item(casting::kClasses, in.accuracy_class)});
    blank.fields.push_back({std::string(casting::kCastingRangeLabel),
                            Item(casting::kCastingRanges, in.casting_range)});
  }
  if (in.method >= 0 && static_cast<std::size_t>(in.method) < casting::kMethods.size() &&
      (!sand || (in.accuracy_class >= 0 &&
                 static_cast<std::size_t>(in.accuracy_class) < casting::kClasses.size()))) {
    const std::size_t list = casting::StepListIndex(in.method, in.accuracy_class);
    blank.steps = Ticked(casting::kStepLists[list], in.steps[list]);
  }
  return blank;
}

// "Rz 100, h 100, Td IT7, ε 250, K_y 0,06": the values typed for a step, those left empty
// (ε, ρ, K_y: 0; the accepted size: calculated) left out.
std::string StepValues(const own_route::Step& step) {
  std::string text;
  const auto add = [&](std::string_view symbol, const std::string& value, std::string_view unit) {
    if (value.empty()) return;
    if (!text.empty()) text += ", ";
    text += std::string(symbol) + " " + value + std::string(unit);
  };
  add("Rz", step.rz, " мкм");
  add("h", step.h, " мкм");
  add("Td", step.tolerance, step.tolerance.starts_with("IT") ? "" : " мкм");
  add("ε", step.setup_error, " мкм");
  add("ρ", step.deviation, " мкм");
  add("K_y", step.refinement, "");
  add("принятый размер", step.accepted, " мм");
  return text;
}

Blank Describe(const own_route::Input& in, const document::ShownResult& result) {
  const own_route::Blank& b = in.blank;
  Blank blank{{{"Заготовка", b.name},
               {std::string(own_route::kRzCaption), b.rz},
               {std::string(own_route::kHCaption), b.h}},
              {},
              &in.part,
              std::vector<Field>{}};
  if (b.components.empty()) {
    blank.fields.push_back({"ρ₀, мкм", b.deviation.empty() ? "0" : b.deviation});
  } else {
    // ρ₀ = √(ρ_см² + ρ_кор²): the sum's terms named, then their values.
    std::string names;
    std::string values;
    for (std::size_t c = 0; c < b.components.size(); ++c) {
      const own_route::Component& component = b.components[c];
      blank.fields.push_back(
          {(component.name.empty() ? "ρ" + Subscript(static_cast<int>(c) + 1) : component.name) +
               ", мкм",
           component.value});
      names +=
          (c ? " + " : "") +
          (component.name.empty() ? "ρ" + Subscript(static_cast<int>(c) + 1) : component.name) +
          "²";
      values += (c ? " + " : "") + component.value + "²";
    }
    blank.fields.push_back({"ρ₀, мкм", "√(" + names + ") = √(" + values + ") = " +
                                           (result.rows.size() > route::kStockRow
                                                ? result.rows[route::kStockRow][route::kDeviation]
                                                : std::string("?"))});
  }
  blank.fields.push_back({std::string(own_route::kToleranceCaption), b.tolerance});
  if (!b.accepted.empty())
    blank.fields.push_back({std::string(own_route::kAcceptedCaption), b.accepted});
  for (const own_route::Step& step : in.steps) {
    blank.steps.push_back(step.name + ": " + StepValues(step));
  }
  const bool hole = in.part.refined.surface == route::Surface::kHole;
  *blank.part_fields = {
      {std::string(hole ? own_route::kHoleSizeLabel : own_route::kShaftSizeLabel), in.part.size},
      {std::string(route::kAllowanceKindCaption),
       Item(route::kAllowanceKinds, in.part.allowance_kind)},
      {"Поверхность", hole ? "внутренняя (отверстие)" : "наружная (вал)"},
      {std::string(own_route::kRoundingCaption), std::string(own_route::RoundingName(in.rounding))},
  };
  return blank;
}

std::string_view KindName(const document::KindInput& input) {
  return std::visit(Overloaded{[](const rolled::Input&) { return rolled::kKindName; },
                               [](const forging::Input&) { return forging::kKindName; },
                               [](const casting::Input&) { return casting::kKindName; },
                               [](const own_route::Input&) { return own_route::kKindName; }},
                    input);
}

}  // namespace

Note MakeNote(const document::Document& doc, std::string_view date, std::string_view name) {
  if (!doc.result) throw NoteError("В документе нет результата расчёта.");
  const document::ShownResult& result = *doc.result;
  if (result.rows.size() < 2) throw NoteError("В результате расчёта нет строки заготовки.");

  Note note;
  note.title = "Расчётно-пояснительная записка";
  note.kind_name = KindName(doc.input);
  const auto* own = std::get_if<own_route::Input>(&doc.input);
  note.subtitle = own == nullptr
                      ? "Припуски и промежуточные размеры. Заготовка: " + note.kind_name
                      : "Припуски и промежуточные размеры по своему маршруту. Заготовка: " +
                            (own->blank.name.empty() ? std::string("—") : own->blank.name);
  note.date = date;
  note.name = name;
  const Blank blank =
      std::visit(Overloaded{[&](const own_route::Input& in) { return Describe(in, result); },
                            [](const auto& in) { return Describe(in); }},
                 doc.input);
  note.blank = {{blank.part_fields ? "Расчёт" : "Вид заготовки", note.kind_name}};
  note.blank.insert(note.blank.end(), blank.fields.begin(), blank.fields.end());
  note.steps = blank.steps;
  const route::PartInput& part = *blank.part;
  if (blank.part_fields) {
    note.part = *blank.part_fields;
  } else {
    note.part = {
        {std::string(route::kPartLengthLabel), part.length},
        {"Наименьший размер детали, мм", part.size},
        {"Допуск на размер, мкм", part.tolerance},
        {std::string(route::kAllowanceKindCaption),
         Item(route::kAllowanceKinds, part.allowance_kind)},
        {std::string(route::kFixingMethodCaption), Item(route::kFixingMethods, part.fixing_method)},
    };
    if (part.refined.on) {
      note.part.push_back(
          {std::string(route::kRefinedCaption), part.refined.surface == route::Surface::kHole
                                                    ? "внутренняя поверхность (отверстие)"
                                                    : "наружная поверхность (вал)"});
    }
  }
  note.rows = result.rows;
  note.columns = Columns(part.refined.on);
  note.totals_label = kTotalsLabel;
  note.totals = result.totals;
  if (result.not_made)
    note.not_made_notice.assign(casting::kNotMadeNotice.begin(), casting::kNotMadeNotice.end());
  note.working =
      MakeWorking(result, AcceptedSizeDigit(doc.input), part.format, RefinementOf(doc.input));
  if (HasDiagram(result)) note.diagram = MakeDiagram(doc);
  note.findings = document::Findings(doc.input, result);
  return note;
}

}  // namespace report
