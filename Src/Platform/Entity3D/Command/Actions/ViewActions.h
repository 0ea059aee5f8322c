// The general actions of the 3-D view, registered under their ids.
#pragma once

#include "Types.h"

// clang-format off
inline constexpr LONG kViewActionCopy              = 10003;
inline constexpr LONG kViewActionMove              = 10004;
inline constexpr LONG kViewActionLine              = 10011;
inline constexpr LONG kViewActionExtrude           = 10019;
inline constexpr LONG kViewActionExtend            = 10020;
inline constexpr LONG kViewActionStretch           = 10022;
inline constexpr LONG kViewActionTrim              = 10024;
inline constexpr LONG kViewActionAnisotropicScale  = 10028;
inline constexpr LONG kViewActionDistictView       = 10029;
inline constexpr LONG kViewActionPolyline          = 10012;
inline constexpr LONG kViewActionText              = 10015;
inline constexpr LONG kViewActionDrawingImport     = 10035;
inline constexpr LONG kViewActionDist              = 10060;
inline constexpr LONG kViewActionSpecialStretch    = 10063;
inline constexpr LONG kViewActionZzero             = 10064;
inline constexpr LONG kViewActionLayerOff          = 10066;
inline constexpr LONG kViewActionTriangle          = 10067;
inline constexpr LONG kViewActionPieceBoundary     = 10069;
inline constexpr LONG kViewActionOnlyLayer         = 10072;
inline constexpr LONG kViewActionNode              = 10073;
inline constexpr LONG kViewActionMultiNode         = 10074;
inline constexpr LONG kViewActionObjectChecking    = 10075;
inline constexpr LONG kViewActionModify            = 10078;
inline constexpr LONG kViewActionVerifySmartData   = 10080;
inline constexpr LONG kViewActionRectHorizontal    = 10081;
inline constexpr LONG kViewActionRectVertical      = 10082;
inline constexpr LONG kViewActionPurge             = 10088;
inline constexpr LONG kViewActionSmartExtend       = 10089;
inline constexpr LONG kViewActionEasyFace          = 10096;
inline constexpr LONG kViewActionEdgeMode          = 10098;
inline constexpr LONG kViewActionSelectedLayerOff  = 10097;
// clang-format on

// Registers the view's actions (once per process). An id another library registered first keeps
// that library's action (the input pages' modify action, for one).
void RegisterView3DActions();
