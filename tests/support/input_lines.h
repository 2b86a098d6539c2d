// The line protocol every input tool of the tests speaks, whatever drives
// the compositor's seat (wlroots' virtual devices, KWin's fake input,
// mutter's remote desktop): after "ready", one command a line on standard
// input, each answered "ok" once the compositor has handled it, else
// "error LINE":
//   move X Y WIDTH HEIGHT   the pointer to X,Y of a WIDTH x HEIGHT layout
//   button NAME press|release    NAME: left middle right side extra
//   wheel STEPS             positive scrolls down
//   key CODE press|release  an evdev key code (30 is A, 56 left Alt)
//   sync                    only the answer
#pragma once

#include <linux/input-event-codes.h>

#include <cstdint>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

namespace input_lines {

// What a tool does for each command; false when it could not.
class Seat {
 public:
  virtual bool Move(int x, int y, int width, int height) = 0;
  virtual bool Button(std::uint32_t code, bool press) = 0;
  virtual bool Wheel(int steps) = 0;
  virtual bool Key(std::uint32_t code, bool press) = 0;
  // Waits until the compositor has handled what was sent; false when it
  // went (the tool then ends with 1).
  virtual bool Settle() = 0;

 protected:
  ~Seat() = default;
};

// Says "ready", then serves the lines until standard input ends; 0, or 1
// when the compositor went.
inline int Serve(Seat& seat) {
  static const std::map<std::string, std::uint32_t> buttons = {
      {"left", BTN_LEFT}, {"middle", BTN_MIDDLE}, {"right", BTN_RIGHT}, {"side", BTN_SIDE}, {"extra", BTN_EXTRA}};
  std::cout << "ready" << std::endl;
  std::string line;
  while (std::getline(std::cin, line)) {
    std::istringstream words(line);
    std::string command, state;
    words >> command;
    bool done = true;
    if (command == "move") {
      int x = 0, y = 0, width = 0, height = 0;
      words >> x >> y >> width >> height;
      done = seat.Move(x, y, width, height);
    } else if (command == "button") {
      std::string name;
      words >> name >> state;
      const auto code = buttons.find(name);
      done = code != buttons.end() && seat.Button(code->second, state == "press");
    } else if (command == "wheel") {
      int steps = 0;
      words >> steps;
      done = seat.Wheel(steps);
    } else if (command == "key") {
      std::uint32_t code = 0;
      words >> code >> state;
      done = seat.Key(code, state == "press");
    } else if (command != "sync") {
      done = false;
    }
    if (!seat.Settle()) {
      std::cout << "error the compositor went" << std::endl;
      return 1;
    }
    std::cout << (done ? "ok" : "error " + line) << std::endl;
  }
  return 0;
}

}  // namespace input_lines
