// A text field that takes at most the bytes of UTF-8 a file stores for it:
// typing or pasting past the limit is refused there and then, never cut
// later, and a line beside the field says how much of the room is used.
#pragma once

#include <QString>
#include <QValidator>

class QLabel;
class QLineEdit;

class TByteLimitValidator : public QValidator {
 public:
  TByteLimitValidator(int maxBytes, QObject* parent) : QValidator(parent), maxBytes_(maxBytes) {}
  State validate(QString& input, int& pos) const override;

 private:
  int maxBytes_;
};

// "room used: 12 of 20": the room a text takes in a field of maxBytes.
QString qt_room_used(const QString& text, int maxBytes);

// Limits field to maxBytes of UTF-8 and keeps note (when given) telling the
// room used as the text changes, headed by what.
void qt_limit_field(QLineEdit* field, int maxBytes, QLabel* note = nullptr,
                    const QString& what = QString());
