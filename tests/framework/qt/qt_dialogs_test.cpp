// Message boxes, the input dialog and the file-open dialog of the Qt backend,
// answered by a simulated user once they are on screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <cstring>
#include <filesystem>
#include <functional>

#include "framework/dialogs.h"
#include "framework/message_box.h"
#include "framework/pool_dialogs.h"
#include "framework/print_job.h"
#include "framework/printer.h"
#include "framework/qt/qt_file_filter.h"
#include "framework/qt/qt_fixture.h"
#include "framework/task_dialogs.h"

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

// Types text into w one key at a time, as a keyboard would (letters beyond
// ASCII included).
void type_text(QWidget* w, const QString& text) {
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &press);
  }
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

// Enter presses the first choice, or Cancel where the caller asks for it, as
// the save check does: a save despite a concern is made on purpose.
TEST_F(QtDialogs, ChoiceBoxEnterPressesTheFirstChoiceOrCancelWhenAsked) {
  TQtPlatform real;
  const std::pair<bool, int> cases[] = {{false, 0}, {true, -1}};
  for (const auto& [cancel_is_default, answer] : cases) {
    SCOPED_TRACE(cancel_is_default);
    bool had_default = false;
    when_shown<QMessageBox>([&had_default](QMessageBox& box) {
      had_default = box.defaultButton() != nullptr;
      if (had_default)
        box.defaultButton()->click();
      else
        box.reject();
    });
    EXPECT_EQ(real.ChoiceDialog(nullptr, "Save Check", "Save anyway?", {"Save Anyway", "Other"},
                                cancel_is_default),
              answer);
    EXPECT_TRUE(had_default);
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

// Typing past what the buffer holds is refused in the field, which says how
// much of its room is used: nothing typed is cut at OK.
TEST_F(QtDialogs, InputDialogTakesNoMoreThanTheBufferHolds) {
  TQtPlatform real;
  char buffer[21] = "";
  QString label, typed;
  when_shown<QInputDialog>([&](QInputDialog& d) {
    auto* field = d.findChild<QLineEdit*>();
    ASSERT_NE(field, nullptr);
    type_text(field, QString::fromUtf8("Mu\u00f1oz-Garc\u00eda Jos\u00e9 Luis"));
    typed = field->text();
    label = d.labelText();
    d.accept();
  });
  ASSERT_TRUE(real.InputDialog(nullptr, "Contestant Name", "Enter the new first name", buffer,
                               sizeof buffer));
  EXPECT_EQ(typed.toStdString(), "Mu\u00f1oz-Garc\u00eda Jos\u00e9");  // 20 bytes
  EXPECT_STREQ(buffer, "Mu\u00f1oz-Garc\u00eda Jos\u00e9");
  EXPECT_TRUE(label.startsWith("Enter the new first name\nroom used: 20 of 20"))
      << label.toStdString();
}

// The new pool's folder dialog takes a typed folder that does not exist yet
// (Qt's own refuses it: "Directory not found"), for the caller to make.
TEST_F(QtDialogs, FolderDialogTakesATypedFolderThatDoesNotExistYet) {
  TQtPlatform real;
  const QString start = QDir::tempPath();
  const QString fresh =
      QStringLiteral("qv-no-such-folder-%1").arg(QCoreApplication::applicationPid());
  when_shown<QFileDialog>([&](QFileDialog& d) {
    auto* name = d.findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    name->setText(fresh);
    QMetaObject::invokeMethod(&d, "accept");
  });
  std::string path = start.toStdString();
  ASSERT_TRUE(real.FolderDialog(nullptr, "New Pool", path, true));
  EXPECT_EQ(QDir::cleanPath(QString::fromStdString(path)), QDir(start).filePath(fresh));
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(path)));
}

