// The steel correction factor c of the allowable stresses (1.00 new steel, 0.90 old steel) and
// the note and table in which the check writers show it.
#pragma once

#include "Types.h"

class CKsarDataStd;
class CXLFormatText;

// Rows of the correction-factor table.
enum class ECorrectionRows : std::int32_t
{
  BothSteels = 0,     // new and old steel, "○" on the steel in use
  TemporaryWorks = 1, // "가설 구조물 1.50" and the steel in use, both marked (strut middle piles)
};

// 1 when the project uses new steel.
BOOL IsNewSteel(const CKsarDataStd& root);
// c = 1.00 for new steel, 0.90 for old steel; each check applies it once.
double GetSteelCorrection(const CKsarDataStd& root);
// The note line "- 보정계수 : 신강재 ..." or "- 보정계수 : 구강재 ..." by the steel in use.
void WriteCorrectionNote(CXLFormatText& text, BOOL bNewSteel);
// The table AddTable(2, 12, 1, 5) from the current cell: the header "구  분", "보정계수", "적 용"
// (5, 5 and 3 columns), "$n$h", then its rows. The writer closes it with its own line.
void WriteCorrectionTable(CXLFormatText& text, BOOL bNewSteel, ECorrectionRows rows);
