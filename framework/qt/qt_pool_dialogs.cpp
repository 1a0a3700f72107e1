// Settings kept by QSettings, the choice box, the folder dialog, the grid
// of text fields and the form of fields.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QTextDocumentFragment>
#include <QVBoxLayout>
#include <algorithm>

#include "framework/qt/qt_byte_limit.h"
#include "framework/qt/qt_platform.h"
#include "framework/qt/qt_text.h"

namespace {

// A box for pasted text that takes only the plain text of what is pasted or
// dropped (of rich text without a plain form, its words), and nothing when
// there is none. Qt's own paste reads the first of
// the formats offered without checking that there is one, and ends the
// program on a clipboard that offers none.
class TPlainPasteEdit : public QPlainTextEdit {
 protected:
  // Rich text counts as insertable because its words can be extracted; a source with neither form,
  // such as a bare image, is refused.
  bool canInsertFromMimeData(const QMimeData* source) const override {
    return source && (source->hasText() || source->hasHtml());
  }
  // Plain text wins when both forms are offered. HTML alone, such as "<b>Ann</b>", goes in as
  // "Ann", without its formatting.
  void insertFromMimeData(const QMimeData* source) override {
    if (!source) return;
    QString text;
    if (source->hasText())
      text = source->text();
    else if (source->hasHtml())
      text = QTextDocumentFragment::fromHtml(source->html()).toPlainText();
    // Inserting replaces the selection, so an empty paste is skipped to leave selected text as it
    // was.
    if (!text.isEmpty()) insertPlainText(text);
  }
};

// The folder dialog of a folder the caller may still have to make: a typed
// name of no folder is taken as it stands (Qt's own dialog refuses it with
// "Directory not found").
class TNewFolderDialog : public QFileDialog {
 public:
  TNewFolderDialog(QWidget* parent, const QString& caption, const QString& start)
      : QFileDialog(parent, caption, start) {
    setFileMode(QFileDialog::Directory);
    setOption(QFileDialog::ShowDirsOnly);
    // A native dialog would not go through the accept() below, so Qt's own widget dialog is
    // required for the override to work.
    setOption(QFileDialog::DontUseNativeDialog);
  }
  // A name that does not exist yet goes straight to QDialog::accept, past QFileDialog's check of
  // the folder. An existing path still takes the normal route. Either way the caller reads the
  // result from selectedFiles().
  void accept() override {
    const QStringList chosen = selectedFiles();
    if (!chosen.isEmpty() && !QFileInfo::exists(chosen.first())) {
      QDialog::accept();
      return;
    }
    QFileDialog::accept();
  }
};

}  // namespace

// A key that was never set yields an invalid QVariant and so an empty string; callers cannot tell
// it from a stored empty value.
std::string TQtPlatform::Setting(const std::string& key) {
  QSettings settings;
  return settings.value(qt_text(key.c_str())).toString().toStdString();
}

void TQtPlatform::SetSetting(const std::string& key, const std::string& value) {
  QSettings settings;
  // Key and value pass through c_str(), so text after an embedded null byte is not stored.
  settings.setValue(qt_text(key.c_str()), qt_text(value.c_str()));
}

// Returns the index of the clicked choice in choices, or -1 when the box is cancelled or closed.
// With the choices "Replace" and "Keep", clicking "Keep" returns 1.
int TQtPlatform::ChoiceDialog(TWindow* parent, const char* caption, const char* text,
                              const std::vector<std::string>& choices, bool cancel_is_default) {
  QMessageBox box(DialogParent(parent));
  box.setWindowTitle(qt_text(caption));
  box.setText(qt_text(text));
  box.setIcon(QMessageBox::Question);
  std::vector<QPushButton*> buttons;
  for (const std::string& c : choices)
    buttons.push_back(box.addButton(qt_text(c.c_str()), QMessageBox::AcceptRole));
  QPushButton* cancel = box.addButton(QMessageBox::Cancel);
  // The default button is the one Enter presses. With no choices and cancel_is_default false, the
  // pick is left to QMessageBox.
  if (cancel_is_default)
    box.setDefaultButton(cancel);
  else if (!buttons.empty())
    box.setDefaultButton(buttons.front());
  box.exec();
  // The clicked button is compared by pointer because exec() gives no usable index for buttons
  // added with custom text.
  for (std::size_t i = 0; i < buttons.size(); ++i)
    if (box.clickedButton() == buttons[i]) return static_cast<int>(i);
  return -1;
}

