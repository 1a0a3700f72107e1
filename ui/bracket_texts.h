// Texts the bracket window draws and the captions of its names dialogs.
#pragma once

inline constexpr char kHeaderNameFormat[] = "Contestant's Name: %s %s";
inline constexpr char kHeaderFileFormat[] = "File Name: %s";

inline constexpr char kCaptionContestantName[] = "Contestant Name";
inline constexpr char kPromptFirstName[] = "Enter the new first name";
inline constexpr char kPromptLastName[] = "Enter the new last name";

// The line under a printed bracket: the pool folder and the date printed.
inline constexpr char kPrintedFooterFormat[] = "Pool folder: %s   Printed %s";
