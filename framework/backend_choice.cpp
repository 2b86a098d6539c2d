/*
 * Picks one backend table by walking the linked list in order, reading just the tables' names and
 * probes; the choice is returned, not put in use here.
 */
#include "framework/backend_choice.h"

#include <cstring>

namespace fw::backend {
namespace {

std::string Names(const std::vector<const BackendTable*>& linked) {
  std::string names;
  for (const BackendTable* backend : linked) names += (names.empty() ? "" : ", ") + std::string(backend->Name);
  return names;
}

}  // namespace

BackendChoice ChooseBackend(const std::vector<const BackendTable*>& linked, const char* forced,
                            const std::vector<std::string>& arguments) {
  BackendChoice choice;
  if (linked.empty()) return choice;
  if (forced && *forced) {
    for (const BackendTable* backend : linked) {
      // The match is exact and case-sensitive, and it wins without calling Available.
      if (std::strcmp(backend->Name, forced) == 0) return {backend, {}};
    }
    choice.Warning =
        "ORVALIE_BACKEND=" + std::string(forced) + " names none of this build's backends (" + Names(linked) + "), ignored";
  }
  choice.Chosen = linked.back();
  for (const BackendTable* backend : linked) {
    // The test against back() comes first, so the last backend is taken without a probe.
    if (backend == linked.back() || backend->Available(arguments)) {
      choice.Chosen = backend;
      break;
    }
  }
  return choice;
}

}  // namespace fw::backend