// path is both the starting folder and the result; it is written only when a folder was chosen, so
// a cancelled dialog leaves it unchanged.
bool TQtPlatform::FolderDialog(TWindow* parent, const char* caption, std::string& path,
                               bool may_be_new) {
  if (may_be_new) {
    TNewFolderDialog dialog(DialogParent(parent), qt_text(caption), qt_text(path.c_str()));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    // The folder named here may not exist yet; making it is left to the caller.
    path = dialog.selectedFiles().first().toStdString();
    return true;
  }
  const QString chosen = QFileDialog::getExistingDirectory(DialogParent(parent), qt_text(caption),
                                                           qt_text(path.c_str()));
  if (chosen.isEmpty()) return false;
  path = chosen.toStdString();
  return true;
}

// Shows one box per group, each with a name field followed by a field per label. values is one
// flat list running through the groups in order, and group_names has one entry per group. Both are
// overwritten only after OK has passed the check; on cancel they keep their contents.
bool TQtPlatform::EditTextGrid(TWindow* parent, const TTextGrid& grid,
                               std::vector<std::string>& values,
                               std::vector<std::string>& group_names) {
  QDialog dialog(DialogParent(parent));
  dialog.setWindowTitle(qt_text(grid.caption.c_str()));
  auto* layout = new QVBoxLayout(&dialog);
  auto* intro = new QLabel(qt_text(grid.intro.c_str()));
  intro->setWordWrap(true);
  layout->addWidget(intro);

  auto* area = new QScrollArea;
  auto* inner = new QWidget;
  auto* groups = new QGridLayout(inner);
  std::vector<QLineEdit*> fields;
  std::vector<QLineEdit*> names;
  const QString widest = qt_text(grid.widest_value.c_str());
  // Runs on across the groups and is not reset. With groups of 3 and 2 labels, the first field of
  // the second group takes values[3]. Fields beyond the end of values start empty.
  std::size_t v = 0;
  for (std::size_t g = 0; g < grid.groups.size(); ++g) {
    const TTextGrid::TGroup& group = grid.groups[g];
    auto* box = new QGroupBox(qt_text(group.title.c_str()));
    auto* form = new QFormLayout(box);
    auto* name =
        new QLineEdit(g < group_names.size() ? qt_text(group_names[g].c_str()) : QString());
    name->setPlaceholderText(qt_text(grid.group_name_hint.c_str()));
    name->setMinimumWidth(name->fontMetrics().horizontalAdvance(widest) + 16);
    form->addRow(qt_text(grid.group_name_label.c_str()), name);
    names.push_back(name);
    for (const std::string& label : group.labels) {
      auto* field = new QLineEdit(v < values.size() ? qt_text(values[v].c_str()) : QString());
      if (grid.field_bytes > 0) {
        qt_limit_field(field, static_cast<int>(grid.field_bytes));
        // Kept on the field so the line below the grid can name it as "group title, label" without
        // looking up its group again.
        field->setProperty("qv_label",
                           QString(box->title() + QStringLiteral(", ") + qt_text(label.c_str())));
      }
      // Room for the longest values the caller expects.
      field->setMinimumWidth(field->fontMetrics().horizontalAdvance(widest) + 16);
      form->addRow(qt_text(label.c_str()), field);
      fields.push_back(field);
      ++v;
    }
    // Fills the grid row by row: with 2 across, the group at index 3 lands in row 1, column 1. A
    // count of zero becomes 1, which avoids dividing by zero.
    const int across = grid.groups_across > 0 ? grid.groups_across : 1;
    groups->addWidget(box, static_cast<int>(g) / across, static_cast<int>(g) % across);
  }
  area->setWidget(inner);
  area->setWidgetResizable(true);
  layout->addWidget(area);

  // The room the focused field's name uses of what the file holds.
  auto* room = new QLabel;
  room->setObjectName(QStringLiteral("room"));
  if (grid.field_bytes > 0) {
    const int limit = static_cast<int>(grid.field_bytes);
    room->setText(qt_text(grid.room_note.c_str()));
    // Captures the label and limit by value because the connections run it after this block has
    // ended.
    auto show = [room, limit](QLineEdit* f) {
      room->setText(f->property("qv_label").toString() + QStringLiteral(": ") +
                    qt_room_used(f->text(), limit));
    };
    for (QLineEdit* f : fields) {
      QObject::connect(f, &QLineEdit::textChanged, room, [show, f] { show(f); });
      // Setting text from code can also move a field's cursor; the focus test keeps such moves
      // from switching the line to a field the user is not in.
      QObject::connect(f, &QLineEdit::cursorPositionChanged, room, [show, f] {
        if (f->hasFocus()) show(f);
      });
    }
    // Shows a field's use as soon as it gains focus, before anything is typed. The label is the
    // context object, so the connection ends with the dialog although the application object lives
    // on.
    QObject::connect(qApp, &QApplication::focusChanged, room,
                     [show, fields](QWidget*, QWidget* now) {
                       for (QLineEdit* f : fields)
                         if (f == now) show(f);
                     });
  }
  layout->addWidget(room);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  if (grid.paste) {
    QPushButton* paste =
        buttons->addButton(qt_text(grid.paste_label.c_str()), QDialogButtonBox::ActionRole);
    // Capturing by reference works because the button can be clicked only while dialog.exec()
    // below is running, when these locals still exist.
    QObject::connect(paste, &QPushButton::clicked, [&] {
      QDialog ask(&dialog);
      ask.setWindowTitle(qt_text(grid.paste_caption.c_str()));
      auto* l = new QVBoxLayout(&ask);
      l->addWidget(new QLabel(qt_text(grid.paste_prompt.c_str())));
      auto* text = new TPlainPasteEdit;
      l->addWidget(text);
      auto* b = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
      QObject::connect(b, &QDialogButtonBox::accepted, &ask, &QDialog::accept);
      QObject::connect(b, &QDialogButtonBox::rejected, &ask, &QDialog::reject);
      l->addWidget(b);
      ask.resize(420, 480);
      // A list with bad lines comes back as it was pasted, to be mended.
      while (ask.exec() == QDialog::Accepted) {
        std::string message;
        const std::vector<std::string> pasted =
            grid.paste(text->toPlainText().toStdString(), message);
        // An empty result means the text was refused: the message is shown and the same box
        // reopens with its text intact.
        if (pasted.empty()) {
          QMessageBox::warning(&ask, qt_text(grid.caption.c_str()), qt_text(message.c_str()));
          continue;
        }
        // Stops at the shorter of the two lists. With 8 fields and 3 pasted values, the last 5
        // fields keep their text; group names are not touched.
        for (std::size_t i = 0; i < fields.size() && i < pasted.size(); ++i)
          fields[i]->setText(qt_text(pasted[i].c_str()));
        return;
      }
    });
  }
  // Reads the fields in the order they were made, which is the flat order of values, so the check
  // and the final result see the same layout.
  auto collect = [&] {
    std::vector<std::string> out;
    for (QLineEdit* f : fields) out.push_back(f->text().toStdString());
    return out;
  };
  // OK does not accept the dialog directly: a non-empty refusal is shown and the dialog stays open
  // with what was typed. Without a check function the refusal is empty and the dialog closes.
  QObject::connect(buttons, &QDialogButtonBox::accepted, [&] {
    std::vector<std::string> typed_names;
    for (QLineEdit* n : names) typed_names.push_back(n->text().toStdString());
    const std::string refusal = grid.check ? grid.check(collect(), typed_names) : std::string();
    if (!refusal.empty()) {
      QMessageBox::warning(&dialog, qt_text(grid.caption.c_str()), qt_text(refusal.c_str()));
      return;
    }
    dialog.accept();
  });
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  // As large as the four regions want, within the screen with room for the
  // frame: on a small screen the fields scroll and the buttons stay in view.
  QSize size(1240, 720);
  // On an available area of 1366 by 728 the limit is 1350 by 680, so the dialog opens at 1240 by
  // 680.
  if (const QScreen* screen = dialog.screen())
    size = size.boundedTo(screen->availableGeometry().size() - QSize(16, 48));
  dialog.resize(size);
  if (dialog.exec() != QDialog::Accepted) return false;
  // The result has exactly one entry per field, whatever length values had on entry.
  values = collect();
  group_names.clear();
  for (QLineEdit* n : names) group_names.push_back(n->text().toStdString());
  return true;
}

