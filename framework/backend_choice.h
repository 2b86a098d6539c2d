// Which of the backends a build links the process uses: the one the
// environment variable ORVALIE_BACKEND names, else the first, in the
// build's order of preference, that says it is available.
#pragma once

#include <string>
#include <vector>

#include "framework/backend_table.h"

namespace fw::backend {

// The tables this build links, first preferred; the build writes this
// list from its configured backends.
const std::vector<const BackendTable*>& LinkedBackends();

struct BackendChoice {
  const BackendTable* Chosen = nullptr;
  std::string Warning;  // one line for stderr, or empty
};

// forced: the environment variable's value (null or empty when unset); a
// value that names no linked backend is told about and ignored. The last
// linked backend is the fallback when none says it is available.
BackendChoice ChooseBackend(const std::vector<const BackendTable*>& linked, const char* forced,
                            const std::vector<std::string>& arguments);

void UseBackend(const BackendTable& backend);

}  // namespace fw::backend
