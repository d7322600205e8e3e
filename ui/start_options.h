#pragma once

// What the command line asks of the window's start.

#include <QString>
#include <optional>

struct StartOptions {
  // The answer to the start-up question, given before it is asked: it stands
  // for the answer where the question takes it as it is, else the question is
  // asked as usual.
  std::optional<QString> charLevel;
  // The window kept above other windows for this run, whatever was kept.
  bool onTop = false;
};
