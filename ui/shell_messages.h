// Texts and captions of the main window's own message boxes.
#pragma once

inline constexpr char kMsgUnsavedEdits[] = "There are unsaved edits. Do you want to continue?";
inline constexpr char kCaptionWarning[] = "Warning";
inline constexpr char kMsgAbout[] =
    "Quorvane Tournament Pool\n\nWritten by the Quorvane Pool developers.";
inline constexpr char kCaptionAbout[] = "About Quorvane";
