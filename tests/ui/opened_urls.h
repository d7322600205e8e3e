#pragma once

// Catches what the window asks the desktop to open, through
// QDesktopServices::setUrlHandler.

#include <QList>
#include <QObject>
#include <QUrl>

class OpenedUrls : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> urls;
 public slots:
  void open(const QUrl& url) { urls.append(url); }
};
