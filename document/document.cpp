#include "document/document.h"

#include "document/stored_input.h"

namespace document {
namespace {

// With the method off a document stores nothing of it: the texts a window keeps for it then are
// not part of the document.
bool SameRefined(const route::PartInput& a, const route::PartInput& b) {
  if (a.refined.on != b.refined.on) return false;
  return !a.refined.on || a.refined == b.refined;
}

bool SamePart(const route::PartInput& a, const route::PartInput& b) {
  return a.length == b.length && a.size == b.size && a.tolerance == b.tolerance &&
         a.allowance_kind == b.allowance_kind && a.fixing_method == b.fixing_method &&
         a.format.decimal_separator == b.format.decimal_separator && SameRefined(a, b);
}

template <class Input>
bool SameTicks(const Input& a, const Input& b) {
  return TickedIndices(TicksInUse(a)) == TickedIndices(TicksInUse(b));
}

bool SameInput(const rolled::Input& a, const rolled::Input& b) {
  if (a.rolling != b.rolling) return false;
  const bool sectional = a.rolling == rolled::Rolling::kSectional;
  const auto accuracy = [&](const rolled::Input& in) {
    return sectional ? in.sectional_accuracy : in.cross_helical_accuracy;
  };
  const auto diameter = [&](const rolled::Input& in) {
    return sectional ? in.sectional_diameter : in.cross_helical_diameter;
  };
  return accuracy(a) == accuracy(b) && diameter(a) == diameter(b) && SameTicks(a, b);
}

bool SameInput(const forging::Input& a, const forging::Input& b) {
  return a.forging == b.forging && a.method == b.method && a.size_class == b.size_class &&
         a.mass_class == b.mass_class && SameTicks(a, b);
}

bool SameInput(const casting::Input& a, const casting::Input& b) {
  return a.material == b.material && a.method == b.method && a.accuracy_class == b.accuracy_class &&
         a.casting_range == b.casting_range && SameTicks(a, b);
}

bool SameInput(const own_route::Input& a, const own_route::Input& b) {
  return a.part.refined.surface == b.part.refined.surface && a.blank == b.blank &&
         a.steps == b.steps && a.rounding == b.rounding;
}

}  // namespace

route::RouteTable ShownResult::Table() const {
  route::RouteTable table;
  for (std::size_t row = 0; row < rows.size(); ++row) {
    for (int column = 0; column < route::RouteTable::kColumns; ++column) {
      table.SetCell(column, static_cast<int>(row), rows[row][static_cast<std::size_t>(column)]);
    }
  }
  return table;
}

const route::PartInput& PartOf(const KindInput& input) {
  return std::visit([](const auto& in) -> const route::PartInput& { return in.part; }, input);
}

route::PartInput& PartOf(KindInput& input) {
  return std::visit([](auto& in) -> route::PartInput& { return in.part; }, input);
}

bool operator==(const Document& a, const Document& b) {
  if (a.input.index() != b.input.index() || a.result != b.result) return false;
  if (!SamePart(PartOf(a.input), PartOf(b.input))) return false;
  return std::visit(
      [&](const auto& in_a) {
        return SameInput(in_a, std::get<std::decay_t<decltype(in_a)>>(b.input));
      },
      a.input);
}

ShownResult MakeShownResult(const route::RouteTable& table, const route::Result& result,
                            bool not_made, bool refined) {
  ShownResult shown;
  shown.refined = refined;
  shown.rows.resize(static_cast<std::size_t>(result.final_row) + 1);
  for (int row = 0; row <= result.final_row; ++row) {
    for (int column : route::ShownColumns(refined)) {
      shown.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] =
          table.Cell(column, row);
    }
  }
  shown.totals = result.totals;
  shown.not_made = not_made;
  return shown;
}

}  // namespace document
