#pragma once
// Stands in for the desktop's browser while it lives: the addresses of one
// scheme that the program asks the desktop to open are recorded, not opened.
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

class RecordingBrowser : public QObject {
  Q_OBJECT
public:
  explicit RecordingBrowser(const QString& scheme);
  ~RecordingBrowser() override;

  QList<QUrl> opened;

public slots:
  void openUrl(const QUrl& url);

private:
  QString scheme_;
};
