// The notes that confirmed success, in the order shown, in a window of their
// own; with the setting that brings their message boxes back.
#pragma once

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QPlainTextEdit;

class TQtMessageLog : public QDialog {
 public:
  explicit TQtMessageLog(QWidget* parent);
  void SetNotes(const QStringList& notes);
  void AddNote(const QString& note);
  QCheckBox* BoxesSetting() const { return boxes_; }

 private:
  QPlainTextEdit* text_;
  QCheckBox* boxes_;
};

// The text shown for a note: the time, the caption and the text.
QString qt_note_line(const QString& caption, const QString& text);
