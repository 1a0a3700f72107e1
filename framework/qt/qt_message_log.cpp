/*
 * Builds a dialog that lists notes in a read-only text box, with a check box that writes the
 * confirmation-box setting as soon as it is toggled. SetNotes replaces the whole text, while
 * AddNote appends to what is there. qt_note_line makes the stamped line that the platform both
 * keeps and hands over here.
 */
#include "framework/qt/qt_message_log.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QTime>
#include <QVBoxLayout>

#include "framework/qt/qt_settings.h"

TQtMessageLog::TQtMessageLog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Message Log"));
  auto* layout = new QVBoxLayout(this);
  text_ = new QPlainTextEdit(this);
  text_->setReadOnly(true);
  text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  layout->addWidget(text_, 1);
  boxes_ = new QCheckBox(QStringLiteral("Show these notes as message boxes"), this);
  // Set before the signal is connected, so showing the present setting does not write it back.
  boxes_->setChecked(qt_confirmation_boxes());
  connect(boxes_, &QCheckBox::toggled, this, [](bool on) { qt_set_confirmation_boxes(on); });
  layout->addWidget(boxes_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
  layout->addWidget(buttons);
  resize(560, 320);
}

void TQtMessageLog::SetNotes(const QStringList& notes) {
  text_->setPlainText(notes.join(QLatin1Char('\n')));
  text_->moveCursor(QTextCursor::End);
}

void TQtMessageLog::AddNote(const QString& note) {
  text_->appendPlainText(note);
}

QString qt_note_line(const QString& caption, const QString& text) {
  QString flat = text;
  // Keeps a note on one line, since the log joins its notes with line breaks.
  flat.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return QStringLiteral("%1  %2: %3")
      .arg(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")), caption, flat);
}
