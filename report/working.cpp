#include "report/working.h"

#include <cmath>
#include <type_traits>
#include <utility>
#include <variant>

#include "document/findings.h"
#include "document/stored_input.h"
#include "route/overloaded.h"
#include "route/route_steps.h"
#include "route/visible_text.h"

namespace report {
namespace {

using route::Column;

constexpr std::string_view kMinus = " − ";

// The index a table row's values carry: the blank 0, the steps from 1.
int IndexOf(int row) { return row - route::kStockRow; }

class Writer {
 public:
  Writer(const document::ShownResult& result, const route::NumberFormat& format, Working& working,
         const Refinement& refinement)
      : result_(result),
        format_(format),
        w_(working),
        z_(working.allowance_symbol),
        refinement_(refinement) {}

  const std::string& Cell(int column, int row) const {
    return result_.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
  }

  // Symbol with the index of a row: "Rz₁".
  static std::string At(std::string_view symbol, int row) {
    return std::string(symbol) + Subscript(IndexOf(row));
  }

  WorkingLine Line(Operation operation, std::string label, Place place,
                   std::vector<std::string> operands) const {
    WorkingLine line;
    line.operation = operation;
    line.label = std::move(label);
    line.place = place;
    line.operands = std::move(operands);
    line.result = place.row == kTotalsRow ? Total(place.column) : Cell(place.column, place.row);
    return line;
  }

  const std::string& Total(int column) const {
    return column == Column::kMaxLimitAllowance ? result_.totals.max_allowance
                                                : result_.totals.min_allowance;
  }

  WorkingLine MinimumAllowance(int d) const {
    const int above = d - 1;
    const std::string& rz = Cell(Column::kRz, above);
    const std::string& h = Cell(Column::kH, above);
    const std::string& rho = Cell(Column::kDeviation, above);
    const std::string symbol = At(z_ + "(min)", d);
    if (w_.refined) return RefinedMinimumAllowance(d, symbol, rz, h, rho);
    if (w_.two_sided) {
      WorkingLine line = Line(Operation::kTwoSidedMinimumAllowance, "Минимальный припуск",
                              {Column::kMinAllowance, d}, {rz, h, rho});
      line.text = symbol + " = 2·(" + At("Rz", above) + " + " + At("h", above) + " + |" +
                  At("ρ", above) + "|) = 2·(" + rz + " + " + h + " + |" + rho +
                  "|) = " + line.result;
      return line;
    }
    WorkingLine line = Line(Operation::kOneSidedMinimumAllowance, "Минимальный припуск",
                            {Column::kMinAllowance, d}, {rz, h, rho});
    line.text = symbol + " = " + At("Rz", above) + " + " + At("h", above) + " + " + At("ρ", above) +
                " = " + rz + " + " + h + " + " + rho + " = " + line.result;
    return line;
  }

  // The refined method's minimum allowance: the setup error of the step joins the spatial
  // deviation of the row above, as the hypotenuse of the two for a diameter.
  WorkingLine RefinedMinimumAllowance(int d, const std::string& symbol, const std::string& rz,
                                      const std::string& h, const std::string& rho) const {
    const int above = d - 1;
    const std::string& eps = Cell(Column::kSetupError, d);
    if (w_.two_sided) {
      WorkingLine line = Line(Operation::kTwoSidedRefinedMinimumAllowance, "Минимальный припуск",
                              {Column::kMinAllowance, d}, {rz, h, rho, eps});
      line.text = symbol + " = 2·(" + At("Rz", above) + " + " + At("h", above) + " + √(" +
                  At("ρ", above) + "² + " + At("ε", d) + "²)) = 2·(" + rz + " + " + h + " + √(" +
                  Squared(rho) + " + " + Squared(eps) + ")) = " + line.result;
      return line;
    }
    WorkingLine line = Line(Operation::kOneSidedRefinedMinimumAllowance, "Минимальный припуск",
                            {Column::kMinAllowance, d}, {rz, h, rho, eps});
    line.text = symbol + " = " + At("Rz", above) + " + " + At("h", above) + " + " + At("ρ", above) +
                " + " + At("ε", d) + " = " + rz + " + " + h + " + " + Signed(rho) + " + " +
                Signed(eps) + " = " + line.result;
    return line;
  }

