// CPrintSettings: the paper sizes, the checks and the stream of the print settings.
#include "PrintSettings.h"

#include "Archive.h"
#include "Exceptions.h"

#include <algorithm>
#include <cmath>

// Width and height are not told apart here, so a custom 841 x 594 and a custom 594 x 841 both give
// 594 and 841.
void CPrintSettings::GetPaperSidesMm(double& shortSide, double& longSide) const
{
  // clang-format off
  switch (ePaper)
  {
  case EPrintPaper::A4: shortSide = 210.0; longSide = 297.0; return;
  case EPrintPaper::A3: shortSide = 297.0; longSide = 420.0; return;
  case EPrintPaper::A2: shortSide = 420.0; longSide = 594.0; return;
  case EPrintPaper::A1: shortSide = 594.0; longSide = 841.0; return;
  case EPrintPaper::A0: shortSide = 841.0; longSide = 1189.0; return;
  case EPrintPaper::Custom: break;
  }
  // clang-format on
  shortSide = std::min(dCustomWidthMm, dCustomHeightMm);
  longSide = std::max(dCustomWidthMm, dCustomHeightMm);
}

// The enum ranges are tested first because GetPaperSidesMm treats a value outside the enum like
// Custom.
bool CPrintSettings::IsValid() const
{
  const int paper = static_cast<int>(ePaper);
  const int orientation = static_cast<int>(eOrientation);
  const int fit = static_cast<int>(eFit);
  // The bounds are the last enumerators: Custom 5, Auto 2, FitToPaper 1. A new enumerator needs
  // its bound raised, or loading refuses it.
  if (paper < 0 || paper > 5 || orientation < 0 || orientation > 2 || fit < 0 || fit > 1)
    return false;
  // The custom size must be sound even when an ISO paper is chosen, since it is stored in every
  // case.
  if (!(std::isfinite(dCustomWidthMm) && dCustomWidthMm > 0.0 && std::isfinite(dCustomHeightMm) &&
        dCustomHeightMm > 0.0))
    return false;
  for (double m : {dMarginLeftMm, dMarginTopMm, dMarginRightMm, dMarginBottomMm})
    if (!std::isfinite(m) || m < 0.0)
      return false;
  double shortSide = 0.0;
  double longSide = 0.0;
  GetPaperSidesMm(shortSide, longSide);
  // The margins must leave an area in either orientation.
  const double horizontal = dMarginLeftMm + dMarginRightMm;
  const double vertical = dMarginTopMm + dMarginBottomMm;
  // Both sums are held against the short side, as either pair may lie along it once the sheet is
  // turned. On A4, left 100 plus right 110 equals 210 and is refused; 100 plus 109 passes.
  if (horizontal >= shortSide || vertical >= shortSide)
    return false;
  return nCopies >= 1 && nCopies <= 999;
}

// clang-format off
// Version ledger of the print settings:
// 1  paper, custom size, orientation, margins (left, top, right, bottom), fit, monochrome,
//    line weights, copies
// clang-format on
namespace
{
constexpr LONG kPrintSettingsVersion = 1;
}

void CPrintSettings::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    // This version word is separate from the one of the option stream. The order of the writes
    // below must match the reads in the load branch.
    ar << kPrintSettingsVersion;
    ar << static_cast<LONG>(ePaper) << dCustomWidthMm << dCustomHeightMm << static_cast<LONG>(eOrientation);
    ar << dMarginLeftMm << dMarginTopMm << dMarginRightMm << dMarginBottomMm;
    ar << static_cast<LONG>(eFit) << static_cast<LONG>(bMonochrome) << static_cast<LONG>(bLineWeights)
       << static_cast<LONG>(nCopies);
    return;
  }
  LONG version = 0;
  ar >> version;
  if (version < 1 || version > kPrintSettingsVersion)
    ar.ThrowError(CArchiveException::badSchema, "print settings: unknown version");
  // Reading into a local object keeps *this unchanged when a read or a check throws.
  CPrintSettings loaded;
  LONG paper = 0;
  LONG orientation = 0;
  LONG fit = 0;
  LONG mono = 0;
  LONG weights = 0;
  LONG copies = 0;
  ar >> paper >> loaded.dCustomWidthMm >> loaded.dCustomHeightMm >> orientation;
  ar >> loaded.dMarginLeftMm >> loaded.dMarginTopMm >> loaded.dMarginRightMm >> loaded.dMarginBottomMm;
  ar >> fit >> mono >> weights >> copies;
  // The enums have a fixed 32-bit underlying type, so an unknown number such as 7 can be held here
  // and is refused by IsValid below.
  loaded.ePaper = static_cast<EPrintPaper>(paper);
  loaded.eOrientation = static_cast<EPrintOrientation>(orientation);
  loaded.eFit = static_cast<EPrintFit>(fit);
  // Any non-zero word counts as true and becomes 1 when stored again.
  loaded.bMonochrome = mono != 0;
  loaded.bLineWeights = weights != 0;
  loaded.nCopies = copies;
  // The check covers the whole object before it is taken over, with the same rules
  // SetPrintSettings uses.
  if (!loaded.IsValid())
    ar.ThrowError(CArchiveException::badSchema, "print settings: values out of range");
  *this = loaded;
}