// The print dialog offers the file the caller suggests (the pool folder),
// and printing to a file writes it there.
TEST_F(QtDialogs, PrintDialogOffersTheSuggestedFile) {
  struct TOnePage : TPrintout {
    TOnePage() : TPrintout("Print Results") {}
    bool HasPage(int page) override { return page == 1; }
    void PrintPage(int, TRect&, unsigned) override { DC->TextOut(100, 100, "Standings", 9); }
  } printout;
  TQtPlatform real;
  TPrinter printer;
  printer.SuggestedFileName = pool.path("standings-2027-03-21.pdf");
  QString offered;
  when_shown<QPrintDialog>([&](QPrintDialog& d) {
    QTimer::singleShot(20, &d, [&] {
      if (auto* file = d.findChild<QLineEdit*>("filename")) offered = file->text();
      d.accept();
    });
  });
  EXPECT_TRUE(real.Print(nullptr, printer, printout, true));
  EXPECT_EQ(offered.toStdString(), printer.SuggestedFileName);
  EXPECT_TRUE(pool.exists("standings-2027-03-21.pdf"));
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
  grid.paste_label = "&Paste a list...";
  grid.paste_caption = "Paste a list";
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

// The fields take no more than field_bytes; a pasted list that is refused
// comes back as it was pasted; a refusal at OK keeps every edit.
TEST_F(QtDialogs, TeamsGridKeepsWhatWasTypedAndPasted) {
  TQtPlatform real;
  TTextGrid grid;
  grid.caption = "Teams";
  grid.groups.push_back({"Region", {"Seed 1", "Seed 16"}});
  grid.field_bytes = 19;
  grid.paste_label = "&Paste a list...";
  grid.paste_caption = "Paste a list";
  int pastes = 0;
  grid.paste = [&](const std::string&, std::string& msg) {
    msg = "Line 1 is bad.\nLine 2 is bad.";
    ++pastes;
    return std::vector<std::string>();
  };
  int checks = 0;
  grid.check = [&](const std::vector<std::string>&, const std::vector<std::string>&) {
    return ++checks == 1 ? std::string("moved") : std::string();
  };
  QString typed, room, second_paste, warning;
  when_titled("Teams", [&](QDialog& teams) {
    auto fields = teams.findChildren<QLineEdit*>();
    ASSERT_EQ(fields.size(), 3);  // the region's name and two seeds
    QLineEdit* seed = fields[1];
    seed->setFocus();
    type_text(seed, QString::fromUtf8("Ga\u00ebls de Montr\u00e9al Nord"));
    typed = seed->text();
    room = teams.findChild<QLabel*>("room")->text();
    for (QPushButton* b : teams.findChildren<QPushButton*>())
      if (b->text() == "&Paste a list...") {
        when_titled("Paste a list", [&](QDialog& ask) {
          ask.findChild<QPlainTextEdit*>()->setPlainText("Duke\nBad\a");
          when_shown<QMessageBox>([&](QMessageBox& box) {
            warning = box.text();
            box.accept();
            // The list box again, with the text as it was.
            QTimer::singleShot(50, [&] {
              second_paste = ask.findChild<QPlainTextEdit*>()->toPlainText();
              ask.reject();
              // OK twice: refused once (the dialog stays), then taken.
              QTimer::singleShot(0, [&] {
                for (QPushButton* ok : teams.findChildren<QPushButton*>())
                  if (ok->text() == "OK" || ok->text() == "&OK") {
                    when_shown<QMessageBox>([](QMessageBox& refusal) { refusal.accept(); });
                    ok->click();
                    QTimer::singleShot(100, [ok] { ok->click(); });
                  }
              });
            });
          });
          ask.accept();
        });
        b->click();
      }
  });
  std::vector<std::string> values{"", ""}, names;
  QSize shown, screen_room;
  when_titled("Teams", [&](QDialog& teams) {
    shown = teams.size();
    screen_room = teams.screen()->availableGeometry().size();
  });
  ASSERT_TRUE(real.EditTextGrid(nullptr, grid, values, names));
  // Within the screen, so that its buttons can be reached.
  EXPECT_LE(shown.width(), screen_room.width());
  EXPECT_LE(shown.height(), screen_room.height());
  EXPECT_EQ(typed.toStdString(), "Ga\u00ebls de Montr\u00e9al");  // 19 bytes; " Nord" refused
  EXPECT_TRUE(room.contains("room used: 19 of 19")) << room.toStdString();
  EXPECT_EQ(warning.toStdString(), "Line 1 is bad.\nLine 2 is bad.");
  EXPECT_EQ(second_paste.toStdString(), "Duke\nBad\a");
  EXPECT_EQ(pastes, 1);
  EXPECT_EQ(checks, 2);
  EXPECT_EQ(values[0], "Ga\u00ebls de Montr\u00e9al");
}

// The table of results: sorted by its sort column from the order laid out,
// so that ties stand as the caller ranked them, and every column within the
// dialog's width, with no scrolling across.
TEST_F(QtDialogs, TableSortsFromTheOrderLaidOutAndFitsItsWidth) {
  TQtPlatform real;
  TTable table;
  table.caption = "Chances";
  table.columns = {{"Name", false}, {"File", false, true}, {"First %", true}};
  // Six columns that stay and four that give way, too many for the width.
  for (int c = 0; c < 10; ++c)
    table.columns.push_back({(c < 6 ? "Seeded " : "Won alone ") + std::to_string(c), true, c >= 6});
  const char* firsts[] = {"1.000", "2.000", "1.000", "2.000", "2.000"};
  for (int r = 0; r < 5; ++r) {
    std::vector<std::string> row = {"Row " + std::to_string(r) + std::string(40, 'x'),
                                    "ENTRY00" + std::to_string(r) + ".QVR", firsts[r]};
    for (int c = 0; c < 10; ++c) row.push_back(c < 6 ? "12.345" : "123456789012");
    table.rows.push_back(row);
    table.details.push_back("details " + std::to_string(r));
  }
  table.sort_column = 2;
  table.sort_descending = true;
  table.row_order = {3, 1, 4, 0, 2};
  std::vector<std::string> order;
  int columns_width = 0, room = 0;
  bool scrolls = true;
  when_shown<QDialog>([&](QDialog& d) {
    d.resize(900, 500);
    QApplication::processEvents();
    auto* grid = d.findChild<QTableWidget*>();
    ASSERT_NE(grid, nullptr);
    for (int r = 0; r < grid->rowCount(); ++r)
      order.push_back(grid->item(r, 1)->text().toStdString());
    for (int c = 0; c < grid->columnCount(); ++c)
      if (!grid->isColumnHidden(c)) columns_width += grid->columnWidth(c);
    room = grid->viewport()->width();
    scrolls = grid->horizontalScrollBar()->isVisible();
    d.reject();
  });
  real.ShowTable(nullptr, table);
  EXPECT_EQ(order, (std::vector<std::string>{"ENTRY003.QVR", "ENTRY001.QVR", "ENTRY004.QVR",
                                             "ENTRY000.QVR", "ENTRY002.QVR"}));
  EXPECT_GT(room, 0);
  EXPECT_LE(columns_width, room);
  EXPECT_FALSE(scrolls);
}

// A table whose long column is the one to cut (the final-four outcomes):
// it takes what the others leave, cut short, and the names beside it stay
// whole, with no scrolling across.
TEST_F(QtDialogs, ALongColumnChosenToStretchIsCutBeforeTheNames) {
  TQtPlatform real;
  TTable table;
  table.caption = "Final Four";
  table.columns = {{"#", true}, {"Outcome"}, {"First"}, {"Total", true}};
  table.stretch_column = 1;
  std::string outcome;
  for (int g = 0; g < 7; ++g) outcome += "Elkridge Mountainee over Brookfield State \xc3\x9c, ";
  const std::string names = "Łukasiewicz-Ébène, Zoë; Worthington-Blakesly, Bernard";
  for (int r = 0; r < 40; ++r) {
    table.rows.push_back({std::to_string(r + 1), outcome, names, "487"});
    table.details.push_back(outcome);
  }
  table.sort_column = 0;
  int number = 0, first = 0, first_needs = 0, columns_width = 0, room = 0;
  bool scrolls = true;
  when_shown<QDialog>([&](QDialog& d) {
    d.resize(1200, 640);
    QApplication::processEvents();
    auto* grid = d.findChild<QTableWidget*>();
    ASSERT_NE(grid, nullptr);
    for (int c = 0; c < grid->columnCount(); ++c)
      if (!grid->isColumnHidden(c)) columns_width += grid->columnWidth(c);
    number = grid->columnWidth(0);
    first = grid->columnWidth(2);
    first_needs = grid->fontMetrics().horizontalAdvance(QString::fromStdString(names));
    room = grid->viewport()->width();
    scrolls = grid->horizontalScrollBar()->isVisible();
    d.reject();
  });
  real.ShowTable(nullptr, table);
  EXPECT_GT(room, 0);
  EXPECT_LE(columns_width, room);
  EXPECT_FALSE(scrolls);
  EXPECT_GE(first, first_needs);
  EXPECT_LT(number, 100);
}

}  // namespace