  // ρᵢ = K_y·ρ₀: what is left of the blank's spatial deviation after the step.
  WorkingLine ResidualDeviation(int d) const {
    const std::size_t step = static_cast<std::size_t>(d - route::kFirstStepRow);
    const std::string coefficient =
        step < refinement_.coefficients.size() ? refinement_.coefficients[step] : "0";
    const std::string& blank = Cell(Column::kDeviation, route::kStockRow);
    WorkingLine line = Line(Operation::kResidualDeviation, "Остаточное пространственное отклонение",
                            {Column::kDeviation, d}, {coefficient, blank});
    line.text = At("ρ", d) + " = " + At("K_y", d) + "·" + At("ρ", route::kStockRow) + " = " +
                Signed(coefficient) + "·" + Signed(blank) + " = " + line.result;
    return line;
  }

  // A number put in after an operator: in parentheses when it has a sign of its own.
  static std::string Signed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first != std::string::npos && (text[first] == '-' || text[first] == '+')) {
      return "(" + text + ")";
    }
    return text;
  }
  static std::string Squared(const std::string& text) { return Signed(text) + "²"; }

  WorkingLine HoleCalculatedSize(int d) const {
    const std::string& size = Cell(Column::kCalculatedSize, d);
    const std::string& allowance = Cell(Column::kMinAllowance, d);
    WorkingLine line = Line(Operation::kHoleCalculatedSize, "Расчётный размер",
                            {Column::kCalculatedSize, d - 1}, {size, allowance});
    line.text = At("D(max)", d - 1) + " = " + At("D(max)", d) + std::string(kMinus) +
                At(z_ + "(min)", d) + "/1000 = " + size + std::string(kMinus) + allowance +
                "/1000 = " + line.result;
    return line;
  }

  WorkingLine CalculatedSize(int d) const {
    if (w_.hole) return HoleCalculatedSize(d);
    const std::string& size = Cell(Column::kCalculatedSize, d);
    const std::string& allowance = Cell(Column::kMinAllowance, d);
    WorkingLine line = Line(Operation::kCalculatedSize, "Расчётный размер",
                            {Column::kCalculatedSize, d - 1}, {size, allowance});
    line.text = At("d(min)", d - 1) + " = " + At("d(min)", d) + " + " + At(z_ + "(min)", d) +
                "/1000 = " + size + " + " + allowance + "/1000 = " + line.result;
    return line;
  }

  WorkingLine AcceptedSize(int row) const {
    const std::string& size = Cell(Column::kCalculatedSize, row);
    if (w_.refined) {
      // Toward more material: a shaft's size up, a hole's down.
      const bool hole = w_.hole;
      int digit = w_.accepted_size_digit;
      std::string why;
      if (refinement_.own_route != nullptr) {
        const own_route::RowRounding rounding =
            own_route::RoundingOf(*refinement_.own_route, row, Cell(Column::kTolerance, row));
        if (rounding.reason == own_route::RoundingReason::kTyped) return AcceptedSizeTaken(row);
        digit = rounding.digit;
        why = rounding.reason == own_route::RoundingReason::kTolerance
                  ? "до знака допуска " + At("Td", row) + " = " + Cell(Column::kTolerance, row) +
                        " мкм: "
                  : "до заданного числа знаков: ";
      }
      WorkingLine line = Line(hole ? Operation::kAcceptedSizeDown : Operation::kAcceptedSizeUp,
                              "Принятый размер", {Column::kAcceptedSize, row}, {size});
      line.digit = digit;
      const std::string step = Step(digit);
      const std::string round = hole ? "окр↓(" : "окр↑(";
      line.text = why + At(hole ? "D" : "d", row) + " = " + round +
                  At(hole ? "D(max)" : "d(min)", row) + "; " + step + ") = " + round + size + "; " +
                  step + ") = " + line.result;
      return line;
    }
    WorkingLine line =
        Line(Operation::kAcceptedSize, "Принятый размер", {Column::kAcceptedSize, row}, {size});
    line.digit = w_.accepted_size_digit;
    const std::string step = Step();
    line.text = At("d", row) + " = окр(" + At("d(min)", row) + "; " + step + ") = окр(" + size +
                "; " + step + ") = " + line.result;
    return line;
  }

  // A size the engineer took (a bar from the range, a forging from the standard) rather than the
  // calculated one rounded.
  WorkingLine AcceptedSizeTaken(int row) const {
    // Its operand is the size as typed, which the cell holds as a number's text.
    const own_route::Input& in = *refinement_.own_route;
    const std::string& typed = row == route::kStockRow
                                   ? in.blank.accepted
                                   : in.steps.at(static_cast<std::size_t>(row - 2)).accepted;
    WorkingLine line = Line(Operation::kAcceptedSizeTaken, "Принятый размер",
                            {Column::kAcceptedSize, row}, {typed});
    const std::string symbol = At(w_.hole ? "D" : "d", row);
    line.text = symbol + " принят по выбору технолога (расчётный " +
                At(w_.hole ? "D(max)" : "d(min)", row) + " = " +
                Cell(Column::kCalculatedSize, row) + "): " + symbol + " = " +
                (typed == line.result ? "" : typed + " = ") + line.result;
    return line;
  }

