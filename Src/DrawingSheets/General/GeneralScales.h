// The scale kinds of the general sheets and the scale each takes from a site's option record.
#pragma once

#include "Types.h"

class COutDrawingOptionData;

// clang-format off
inline constexpr LONG kScaleKindSheet     = -1; // the border of every general sheet
inline constexpr LONG kScaleKindPlan      = 0;  // support-level plans
inline constexpr LONG kScaleKindGirder    = 1;  // girder and deck-plate plans
inline constexpr LONG kScaleKindTelemeter = 2;  // instrumentation plans
inline constexpr LONG kScaleKindProfile   = 3;  // longitudinal sections
inline constexpr LONG kScaleKindKeyPlan   = 5;
inline constexpr LONG kScaleKindTable     = 7;  // material and steel-size tables
// clang-format on

// The scale of the kind from the record, a stored value that is not a usable scale replaced by the
// field's default; kind 10 and unknown kinds give current. 0 without a record.
double GeneralScaleOfKind(const COutDrawingOptionData* pOpt, LONG nKind, double current);
