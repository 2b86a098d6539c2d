// A module: the program instance that windows, dialogs and resources belong to.
#pragma once

#include <string>

#include "framework/types.h"

namespace fw {

class TModule {
 public:
  TModule(std::string name, InstanceHandle instance) : Name(std::move(name)), Instance(instance) {}
  virtual ~TModule() = default;
  TModule(const TModule&) = delete;
  TModule& operator=(const TModule&) = delete;

  const std::string& GetName() const { return Name; }
  InstanceHandle GetInstance() const { return Instance; }

 private:
  std::string Name;
  InstanceHandle Instance;
};

}  // namespace fw
