// Turning a file dialog's filter ("Description|pattern|...") into Qt's
// name filters.
#pragma once

#include <QStringList>
#include <string>

// One name filter per description and pattern pair, e.g. "Quorvane Data|*.QVR|"
// gives "Quorvane Data (*.QVR *.qvr)": each pattern also matches its lower-
// and upper-case spelling, as names on the old platform did. Patterns of one
// pair may be separated by ';'. An empty filter gives "All files (*)".
QStringList qt_name_filters(const std::string& filter);
