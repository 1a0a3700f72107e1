/*
 * Holds a line edit to a byte budget: the validator judges each edit by its UTF-8 size, and an
 * optional note is rewritten whenever the text changes.
 */
#include "framework/qt/qt_byte_limit.h"

#include <QLabel>
#include <QLineEdit>

// Invalid, unlike Intermediate, makes the field refuse the edit. Five letters of 2 bytes each need
// 10, so a limit of 9 stops the fifth.
QValidator::State TByteLimitValidator::validate(QString& input, int&) const {
  return input.toUtf8().size() <= maxBytes_ ? Acceptable : Invalid;
}

QString qt_room_used(const QString& text, int maxBytes) {
  const auto used = text.toUtf8().size();
  QString out = QStringLiteral("room used: %1 of %2").arg(used).arg(maxBytes);
  // Say why a name of fewer letters is full.
  if (used != text.size()) out += QStringLiteral(" (\u00e9, \u00f1 and the like take 2)");
  return out;
}

void qt_limit_field(QLineEdit* field, int maxBytes, QLabel* note, const QString& what) {
  field->setMaxLength(maxBytes);  // never more characters than bytes
  field->setValidator(new TByteLimitValidator(maxBytes, field));
  if (!note) return;
  auto show = [field, note, maxBytes, what] {
    const QString used = qt_room_used(field->text(), maxBytes);
    note->setText(what.isEmpty() ? used : what + QStringLiteral(": ") + used);
  };
  // With note as the context, the connection ends when either widget is destroyed.
  QObject::connect(field, &QLineEdit::textChanged, note, show);
  show();
}
