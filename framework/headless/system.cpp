// Process priority and message boxes on the headless platform: both are
// recorded for tests to read, and neither touches the test process.
#include "framework/constants.h"
#include "framework/headless/platform_state.h"
#include "framework/system.h"

namespace fw {

void SetProcessIdlePriority() {
  headless::detail::State().PriorityLog.push_back(headless::PriorityRequest::ProcessIdle);
}

void SetThreadLowestPriority() {
  headless::detail::State().PriorityLog.push_back(headless::PriorityRequest::ThreadLowest);
}

// Every box is answered at once with its OK button.
int ShowMessageBox(WindowHandle owner, const char* text, const char* caption, std::uint32_t flags) {
  headless::detail::State().MessageBoxLog.push_back({owner, text ? text : "", caption ? caption : "", flags});
  return Id::Ok;
}

}  // namespace fw

namespace fw::headless {

std::vector<MessageBoxRecord> MessageBoxes() { return detail::State().MessageBoxLog; }
std::vector<PriorityRequest> PriorityRequests() { return detail::State().PriorityLog; }

}  // namespace fw::headless