  // Whether the step's ρ was typed rather than left by K_y: it has no line of its own.
  bool DeviationTyped(int d) const {
    if (refinement_.own_route == nullptr) return false;
    const auto step = static_cast<std::size_t>(d - route::kFirstStepRow);
    const std::vector<own_route::Step>& steps = refinement_.own_route->steps;
    return step < steps.size() && !steps[step].deviation.empty();
  }

  WorkingLine MaximumSize(int row) const {
    const std::string& size = Cell(Column::kAcceptedSize, row);
    const std::string& tolerance = Cell(Column::kTolerance, row);
    if (w_.hole) {
      WorkingLine line = Line(Operation::kHoleMinimumSize, "Наименьший размер",
                              {Column::kMaxSize, row}, {size, tolerance});
      line.text = At("D(min)", row) + " = " + At("D", row) + std::string(kMinus) + At("Td", row) +
                  "/1000 = " + size + std::string(kMinus) + tolerance + "/1000 = " + line.result;
      return line;
    }
    WorkingLine line = Line(Operation::kMaximumSize, "Наибольший размер", {Column::kMaxSize, row},
                            {size, tolerance});
    line.text = At("d(max)", row) + " = " + At("d", row) + " + " + At("Td", row) +
                "/1000 = " + size + " + " + tolerance + "/1000 = " + line.result;
    return line;
  }

  // (above − here)·1000 of one size column, into one limit-allowance column.
  WorkingLine LimitAllowance(int d, Operation operation, std::string label, int size_column,
                             std::string_view size_symbol, int allowance_column,
                             std::string_view bound) const {
    const std::string& above = Cell(size_column, d - 1);
    const std::string& here = Cell(size_column, d);
    if (w_.hole) {
      // A hole grows from the blank to the part: each size is the one above it plus the allowance.
      const std::string symbol =
          size_column == Column::kAcceptedSize ? std::string("D") : std::string("D(min)");
      WorkingLine line = Line(operation == Operation::kMaximumLimitAllowance
                                  ? Operation::kHoleMaximumLimitAllowance
                                  : Operation::kHoleMinimumLimitAllowance,
                              std::move(label), {allowance_column, d}, {here, above});
      line.text = At(z_ + std::string(bound), d) + " = (" + At(symbol, d) + std::string(kMinus) +
                  At(symbol, d - 1) + ")·1000 = (" + here + std::string(kMinus) + above +
                  ")·1000 = " + line.result;
      return line;
    }
    WorkingLine line = Line(operation, std::move(label), {allowance_column, d}, {above, here});
    line.text = At(z_ + std::string(bound), d) + " = (" + At(size_symbol, d - 1) +
                std::string(kMinus) + At(size_symbol, d) + ")·1000 = (" + above +
                std::string(kMinus) + here + ")·1000 = " + line.result;
    return line;
  }

  WorkingLine Sum(int column, std::string label, std::string_view bound) const {
    std::vector<std::string> operands;
    const int last = result_.FinalRow();
    for (int r = route::kFirstStepRow; r <= last; ++r) operands.push_back(Cell(column, r));
    WorkingLine line = Line(Operation::kTotal, std::move(label), {column, kTotalsRow}, operands);
    line.text = "Σ" + z_ + std::string(bound) + " = ";
    if (operands.size() == 1) line.text += At(z_ + std::string(bound), last) + " = ";
    for (std::size_t i = 0; i + 1 < operands.size(); ++i) line.text += operands[i] + " + ";
    if (operands.size() > 1) line.text += operands.back() + " = ";
    line.text += line.result;
    return line;
  }

  // The size the accepted sizes are rounded to, "0,01".
  std::string Step() const { return Step(w_.accepted_size_digit); }
  std::string Step(int digit) const { return route::FormatNumber(std::pow(10.0L, digit), format_); }

