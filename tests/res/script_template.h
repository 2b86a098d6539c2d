// A dialog template as the resource script itself gives it: res/orvalie.rc
// read by the template compiler's reader (tools/template_gen), so that the
// compiled templates are checked against the script and not against a copy
// of it. The Windows build checks windres's compilation against it, which
// checks the reader too; the headless build checks the generated table.
#pragma once

#include <stdexcept>
#include <string>

#include "tools/template_gen/rc_dialogs.h"
#include "tools/template_gen/rc_tokens.h"

namespace script {

// ORVALIE_RESOURCE_SCRIPT and ORVALIE_SOURCE_DIR come from the build.
inline rc::DialogTemplate Template(const std::string& name) {
  const rc::Script source = rc::ReadScript(ORVALIE_RESOURCE_SCRIPT, ORVALIE_SOURCE_DIR);
  for (rc::DialogTemplate& dialog : rc::ParseDialogs(source)) {
    if (dialog.Name == name) return dialog;
  }
  throw std::runtime_error("no dialog " + name + " in " ORVALIE_RESOURCE_SCRIPT);
}

}  // namespace script
