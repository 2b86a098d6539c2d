// What "orvalie --help" and "orvalie --version" print.
#pragma once

namespace fw::x11 {

const char* UsageText();
const char* VersionText();

}  // namespace fw::x11
