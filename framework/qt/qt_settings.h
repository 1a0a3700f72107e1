// The program's settings on the desktop, kept by QSettings under the
// application's organisation and name: the main window's size and layout, and
// whether notes that confirm success show as message boxes.
#pragma once

class QMainWindow;

// Restores the window's size, position and docked panels; false when none
// were saved.
bool qt_restore_window(QMainWindow& window);
// Whether the window lies within the screen it is on (a size kept on a larger
// screen may not).
bool qt_fits_screen(const QMainWindow& window);
void qt_save_window(const QMainWindow& window);

// Notes that confirm success as message boxes (true) or in the status bar and
// the message log (false, the default).
bool qt_confirmation_boxes();
void qt_set_confirmation_boxes(bool boxes);