// Shows one row per field: a text box when the field has no choices, otherwise a drop-down list.
// values matches form.fields by index and is replaced only when the dialog is accepted.
bool TQtPlatform::EditFieldForm(TWindow* parent, const TFieldForm& form,
                                std::vector<std::string>& values) {
  QDialog dialog(DialogParent(parent));
  dialog.setWindowTitle(qt_text(form.caption.c_str()));
  auto* layout = new QVBoxLayout(&dialog);
  if (!form.intro.empty()) {
    auto* intro = new QLabel(qt_text(form.intro.c_str()));
    intro->setWordWrap(true);
    layout->addWidget(intro);
  }
  auto* rows = new QFormLayout;
  // For each index exactly one of the two vectors gets a widget; collect() relies on this when it
  // falls back to the combo box.
  std::vector<QLineEdit*> edits(form.fields.size(), nullptr);
  std::vector<QComboBox*> combos(form.fields.size(), nullptr);
  for (std::size_t i = 0; i < form.fields.size(); ++i) {
    const TFieldForm::TField& field = form.fields[i];
    const QString value = i < values.size() ? qt_text(values[i].c_str()) : QString();
    if (field.choices.empty()) {
      auto* edit = new QLineEdit(value);
      edit->setPlaceholderText(qt_text(field.hint.c_str()));
      edits[i] = edit;
      rows->addRow(qt_text(field.label.c_str()), edit);
    } else {
      auto* combo = new QComboBox;
      for (const std::string& c : field.choices) combo->addItem(qt_text(c.c_str()));
      // findText gives -1 for a value that is not among the choices, and max turns that into the
      // first one. With "Low" and "High", the value "High" selects index 1, while "Medium" selects
      // "Low", which is then what OK returns.
      combo->setCurrentIndex(std::max(0, combo->findText(value)));
      if (!field.hint.empty()) combo->setToolTip(qt_text(field.hint.c_str()));
      combos[i] = combo;
      rows->addRow(qt_text(field.label.c_str()), combo);
    }
  }
  layout->addLayout(rows);
  auto* preview = new QLabel;
  preview->setObjectName(QStringLiteral("preview"));
  preview->setWordWrap(true);
  layout->addWidget(preview);

  auto collect = [&] {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < form.fields.size(); ++i)
      out.push_back(edits[i] ? edits[i]->text().toStdString()
                             : combos[i]->currentText().toStdString());
    return out;
  };
  // The preview gets the values as they stand, before any check, so form.preview must cope with
  // half-typed input.
  auto show_preview = [&] {
    if (form.preview) preview->setText(qt_text(form.preview(collect()).c_str()));
  };
  // Connected only after the widgets have their starting values, so filling them does not trigger
  // previews; the single call after the loop shows the first one.
  for (std::size_t i = 0; i < form.fields.size(); ++i) {
    if (edits[i]) QObject::connect(edits[i], &QLineEdit::textChanged, preview, show_preview);
    if (combos[i])
      QObject::connect(combos[i], &QComboBox::currentIndexChanged, preview, show_preview);
  }
  show_preview();

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  // The check sees the same collected values that are returned on acceptance; a refusal keeps the
  // form open for correction.
  QObject::connect(buttons, &QDialogButtonBox::accepted, [&] {
    const std::string refusal = form.check ? form.check(collect()) : std::string();
    if (!refusal.empty()) {
      QMessageBox::warning(&dialog, qt_text(form.caption.c_str()), qt_text(refusal.c_str()));
      return;
    }
    dialog.accept();
  });
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  dialog.setMinimumWidth(480);
  if (dialog.exec() != QDialog::Accepted) return false;
  values = collect();
  return true;
}
