// The scale kinds of the section sheets and the scale each takes from a site's option record.
#pragma once

#include "Types.h"

class COutDrawingOptionData;

// clang-format off
inline constexpr LONG kSectionScaleSheet    = -1; // the border of every section sheet
inline constexpr LONG kSectionScaleFigure   = 0;  // the cross section
inline constexpr LONG kSectionScaleDetail   = 1;  // the detail sections
inline constexpr LONG kSectionScaleDetail2  = 2;
inline constexpr LONG kSectionScaleKeyPlan  = 3;
inline constexpr LONG kSectionScaleTable    = 4;  // the earth-anchor table
inline constexpr LONG kSectionScaleTogong   = 8;  // the earthwork sections, their titles and tables
// The scale of every kind without an option record.
inline constexpr double kSectionScaleNoRecord = 50.0;
// clang-format on

// The scale of the kind from the record, a stored value that is not a usable scale replaced by the
// field's default; unknown kinds give current. 50 without a record.
double SectionScaleOfKind(const COutDrawingOptionData* pOpt, LONG nKind, double current);
