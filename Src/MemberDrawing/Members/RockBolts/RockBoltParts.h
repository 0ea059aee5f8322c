// What the rock bolt figures share: the record look-up and the drawn widths of the bar.
#pragma once

#include "Entry/DrawGuards.h"
#include "Types.h"

class CKsarDBDrawStd;
class CKsarDBRockBolt;

namespace KsarDraw
{

// cos 30°: the bar's drawn width is D·cos 30° on a section and D·cos² 30° in plan and on the sheet.
inline constexpr double kCos30 = 0.86602540378443865;

// The rock bolt record at the index in the entry object's catalogue when it has its bearing plate,
// or null.
const CKsarDBRockBolt* FindRockBolt(const CKsarDBDrawStd* pStd, LONG nBolt);

} // namespace KsarDraw
