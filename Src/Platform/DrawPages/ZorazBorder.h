// The sheet border as a block: the default A1 border drawn by code, the ".dgk" border file (a DXF holding
// one border block: base point at the lower-left corner, paper mm, ATTDEF title-block attributes and the
// drawing frame as a closed polyline on "ZORAZ_FRAME"), and the attribute tags the border fills itself.
#pragma once

#include "Model/BlockDef.h"
#include "String.h"

// clang-format off
inline constexpr const char* kZorazFrameLayer = "ZORAZ_FRAME";
inline constexpr const char* kZorazTagNumber  = "DWGNO";  // prefix + "%03d" of the sequence number
inline constexpr const char* kZorazTagTitle   = "TITLE";
inline constexpr const char* kZorazTagScale   = "SCALE";
// The six extended texts: project name, site name, designer, contractor, works site, spare.
inline constexpr const char* kZorazTagExtended[6] = {"EXT1", "EXT2", "EXT3", "EXT4", "EXT5", "EXT6"};
// clang-format on

// The code border's geometry, paper mm from its lower-left corner: the sheet, the drawing frame (a
// binding margin on the left, 10 mm elsewhere) and the title block in the frame's lower right corner.
// Sheets keep their pieces inside the frame and clear of the title block.
inline constexpr double kZorazSheetWidth = 841.0;
inline constexpr double kZorazSheetHeight = 594.0;
inline constexpr double kZorazFrameLeft = 25.0;
inline constexpr double kZorazFrameMargin = 10.0;
inline constexpr double kZorazTitleBlockWidth = 180.0;
inline constexpr double kZorazTitleBlockHeight = 90.0;
inline constexpr double kZorazTitleBlockLeft = kZorazSheetWidth - kZorazFrameMargin - kZorazTitleBlockWidth;
inline constexpr double kZorazTitleBlockTop = kZorazFrameMargin + kZorazTitleBlockHeight;

// True for the tags the border fills itself (not part of the editable title-block texts).
bool IsZorazReservedTag(const CString& tag);

// The default A1 border (841 x 594 mm, title block at the lower right), block name "ZORAZ_A1".
CSkedraBlockDef MakeCodeBorderA1();

// Writes the border block to a ".dgk" file (through a save object); throws on failure.
void WriteBorderFile(const CSkedraBlockDef& border, const CString& path);
// Reads the border block of a ".dgk" file: the first block with an entity on "ZORAZ_FRAME". FALSE, with
// the reason in error, for a missing, damaged or hostile file or one without such a block.
BOOL ReadBorderFile(const CString& path, CSkedraBlockDef& border, CString& error);
