// The frame every page class draws its page through: record, site and option record, the drawing
// context, environment 45 and the sheet scale, the border and title block with the project texts,
// the body, and the progress reports around them.
#pragma once

#include "String.h"
#include "Types.h"
#include "Values/DRect.h"

class CKsarPageBase;
class CKsarOutDrawStd;
class CKsarPageInfo;
class CSkedra;

// What a page class does when its page's site (or first detail) is missing.
enum class EMissingSitePolicy : LONG
{
  DrawAll = 0,       // the bird's-eye and cover pages: everything but the project texts
  DiscardBorder = 1, // the material tables: the border is thrown away
  MergeNothing = 2,  // the general, section and standard sheets: nothing is merged
  NothingAtAll = 3,  // the detail sheets: nothing, not even the border, without the first detail
};

// The environment a page is drawn in before its body (the sheet frame's layer); a sheet drawn only
// to be measured starts in it too.
inline constexpr LONG kEnvSheetFrame = 45;
// A blank sheet at 1 : S in the sheet frame's environment of the set's drawing context, for a figure
// drawn only to be measured.
CSkedra MeasuringSheet(CKsarOutDrawStd& set, double S);

// clang-format off
inline constexpr const char* kTextProgressStart = "도각 출력 중...";
inline constexpr const char* kTextProgressDone  = "출력 완료  ...";
// clang-format on

// Draws the owner's current page of the part through the frame. FALSE when nothing was drawn.
BOOL DrawPageThroughFrame(CKsarPageBase& part);
