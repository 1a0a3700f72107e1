// Texts of the what-if mode: the key shown with hypothetical results.
#pragma once

// Over the bracket while the mode is on: how many results are hypothetical.
inline constexpr char kWhatIfBannerOne[] = "What if: 1 hypothetical result (not saved)";
inline constexpr char kWhatIfBannerMany[] = "What if: %d hypothetical results (not saved)";

inline constexpr char kCaptionWhatIf[] = "What If";
// The tip over a team while the rooting guide is still worked out.
inline constexpr char kWhatIfGuideWorking[] = "Working out who gains if it wins...";
inline constexpr char kMsgWhatIfNoKey[] =
    "What If shows the result key, and this pool has none that can be read.";
inline constexpr char kMsgWhatIfNothingToApply[] = "There is no hypothetical result to apply.";
// After "This Entry's Picks Win the Rest": how the entry would end.
inline constexpr char kCaptionChooseWhatIfEntry[] = "This Entry's Picks Win the Rest";
inline constexpr char kWhatIfEntryHeading[] =
    "Whose picks should win the games still open? (favourites win where its team is out)";
inline constexpr char kMsgWhatIfEntryEnds[] =
    "If the picks of %s (%s) win the rest, it ends with %d points, place %d of %d.";
inline constexpr char kMsgWhatIfEntryUnscored[] =
    "The standings of the pool could not be worked out: %s";
