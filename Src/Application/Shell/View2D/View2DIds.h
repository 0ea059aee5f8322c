// The command, control and timer ids of the 2-D view.
#pragma once

#include "Types.h"

// clang-format off
namespace view2d
{
// Sheets and their layout.
inline constexpr UINT kPrevCategory = 50026, kPrevSheet = 50027, kRedrawSheet = 50028, kNextSheet = 50029,
                      kNextCategory = 50030, kCategoryOrder = 50025, kResetLayout = 50031, kAlignDialog = 50035,
                      kFirstLayout = 1256, kLastLayout = 1265, kMoveMode = 50032, kDrawingSettings = 50054;
// The output tab's buttons and what they post.
inline constexpr UINT kFirstOutputButton = 50156, kLastOutputButton = 50160, kOutputCategoryOrder = 50161,
                      kOutputResetLayout = 50151;
// The ribbon's page controls: group 50014 and the output tab's group 50189.
inline constexpr UINT kPageEdit = 50022, kSiteCombo = 50023, kCategoryCombo = 50024,
                      kOutputPageEdit = 50152, kOutputSiteCombo = 50153, kOutputCategoryCombo = 50154;
// Printing.
inline constexpr UINT kPrint = 57607, kPrintDirect = 57608, kPrintPreview = 57609;
// Zooms (each with a second id), the move and the measuring modes.
inline constexpr UINT kZoomAll = 50015, kZoomAll2 = 5562, kZoomWindow = 50016, kZoomWindow2 = 5563,
                      kZoomPrevious = 50017, kZoomPrevious2 = 5564, kZoomDynamic = 50018, kZoomDynamic2 = 5565,
                      kZoomIn = 50019, kZoomIn2 = 5566, kZoomOut = 50021, kZoomOut2 = 5567, kZoomMove = 1238,
                      kZoomRealtime = 50073, kDistance = 50061, kObjectInfo = 50062;
inline constexpr UINT kObjectEdit = 50063, kDisabledSnap1 = 50042, kDisabledSnap2 = 50043;
// Hosted functions.
inline constexpr UINT kEnvLayers = 1225, kEnvLineWidths = 1226, kEnvTextStyles = 1227, kEnvDimStyles = 1228,
                      kProgramSettings = 1254, kExportTool1 = 1204, kExportTool2 = 1205, kRebuildList = 23352,
                      kUserDetail = 50052, kDesignReport = 50055, kQuantityView = 50056, kImportKsx = 4815,
                      kApplyHere = 4832, kInputOption = 4842, kInputDisplay = 4843, kExportAlignment = 1206;
// The input pages the pointer rules name (dialog templates) and the pick cursor.
inline constexpr UINT kApplyHerePage = 13023, kAnalysisSectionPage = 13029, kPickCursor = 1161;
// The frame command of the export tool.
inline constexpr UINT kFrameExportTool = 4834;
// The range of the general update rule.
inline constexpr UINT kFirstRuled = 1204, kLastRuled = 50061;
// Timers.
inline constexpr UINT kAutoSaveTimer = 300;
} // namespace view2d
// clang-format on
