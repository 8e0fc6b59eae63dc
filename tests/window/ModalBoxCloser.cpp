/*
 * A 5 ms timer looks for a visible modal widget, records what it shows and then dismisses it,
 * which works because a modal box's own event loop keeps timers firing.
 */
#include "ModalBoxCloser.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QScreen>

ModalBoxCloser::ModalBoxCloser() {
  timer_.setInterval(5);
  connect(&timer_, &QTimer::timeout, this, &ModalBoxCloser::closeOpenBox);
  timer_.start();
}

void ModalBoxCloser::closeOpenBox() {
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal || !modal->isVisible()) return;
  SeenBox box;
  box.title = modal->windowTitle();
  box.frameCentre = modal->frameGeometry().center();
  box.screenCentre = modal->screen()->geometry().center();
  if (auto* messageBox = qobject_cast<QMessageBox*>(modal)) {
    box.text = messageBox->text();
    box.icon = messageBox->icon();
    box.buttons = messageBox->standardButtons();
    for (QAbstractButton* button : messageBox->buttons()) box.buttonTexts.append(button->text());
  }
  seen_.append(box);
  // reject() ends even a message box without an escape button, whose close() would be ignored.
  if (auto* dialog = qobject_cast<QDialog*>(modal)) {
    dialog->reject();
  } else {
    modal->close();
  }
}
