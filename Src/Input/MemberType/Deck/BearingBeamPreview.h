// The four-view bearing-beam preview the main girder and bearing beam pages share: the bearing beam
// in side and front view on the outer and on the inner deck side, the types taken from the
// catalogue's current indexes, each view titled 3 text heights below its figure.
#pragma once

struct CPreview;

inline constexpr const char* kBearingViewTitles[] = {"복공외측 주형받침보 측면도", "복공외측 주형받침보 정면도",
                                                     "복공내측 주형받침보 측면도", "복공내측 주형받침보 정면도"};

// Draws the four views into the preview's canvas; nothing without one.
void DrawBearingBeamViews(const CPreview& view);
