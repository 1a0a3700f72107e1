// Texts and captions of the main window's own message boxes.
#pragma once

inline constexpr char kMsgUnsavedEdits[] = "There are unsaved edits. Do you want to continue?";
inline constexpr char kCaptionWarning[] = "Warning";
// What the close query's buttons do, said under its question.
inline constexpr char kMsgUnsavedChoicesEntry[] =
    "Save: save the entry first, then go on. Discard: drop the edits and go on. Cancel: back to "
    "the edits, nothing done.";
inline constexpr char kMsgUnsavedChoicesKey[] =
    "Save: save the result key first (the key it replaces is kept in the key history), then go "
    "on. Discard: drop the edits and go on. Cancel: back to the edits, nothing done.";
inline constexpr char kChoiceSave[] = "&Save";
inline constexpr char kChoiceDiscard[] = "&Discard";
// QV_VERSION is the project's version, given by the build.
inline constexpr char kMsgAbout[] =
    "Quorvane Tournament Pool\nVersion " QV_VERSION "\n\nWritten by the Quorvane Pool developers.";
inline constexpr char kCaptionAbout[] = "About Quorvane";
