/*
 * Decodes incoming bytes as UTF-8 and reads the whole text again as Latin-1 if any sequence is
 * invalid; outgoing text is cut to the buffer, less one byte for the terminator.
 */
#include "framework/qt/qt_text.h"

#include <QByteArray>
#include <QStringDecoder>
#include <cstring>

#include "sys/utf8_cut.h"

QString qt_text(const char* text, int len) {
  if (!text) return QString();
  if (len < 0) len = static_cast<int>(std::strlen(text));
  const QByteArrayView bytes(text, len);
  // Stateless makes a sequence cut off at the end count as an error instead of being held for
  // another call, so it too leads to Latin-1.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString out = utf8(bytes);
  if (!utf8.hasError()) return out;
  return QString::fromLatin1(text, len);
}

void qt_copy_text(const QString& text, char* buffer, int size) {
  if (!buffer || size < 1) return;
  const QByteArray bytes = text.toUtf8();
  int n = static_cast<int>(bytes.size());
  n = static_cast<int>(
      utf8_cut(bytes.constData(), static_cast<std::size_t>(n), static_cast<std::size_t>(size - 1)));
  std::memcpy(buffer, bytes.constData(), static_cast<std::size_t>(n));
  buffer[n] = '\0';
}
