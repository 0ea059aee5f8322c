// The row of the grouting page: one grouting type's values for its current wall type as the grid
// shows them, the checks of its number cells, and the save with the values derived from the wall
// type (tangent arrangement, small shape, triangle and Karol rows).
#pragma once

#include "String.h"
#include "Types.h"

class CKsarDBDefault;
class CKsarDBGrouting;

// The refusal of a negative spacing, diameter or offset.
inline constexpr const char* kGroutingNotNegative = "0 이상의 값을 입력하십시오.";

// The columns of the grid's row 1.
inline constexpr int kGcMethod = 0;
inline constexpr int kGcMethodButton = 1;
inline constexpr int kGcWall = 2;
inline constexpr int kGcSpan = 3;
inline constexpr int kGcDia = 4;
inline constexpr int kGcRow = 5;
inline constexpr int kGcOffsetType = 6;
inline constexpr int kGcOffset1Label = 7;
inline constexpr int kGcOffset1 = 8;
inline constexpr int kGcOffset2Label = 9;
inline constexpr int kGcOffset2 = 10;
inline constexpr int kGcShape = 11;
inline constexpr int kGcCount = 12;

struct CGroutingRow
{
  CString strMethod, strWall, strSpan, strDia, strRow, strOffsetType, strOffset1, strOffset2, strShape;
};

// The row of the type for its current wall type (numbers "%.3f").
CGroutingRow ReadGroutingRow(const CKsarDBGrouting& grouting);
// The first number cell (spacing, diameter, offset 1, offset 2) whose text is no number or a
// negative one, with its message; -1 when every one is accepted.
int CheckGroutingNumbers(const CGroutingRow& row, CString& strMessage);
// Writes the row into the type (the wall type it names becomes current) and derives the tangent
// arrangement, the small shape and the triangle and Karol offsets, each "%.3f"; the derived values
// are skipped when the row names no wall type of the catalogue. Call after CheckGroutingNumbers.
void StoreGroutingRow(const CKsarDBDefault& db, CKsarDBGrouting& grouting, const CGroutingRow& row);
// A wall type the type holds no data for gets its method's defaults (methods 0-4; nothing for the
// further methods).
void InitDBGroutingData(CKsarDBGrouting& grouting, const CString& strWall);

// The read-only rules of the spacing, diameter and offset cells for the current wall type.
BOOL IsSmallShape(const CKsarDBGrouting& grouting);
BOOL IsGridReadOnlyBoring(const CKsarDBGrouting& grouting);
BOOL IsGridReadOnlyOffset1(const CKsarDBGrouting& grouting);
BOOL IsGridReadOnlyOffset2(const CKsarDBGrouting& grouting);
