#include "framework/qt/qt_text.h"

#include <QByteArray>
#include <QStringDecoder>
#include <cstring>

QString qt_text(const char* text, int len) {
  if (!text) return QString();
  if (len < 0) len = static_cast<int>(std::strlen(text));
  const QByteArrayView bytes(text, len);
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString out = utf8(bytes);
  if (!utf8.hasError()) return out;
  return QString::fromLatin1(text, len);
}

void qt_copy_text(const QString& text, char* buffer, int size) {
  if (!buffer || size < 1) return;
  const QByteArray bytes = text.toUtf8();
  int n = static_cast<int>(bytes.size());
  if (n > size - 1) {
    n = size - 1;
    // Step back over continuation bytes to the start of the cut character.
    while (n > 0 && (static_cast<unsigned char>(bytes[n]) & 0xC0) == 0x80) --n;
  }
  std::memcpy(buffer, bytes.constData(), static_cast<std::size_t>(n));
  buffer[n] = '\0';
}
