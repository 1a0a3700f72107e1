// Message boxes, the input dialog and the file-open dialog of the Qt backend,
// answered by a simulated user once they are on screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <cstring>
#include <filesystem>
#include <functional>

#include "framework/dialogs.h"
#include "framework/message_box.h"
#include "framework/pool_dialogs.h"
#include "framework/qt/qt_file_filter.h"
#include "framework/qt/qt_fixture.h"

namespace {

// Calls act with the first modal dialog of type D as soon as it is shown.
template <class D>
void when_shown(std::function<void(D&)> act) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* dialog = qobject_cast<D*>(w);
      if (dialog && dialog->isVisible()) {
        timer->stop();
        timer->deleteLater();
        act(*dialog);
        // A dialog that is still open, or a box it raised, fails the test
        // instead of waiting for a user who never comes.
        QTimer::singleShot(3000, [guard = QPointer<D>(dialog)] {
          if (!guard) return;
          for (QDialog* box : guard->template findChildren<QDialog*>())
            if (box->isVisible()) box->reject();
          if (guard->isVisible()) {
            ADD_FAILURE() << "dialog left open: " << guard->windowTitle().toStdString();
            guard->reject();
          }
        });
        return;
      }
    }
  });
  timer->start();
}

void key(QWidget& w, int k) {
  QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
  QApplication::sendEvent(&w, &press);
}

struct BoxCase {
  unsigned style;
  QMessageBox::StandardButtons buttons;
  QMessageBox::Icon icon;
  int escapeAnswer;
  QMessageBox::StandardButton enterPresses = QMessageBox::NoButton;
};

const BoxCase kBoxes[] = {
    {MB_OK, QMessageBox::Ok, QMessageBox::NoIcon, IDOK},
    {MB_OK | MB_ICONQUESTION, QMessageBox::Ok, QMessageBox::Question, IDOK},
    {MB_OK | MB_ICONEXCLAMATION, QMessageBox::Ok, QMessageBox::Warning, IDOK},
    {MB_YESNO | MB_ICONQUESTION, QMessageBox::Yes | QMessageBox::No, QMessageBox::Question, IDNO,
     QMessageBox::Yes},
    {MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, QMessageBox::Yes | QMessageBox::No,
     QMessageBox::Question, IDNO, QMessageBox::No},
    {MB_YESNOCANCEL | MB_ICONQUESTION, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
     QMessageBox::Question, IDCANCEL},
};

using QtDialogs = QtWindowTest;

TEST_F(QtDialogs, MessageBoxesHaveTheButtonsAndIconOfTheirStyle) {
  TQtPlatform real;
  for (const BoxCase& c : kBoxes) {
    SCOPED_TRACE(c.style);
    QMessageBox::StandardButtons shown;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString text, title;
    QMessageBox::StandardButton enter = QMessageBox::NoButton;
    when_shown<QMessageBox>([&](QMessageBox& box) {
      shown = box.standardButtons();
      if (box.defaultButton()) enter = box.standardButton(box.defaultButton());
      icon = box.icon();
      text = box.text();
      title = box.windowTitle();
      key(box, Qt::Key_Escape);
    });
    const int answer = real.MessageBox(nullptr, "Some <b>text</b> >>A<<", "Caption", c.style);
    EXPECT_EQ(shown, c.buttons);
    EXPECT_EQ(icon, c.icon);
    EXPECT_EQ(text.toStdString(), "Some <b>text</b> >>A<<");
    EXPECT_EQ(title.toStdString(), "Caption");
    EXPECT_EQ(answer, c.escapeAnswer);
    if (c.enterPresses != QMessageBox::NoButton) EXPECT_EQ(enter, c.enterPresses);
  }
}

