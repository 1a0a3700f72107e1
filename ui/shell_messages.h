// Texts and captions of the main window's own message boxes.
#pragma once

inline constexpr char kMsgUnsavedEdits[] = "There are unsaved edits. Do you want to continue?";
inline constexpr char kCaptionWarning[] = "Warning";
inline constexpr char kMsgUnsavedChoices[] =
    "Save saves them first (a result key as the key), Discard drops them, and Cancel goes back "
    "to them with nothing done.";
inline constexpr char kChoiceSave[] = "&Save";
inline constexpr char kChoiceDiscard[] = "&Discard";
// QV_VERSION is the project's version, given by the build.
inline constexpr char kMsgAbout[] =
    "Quorvane Tournament Pool\nVersion " QV_VERSION "\n\nWritten by the Quorvane Pool developers.";
inline constexpr char kCaptionAbout[] = "About Quorvane";