  Check MakeCheck() const {
    const int last = result_.FinalRow();
    Check check;
    const std::string& max_total = result_.totals.max_allowance;
    const std::string& min_total = result_.totals.min_allowance;
    const std::string& blank_tolerance = Cell(Column::kTolerance, route::kStockRow);
    const std::string& part_tolerance = Cell(Column::kTolerance, last);
    const document::SumsCheck sums = document::CheckSums(result_, format_);
    check.left_value = sums.left_value;
    check.right_value = sums.right_value;
    check.equal = sums.equal;
    check.difference = sums.difference;
    check.left = "Σ" + z_ + "(max) − Σ" + z_ + "(min) = " + max_total + std::string(kMinus) +
                 min_total + " = " + check.left_value;
    check.right = At("Td", route::kStockRow) + std::string(kMinus) + At("Td", last) + " = " +
                  blank_tolerance + std::string(kMinus) + part_tolerance + " = " +
                  check.right_value;
    if (check.equal) {
      check.verdict = check.left_value + " = " + check.right_value + ": равенство выполняется.";
    } else if (check.left_value == "?") {
      check.verdict = "Проверка не выполнена: " + check.difference + ".";
    } else {
      check.verdict = check.left_value + " ≈ " + check.right_value + ": стороны расходятся на " +
                      check.difference +
                      " мкм. Предельные припуски — разности размеров, записанных 15 значащими "
                      "цифрами, поэтому последние цифры сторон могут не совпадать.";
    }
    return check;
  }

 private:
  const document::ShownResult& result_;
  route::NumberFormat format_;
  Working& w_;
  std::string z_;
  const Refinement& refinement_;
};

// The item indices of the ticked steps of the list in use, in list order.
std::vector<int> TickedItems(const std::vector<bool>& ticks) {
  std::vector<int> items;
  for (std::size_t i = 0; i < ticks.size(); ++i) {
    if (ticks[i]) items.push_back(static_cast<int>(i));
  }
  return items;
}

std::vector<int> TickedItems(const rolled::Input& in) { return TickedItems(in.steps); }

std::vector<int> TickedItems(const forging::Input& in) {
  return TickedItems(in.forging == forging::Forging::kFree ? in.free_steps : in.die_steps);
}

std::vector<int> TickedItems(const casting::Input& in) {
  if (in.method < 0 || static_cast<std::size_t>(in.method) >= casting::kMethods.size()) return {};
  if (in.method == casting::kSandMoulds &&
      (in.accuracy_class < 0 ||
       static_cast<std::size_t>(in.accuracy_class) >= casting::kClasses.size())) {
    return {};
  }
  return TickedItems(in.steps[casting::StepListIndex(in.method, in.accuracy_class)]);
}

}  // namespace

int AcceptedSizeDigit(const document::KindInput& input) {
  return document::AcceptedSizeDigit(input);
}

std::string Subscript(int index) {
  static constexpr std::string_view kDigits[] = {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};
  std::string text;
  const std::string decimal = std::to_string(index);
  for (char c : decimal) text += kDigits[c - '0'];
  return text;
}

Refinement RefinementOf(const document::KindInput& input) {
  return std::visit(
      route::Overloaded{
          [](const own_route::Input& in) {
            Refinement refinement;
            refinement.on = true;
            refinement.hole = in.part.refined.surface == route::Surface::kHole;
            for (const own_route::Step& step : in.steps) {
              refinement.coefficients.push_back(step.refinement.empty() ? "0" : step.refinement);
            }
            refinement.own_route = &in;
            return refinement;
          },
          [](const auto& in) {
            const route::Refined& refined = in.part.refined;
            Refinement refinement;
            refinement.on = refined.on;
            refinement.hole = refined.on && refined.surface == route::Surface::kHole;
            if (!refined.on) return refinement;
            for (int item : TickedItems(in)) {
              const auto typed = refined.steps.find(item);
              refinement.coefficients.push_back(
                  typed == refined.steps.end() ? "0" : typed->second.refinement);
            }
            return refinement;
          },
      },
      input);
}

