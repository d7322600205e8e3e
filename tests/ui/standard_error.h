#pragma once

// What the process writes on standard error while a step runs: the window's
// problems with its files are told there, one line each.

#include <QString>
#include <QTemporaryFile>
#include <cstdio>
#include <unistd.h>

template <typename Run>
QString StandardError(Run run) {
  std::fflush(stderr);
  QTemporaryFile capture;
  capture.open();
  const int saved = dup(2);
  dup2(capture.handle(), 2);
  run();
  std::fflush(stderr);
  dup2(saved, 2);
  close(saved);
  capture.seek(0);
  return QString::fromUtf8(capture.readAll());
}