TEST_F(QtDialogs, MessageBoxReturnsTheButtonPressed) {
  TQtPlatform real;
  const std::pair<QMessageBox::StandardButton, int> presses[] = {
      {QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
  for (const auto& [button, code] : presses) {
    when_shown<QMessageBox>([button = button](QMessageBox& box) { box.button(button)->click(); });
    EXPECT_EQ(real.MessageBox(nullptr, "Save?", "Save Method", MB_YESNOCANCEL | MB_ICONQUESTION),
              code);
  }
}

TEST_F(QtDialogs, InputDialogCopiesTheTypedTextBounded) {
  TQtPlatform real;
  char buffer[8] = "Ada";
  QString initial;
  when_shown<QInputDialog>([&](QInputDialog& d) {
    initial = d.textValue();
    d.setTextValue(
        QString::fromUtf8("Zo\xc3\xab Z\xc3\xa4hrin"));  // bytes 3 and 8 start 2-byte letters
    d.accept();
  });
  ASSERT_TRUE(real.InputDialog(nullptr, "Contestant Name", "Enter the new first name", buffer,
                               sizeof buffer));
  EXPECT_EQ(initial.toStdString(), "Ada");
  EXPECT_STREQ(buffer, "Zo\xc3\xab Z");  // cut before a letter that does not fit whole

  when_shown<QInputDialog>([](QInputDialog& d) { d.reject(); });
  EXPECT_FALSE(real.InputDialog(nullptr, "c", "p", buffer, sizeof buffer));
  EXPECT_STREQ(buffer, "Zo\xc3\xab Z");
}

TEST(QtFileFilter, DescriptionAndPatternPairsBecomeNameFilters) {
  EXPECT_EQ(qt_name_filters("Quorvane Data|*.QVR|"), QStringList{"Quorvane Data (*.QVR *.qvr)"});
  EXPECT_EQ(qt_name_filters("Text|*.txt;*.LST|All|*|"),
            (QStringList{"Text (*.txt *.TXT *.LST *.lst)", "All (*)"}));
  EXPECT_EQ(qt_name_filters(""), QStringList{"All files (*)"});
}

TEST_F(QtDialogs, FileOpenDialogUsesTheSettingsAndMakesTheFoldersCurrent) {
  TQtPlatform real;
  std::filesystem::create_directory(pool.path("week2"));
  pool.write("week2/ENTRY005.QVR", "x");
  TOpenSaveDialog::TData data(OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, "Quorvane Data|*.QVR|", nullptr,
                              "", "QVR");
  QStringList filters;
  QString suffix, startDir;
  QFileDialog::FileMode mode = QFileDialog::AnyFile;
  when_shown<QFileDialog>([&](QFileDialog& d) {
    filters = d.nameFilters();
    suffix = d.defaultSuffix();
    startDir = d.directory().absolutePath();
    mode = d.fileMode();
    d.selectFile(QString::fromStdString(pool.path("week2/ENTRY005")));  // typed without extension
    QMetaObject::invokeMethod(&d, "accept");
  });
  ASSERT_TRUE(real.FileOpenDialog(nullptr, data));
  EXPECT_EQ(filters, QStringList{"Quorvane Data (*.QVR *.qvr)"});
  EXPECT_EQ(suffix.toStdString(), "QVR");
  EXPECT_EQ(mode, QFileDialog::ExistingFile);
  EXPECT_EQ(std::filesystem::path(startDir.toStdString()), std::filesystem::path(pool.dir()));
  EXPECT_EQ(data.FileName, pool.path("week2/ENTRY005.QVR"));
  EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(pool.path("week2")));

  // Next time the dialog starts in the now current folder, offering the name.
  data.FileName = "ENTRY005.QVR";
  QString offered;
  when_shown<QFileDialog>([&](QFileDialog& d) {
    startDir = d.directory().absolutePath();
    offered = d.selectedFiles().value(0);
    d.reject();
  });
  EXPECT_FALSE(real.FileOpenDialog(nullptr, data));
  EXPECT_EQ(std::filesystem::path(startDir.toStdString()),
            std::filesystem::path(pool.path("week2")));
  EXPECT_TRUE(offered.endsWith("ENTRY005.QVR")) << offered.toStdString();
  EXPECT_EQ(data.FileName, "ENTRY005.QVR");
}

// Calls act with the visible top-level dialog of that title once it is shown.
void when_titled(const QString& title, std::function<void(QDialog&)> act) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, title, act] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* dialog = qobject_cast<QDialog*>(w);
      if (!dialog || !dialog->isVisible() || dialog->windowTitle() != title) continue;
      timer->stop();
      timer->deleteLater();
      act(*dialog);
      return;
    }
  });
  timer->start();
}

TEST_F(QtDialogs, PasteAListTakesOnlyPlainTextFromTheClipboard) {
  // Whatever the clipboard holds, Ctrl+V in the list box pastes its plain
  // text, or nothing: an empty text, no text at all or rich text alike.
  TQtPlatform real;
  TTextGrid grid;
  grid.caption = "Teams";
  grid.groups.push_back({"Region", {"Seed 1"}});
  grid.paste = [](const std::string&, std::string& msg) {
    msg = "none";
    return std::vector<std::string>();
  };
  struct Case {
    const char* name;
    std::function<QMimeData*()> mime;
    const char* want;
  };
  const Case cases[] = {
      {"empty text",
       [] {
         auto* m = new QMimeData;
         m->setText(QString());
         return m;
       },
       ""},
      {"no formats", [] { return new QMimeData; }, ""},
      {"plain text",
       [] {
         auto* m = new QMimeData;
         m->setText("Duke\nZo\u00eb");
         return m;
       },
       "Duke\nZo\u00eb"},
      {"rich text",
       [] {
         auto* m = new QMimeData;
         m->setHtml("<b>Kansas</b><br><i>Gonzaga</i>");
         m->setText("Kansas\nGonzaga");
         return m;
       },
       "Kansas\nGonzaga"},
      {"rich text only",
       [] {
         auto* m = new QMimeData;
         m->setHtml("<b>Kansas</b>");
         return m;
       },
       "Kansas"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QApplication::clipboard()->setMimeData(c.mime());
    QString pasted = "not pasted";
    bool rich = true;
    when_titled("Teams", [&](QDialog& teams) {
      for (QPushButton* b : teams.findChildren<QPushButton*>())
        if (b->text() == "&Paste a list...") {
          when_titled("Paste a list", [&](QDialog& ask) {
            auto* text = ask.findChild<QPlainTextEdit*>();
            ASSERT_NE(text, nullptr);
            text->setFocus();
            QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
            QApplication::sendEvent(text, &press);
            pasted = text->toPlainText();
            rich = text->document()->toHtml().contains("font-weight:700");
            ask.reject();
            QTimer::singleShot(0, &teams, &QDialog::reject);
          });
          b->click();
        }
    });
    std::vector<std::string> values{""}, names;
    EXPECT_FALSE(real.EditTextGrid(nullptr, grid, values, names));
    EXPECT_EQ(pasted.toStdString(), QString(c.want).toStdString());
    EXPECT_FALSE(rich);
  }
  QApplication::clipboard()->clear();
}

}  // namespace
