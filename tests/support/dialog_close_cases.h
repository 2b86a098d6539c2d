// The ways of closing the settings dialog that every platform offers, and
// what each means: OK and Enter confirm it, the others cancel it. A suite
// turns them into its rows with the driver that says how its platform
// performs each way, and adds rows of its own for a way only its platform
// has (a termination signal, say).
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "framework/constants.h"

namespace dialog_close {

enum class Way { OkButton, Enter, CancelButton, Escape, CloseBox };

struct Case {
  const char* Name;
  Way How;
  bool Confirms;
};

inline constexpr Case Cases[] = {
    {"OkButton", Way::OkButton, true},         {"Enter", Way::Enter, true},
    {"CancelButton", Way::CancelButton, false}, {"Escape", Way::Escape, false},
    {"CloseBox", Way::CloseBox, false},
};

// One row of a suite's table: how its platform closes the dialog, given
// what the suite holds of the running dialog (Target), and what that
// close means.
template <class... Target>
struct Row {
  std::string Name;
  std::function<void(Target...)> Perform;
  bool Confirms;

  // The code the dialog ends with.
  int Result() const { return Confirms ? fw::Id::Ok : fw::Id::Cancel; }
};

template <class... Target>
void PrintTo(const Row<Target...>& row, std::ostream* out) {
  *out << row.Name;
}

// The shared cases, each performed as driver(way, target...) does it,
// followed by the platform's own rows.
template <class... Target, class Driver>
std::vector<Row<Target...>> Rows(Driver driver, std::vector<Row<Target...>> ownRows = {}) {
  std::vector<Row<Target...>> rows;
  for (const Case& c : Cases) {
    rows.push_back({c.Name, [driver, how = c.How](Target... target) { driver(how, target...); }, c.Confirms});
  }
  for (Row<Target...>& own : ownRows) rows.push_back(std::move(own));
  return rows;
}

// A row's name as the test's name.
struct RowName {
  template <class Info>
  std::string operator()(const Info& info) const {
    return info.param.Name;
  }
};

}  // namespace dialog_close
