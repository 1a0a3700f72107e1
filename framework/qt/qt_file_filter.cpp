/*
 * Splits a dialog filter at each '|' into description and pattern pairs and writes each pair as
 * one Qt name filter.
 */
#include "framework/qt/qt_file_filter.h"

#include "framework/qt/qt_text.h"

QStringList qt_name_filters(const std::string& filter) {
  const QStringList parts = qt_text(filter.c_str()).split(QLatin1Char('|'));
  QStringList filters;
  // The bound i + 1 leaves out a last part that has no partner, such as the empty one after a
  // closing '|'.
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    const QString description = parts[i].trimmed();
    QStringList patterns;
    for (const QString& raw : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
      const QString pattern = raw.trimmed();
      for (const QString& spelling : {pattern, pattern.toUpper(), pattern.toLower()})
        if (!spelling.isEmpty() && !patterns.contains(spelling)) patterns << spelling;
    }
    if (patterns.isEmpty()) continue;
    filters << QStringLiteral("%1 (%2)").arg(description, patterns.join(QLatin1Char(' ')));
  }
  if (filters.isEmpty()) filters << QStringLiteral("All files (*)");
  return filters;
}
