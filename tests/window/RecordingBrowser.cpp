/*
 * Claims one URL scheme from construction to destruction and appends each URL that Qt hands to
 * openUrl, found by name.
 */
#include "RecordingBrowser.h"

#include <QDesktopServices>

RecordingBrowser::RecordingBrowser(const QString& scheme) : scheme_(scheme) {
  QDesktopServices::setUrlHandler(scheme_, this, "openUrl");
}

RecordingBrowser::~RecordingBrowser() { QDesktopServices::unsetUrlHandler(scheme_); }

void RecordingBrowser::openUrl(const QUrl& url) { opened.append(url); }
