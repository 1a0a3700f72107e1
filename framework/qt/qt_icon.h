// The program's icon resources.
#pragma once

#include <QIcon>

// Icon resource id; an unknown id gives a null icon.
QIcon qt_resource_icon(int id);
