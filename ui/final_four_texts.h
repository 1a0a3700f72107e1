// Texts of Scoring/Final Four...: the top places under each outcome of the
// last games.
#pragma once

inline constexpr char kCaptionFinalFour[] = "Final Four";
inline constexpr char kFinalFourColumnNumber[] = "#";
inline constexpr char kFinalFourColumnOutcome[] = "Outcome";
inline constexpr char kFinalFourColumnFirst[] = "First";
inline constexpr char kFinalFourColumnTotal[] = "Total";
inline constexpr char kFinalFourColumnPayout[] = "Payout";
inline constexpr char kFinalFourHint[] = "Choose an outcome to see its top places.";