Working MakeWorking(const document::ShownResult& result, int accepted_size_digit,
                    const route::NumberFormat& format, const Refinement& refinement) {
  Working w;
  const std::string& title = result.rows.at(route::kHeaderRow).at(Column::kMinAllowance);
  w.two_sided = title.starts_with("2z");
  w.allowance_symbol = w.two_sided ? "2z" : "z";
  w.accepted_size_digit = accepted_size_digit;
  w.refined = refinement.on;
  w.hole = refinement.on && refinement.hole;
  Writer writer(result, format, w, refinement);
  const std::string& z = w.allowance_symbol;
  const int last = result.FinalRow();

  w.legend = {
      "Индекс 0 — заготовка, 1, 2, … — переходы в порядке маршрута. Расчёт ведётся от "
      "детали к заготовке: от последнего перехода к первому.",
      "Rz — шероховатость поверхности, h — глубина дефектного слоя, ρ — пространственное "
      "отклонение («Погр.»); мкм.",
      "Td — допуск; мкм.",
      z + "(min) — " +
          (w.two_sided ? "минимальный припуск на диаметр (двусторонний)"
                       : "минимальный припуск на сторону (односторонний)") +
          ", " + z + "(max) — наибольший; мкм.",
      "d(min) — расчётный размер, d — принятый размер, d(max) — наибольший размер; мм.",
      "окр(x; " + writer.Step() + ") — x, округлённый до " + writer.Step() +
          " мм (до ближайшего; ровно половина — к чётной цифре).",
  };
  if (w.refined) {
    const std::string step = writer.Step();
    w.legend.pop_back();  // the rounding to the nearest is not this method's
    w.legend.push_back(
        "ε — погрешность установки на переходе, мкм; K_y — коэффициент уточнения: после перехода "
        "остаётся пространственное отклонение ρ = K_y·ρ₀ (ρ₀ — у заготовки). Минимальный припуск "
        "учитывает ε перехода вместе с ρ предыдущего: " +
        std::string(w.two_sided ? "2z(min)ᵢ = 2·(Rzᵢ₋₁ + hᵢ₋₁ + √(ρᵢ₋₁² + εᵢ²))"
                                : "z(min)ᵢ = Rzᵢ₋₁ + hᵢ₋₁ + ρᵢ₋₁ + εᵢ") +
        ".");
    if (refinement.own_route != nullptr) {
      w.legend.push_back(
          "Расчётный размер округляется в сторону большего металла: окр↑(x; s) — вверх, для вала; "
          "окр↓(x; s) — вниз, для отверстия; s — единица последнего знака допуска строки в мм "
          "(Td = 150 мкм — 0,01 мм) или заданного числа знаков. Принятый по выбору технолога "
          "размер не округляется.");
    } else {
      w.legend.push_back("Расчётный размер округляется до " + step +
                         " мм в сторону большего металла: окр↑(x; " + step +
                         ") — вверх, для вала; окр↓(x; " + step + ") — вниз, для отверстия.");
    }
    if (w.hole) {
      w.legend.push_back(
          "Отверстие: D(max) — расчётный размер (от наибольшего диаметра готового отверстия), "
          "D — принятый размер, D(min) = D − Td/1000 — наименьший; размеры растут от заготовки "
          "к детали, поэтому расчётный размер перехода до — это D(max) минус припуск, а "
          "предельные припуски — разности размеров перехода и предыдущего: 2z(max) = "
          "(D(min)ᵢ − D(min)ᵢ₋₁)·1000, 2z(min) = (Dᵢ − Dᵢ₋₁)·1000.");
    }
  }
  const std::string size_symbol = w.hole ? "D(max)" : "d(min)";
  const std::string accepted_symbol = w.hole ? "D" : "d";
  w.given = {
      {"Размер детали", Writer::At(size_symbol, last) + " = " + Writer::At(accepted_symbol, last) +
                            " = " + writer.Cell(Column::kAcceptedSize, last)},
      {"Допуск детали", Writer::At("Td", last) + " = " + writer.Cell(Column::kTolerance, last)},
  };
  w.final_maximum_size = writer.MaximumSize(last);
  for (int d = last; d >= route::kFirstStepRow; --d) {
    StepWorking step;
    step.row = d;
    step.heading = "Переход " + std::to_string(IndexOf(d)) + ": " +
                   route::Collapsed(writer.Cell(Column::kName, d));
    if (w.refined && !writer.DeviationTyped(d)) step.lines.push_back(writer.ResidualDeviation(d));
    step.lines.push_back(writer.MinimumAllowance(d));
    step.lines.push_back(writer.CalculatedSize(d));
    step.lines.push_back(writer.AcceptedSize(d - 1));
    step.lines.push_back(writer.MaximumSize(d - 1));
    step.lines.push_back(writer.LimitAllowance(d, Operation::kMaximumLimitAllowance,
                                               "Наибольший предельный припуск", Column::kMaxSize,
                                               "d(max)", Column::kMaxLimitAllowance, "(max)"));
    step.lines.push_back(
        writer.LimitAllowance(d, Operation::kMinimumLimitAllowance, "Наименьший предельный припуск",
                              Column::kAcceptedSize, "d", Column::kMinLimitAllowance, "(min)"));
    w.steps.push_back(std::move(step));
  }
  w.total_maximum =
      writer.Sum(Column::kMaxLimitAllowance, std::string(kTotalMaximumLabel), "(max)");
  w.total_minimum =
      writer.Sum(Column::kMinLimitAllowance, std::string(kTotalMinimumLabel), "(min)");
  w.check = writer.MakeCheck();
  return w;
}

}  // namespace report
