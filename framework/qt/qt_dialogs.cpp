// Message boxes, the one-line input dialog and the file-open dialog.
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "framework/message_box.h"
#include "framework/qt/qt_byte_limit.h"
#include "framework/qt/qt_file_filter.h"
#include "framework/qt/qt_platform.h"
#include "framework/qt/qt_text.h"
#include "sys/directory.h"

namespace {

constexpr unsigned MB_OKCANCEL = 0x01;
constexpr unsigned MB_ICONHAND = 0x10;
constexpr unsigned MB_ICONASTERISK = 0x40;

// The icon bits form one number rather than separate flags, so they are masked and compared as a
// whole.
QMessageBox::Icon box_icon(unsigned type) {
  switch (type & MB_ICONMASK) {
    case MB_ICONQUESTION:
      return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
      return QMessageBox::Warning;
    case MB_ICONHAND:
      return QMessageBox::Critical;
    case MB_ICONASTERISK:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

// Ok and any button not listed here count as IDOK.
int button_code(QMessageBox::StandardButton button) {
  switch (button) {
    case QMessageBox::Yes:
      return IDYES;
    case QMessageBox::No:
      return IDNO;
    case QMessageBox::Cancel:
      return IDCANCEL;
    default:
      return IDOK;
  }
}

}  // namespace

// Splits type into its groups of bits for icon, buttons and default button, runs the box modally
// and returns the code of the button that ended it.
int TQtPlatform::MessageBox(TWindow* owner, const char* text, const char* caption, unsigned type) {
  QMessageBox box(DialogParent(owner));
  box.setWindowTitle(qt_text(caption));
  box.setTextFormat(Qt::PlainText);
  box.setText(qt_text(text));
  box.setIcon(box_icon(type));
  // escape is the answer for a box closed without pressing a button. It is the refusing choice
  // where there is one: No for yes and no, Cancel where Cancel is shown, and OK only when that is
  // the sole button.
  QMessageBox::StandardButton escape = QMessageBox::Ok;
  switch (type & MB_TYPEMASK) {
    case MB_YESNO:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box.setDefaultButton((type & MB_DEFMASK) == MB_DEFBUTTON2 ? QMessageBox::No
                                                                : QMessageBox::Yes);
      escape = QMessageBox::No;
      break;
    case MB_YESNOCANCEL:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      box.setDefaultButton(QMessageBox::Yes);
      escape = QMessageBox::Cancel;
      break;
    case MB_OKCANCEL:
      box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      escape = QMessageBox::Cancel;
      break;
    // Button groups without a case above get a plain OK box.
    default:
      box.setStandardButtons(QMessageBox::Ok);
      break;
  }
  box.setEscapeButton(escape);
  // A box shown during a long command wants the arrow, not the wait cursor.
  if (busyDepth_ > 0) QApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
  box.exec();
  // Override cursors form a stack, so this takes off the arrow and uncovers the wait cursor. The
  // test must come out as it did before exec, or pushes and pops no longer match.
  if (busyDepth_ > 0) QApplication::restoreOverrideCursor();
  const QAbstractButton* clicked = box.clickedButton();
  // clickedButton is null when no button was pressed, and standardButton gives NoButton for one it
  // does not know. Both end up as the escape answer.
  const QMessageBox::StandardButton pressed =
      clicked ? box.standardButton(const_cast<QAbstractButton*>(clicked)) : escape;
  return button_code(pressed == QMessageBox::NoButton ? escape : pressed);
}

// buffer supplies the text shown at first and receives the result. It is written only when the
// dialog is accepted, so after a cancel it still holds the old text.
bool TQtPlatform::InputDialog(TWindow* parent, const char* caption, const char* prompt,
                              char* buffer, int bufferSize) {
  if (!buffer || bufferSize < 1) return false;
  QInputDialog dialog(DialogParent(parent));
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setWindowTitle(qt_text(caption));
  dialog.setLabelText(qt_text(prompt));
  dialog.setTextValue(qt_text(buffer));
  // The field takes no more than the buffer holds, and says how much of it
  // is used: nothing typed is cut when OK is pressed.
  if (auto* field = dialog.findChild<QLineEdit*>()) {
    // One byte is kept for the terminating zero: a buffer of 21 leaves room for 20 bytes of UTF-8.
    const int room = bufferSize - 1;
    // No note label is passed, since the dialog's own label shows the count under the prompt.
    qt_limit_field(field, room);
    const QString label = qt_text(prompt);
    auto show = [&dialog, label, room](const QString& text) {
      dialog.setLabelText(label + QStringLiteral("\n") + qt_room_used(text, room));
    };
    QObject::connect(&dialog, &QInputDialog::textValueChanged, &dialog, show);
    // The signal comes only with a change, so the count for the initial text has to be set by
    // hand.
    show(dialog.textValue());
  }
  if (dialog.exec() != QDialog::Accepted) return false;
  qt_copy_text(dialog.textValue(), buffer, bufferSize);
  return true;
}

// data carries the settings in and the choice out. Nothing in it changes until a file has been
// chosen, so a cancelled dialog leaves both the earlier names and the current directory alone.
bool TQtPlatform::FileOpenDialog(TWindow* parent, TOpenSaveDialog::TData& data) {
  QFileDialog dialog(DialogParent(parent));
  // Qt's own dialog honours the default suffix and the filters everywhere.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  // Multiple selection is tested first and wins when both flags are set. With neither, a name that
  // does not exist yet may be entered.
  dialog.setFileMode((data.Flags & OFN_ALLOWMULTISELECT) ? QFileDialog::ExistingFiles
                     : (data.Flags & OFN_FILEMUSTEXIST)  ? QFileDialog::ExistingFile
                                                         : QFileDialog::AnyFile);
  dialog.setNameFilters(qt_name_filters(data.Filter));
  if (!data.DefExt.empty()) dialog.setDefaultSuffix(qt_text(data.DefExt.c_str()));

  // Start in the given directory, else in the one of the name last chosen,
  // else in the current directory.
  const QFileInfo last(qt_text(data.FileName.c_str()));
  QString start = qt_text(data.InitialDir.c_str());
  // The two names differ only if the last file name has a directory part. "/data/cup.dat" starts
  // the dialog in /data, while a bare "cup.dat" falls through to the current directory.
  if (start.isEmpty() && !data.FileName.empty() && last.fileName() != last.filePath())
    start = last.absolutePath();
  if (start.isEmpty()) start = QDir::currentPath();
  dialog.setDirectory(start);
  if (!data.FileName.empty()) dialog.selectFile(last.fileName());

  if (dialog.exec() != QDialog::Accepted) return false;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return false;
  data.FileNames.clear();
  for (const QString& name : chosen) {
    // The paths are made absolute, so they still hold after the change of directory below.
    const QByteArray path = QFileInfo(name).absoluteFilePath().toUtf8();
    data.FileNames.emplace_back(path.constData(), static_cast<std::size_t>(path.size()));
  }
  const QFileInfo file(chosen.first());
  // FileName repeats the first entry of FileNames, so a caller that wants a single file need not
  // look at the list.
  data.FileName = data.FileNames.front();
  // As on the old platform, the chosen file's directory becomes current.
  change_dir(file.absolutePath().toUtf8().constData());
  return true;
}
