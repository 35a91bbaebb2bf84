#pragma once

#include "driver/driver.h"

namespace qh {

/// The commands, one a line, as the help lists them.
inline constexpr const char* kCommandsHelp =
    R"(Commands, one a line on standard input, each answered by one line of JSON:
  wait SECONDS              run frames of 1/60 s
  network wait|race         let requests finish before each frame (wait, the default), or not
  press X Y, move X Y       one pointer event at a window pixel, then one frame
  release                   lift the pointer, then one frame
  tap X Y                   press, three frames, release, one frame
  drag X1 Y1 X2 Y2          press, move in steps, release
  wheel X Y AMOUNT          scroll at a point
  click NAME                tap the pressable item with that label or node name
  key NAME                  escape, enter, backspace, delete, tab, space, the arrows, home, end or a letter
  type TEXT                 type the rest of the line
  resize W H                resize the window
  clock YYYY-MM-DDTHH:MM:SS set the calendar clock
  background                send the app to the background and bring it back
  open SCENE                load a scene and run one frame
  scenes                    the names of every scene
  screen                    the scene, the alert and every visible item
  shot FILE                 draw the frame to a PNG
  prefs                     every stored value
  set {"key":value,...}     store ints, floats and strings
  effects                   sounds, speech, links, analytics and log lines since the last call
  quit                      quit as the player would (end of input does the same))";

/// Carries out one line of the driver's protocol, and returns its one line of JSON.
std::string runCommand(Driver& driver, std::string_view line);

}  // namespace qh
