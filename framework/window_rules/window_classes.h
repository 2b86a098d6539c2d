// RegisterClass and the class lookup of CreateWindow: names compared
// without regard to case, one class of a name per instance.
#pragma once

#include <deque>
#include <string>

#include "framework/names.h"
#include "framework/window.h"

namespace fw::window_rules {

class WindowClasses {
 public:
  // False for an empty name or one this instance registered already.
  bool Register(const TWindowClass& windowClass) {
    if (windowClass.ClassName.empty() || Find(windowClass.ClassName, windowClass.Instance)) return false;
    Classes.push_back(windowClass);
    return true;
  }
  const TWindowClass* Find(const std::string& name, InstanceHandle instance) const {
    for (const TWindowClass& windowClass : Classes) {
      if (windowClass.Instance == instance && SameNameIgnoringCase(windowClass.ClassName, name)) return &windowClass;
    }
    return nullptr;
  }
  // The first of that name, whichever instance registered it.
  const TWindowClass* FindAnyInstance(const std::string& name) const {
    for (const TWindowClass& windowClass : Classes) {
      if (SameNameIgnoringCase(windowClass.ClassName, name)) return &windowClass;
    }
    return nullptr;
  }
  void Clear() { Classes.clear(); }

 private:
  std::deque<TWindowClass> Classes;  // a class found stays where it is
};

}  // namespace fw::window_rules
