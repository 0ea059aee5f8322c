// CPrintSettings: how sheets are printed (paper, orientation, margins, exact scale or fit, monochrome,
// line weights, copies), kept in the option object and stored with it.
#pragma once

#include "Types.h"

#include <cstdint>

class CArchive;

// Stored values; never reused.
enum class EPrintPaper : std::int32_t
{
  A4 = 0,
  A3 = 1,
  A2 = 2,
  A1 = 3,
  A0 = 4,
  Custom = 5,
};

enum class EPrintOrientation : std::int32_t
{
  Landscape = 0,
  Portrait = 1,
  // Whichever of the two matches the sheet's shape.
  Auto = 2,
};

enum class EPrintFit : std::int32_t
{
  // Drawing units / sheet scale = paper mm (1 : S); a sheet larger than the paper is clipped.
  ExactScale = 0,
  // The sheet scaled to fill the printable area, keeping its shape.
  FitToPaper = 1,
};

struct CPrintSettings
{
  EPrintPaper ePaper = EPrintPaper::A1;
  double dCustomWidthMm = 841.0; // EPrintPaper::Custom, in portrait sense or not: as given
  double dCustomHeightMm = 594.0;
  EPrintOrientation eOrientation = EPrintOrientation::Auto;
  double dMarginLeftMm = 0.0;
  double dMarginTopMm = 0.0;
  double dMarginRightMm = 0.0;
  double dMarginBottomMm = 0.0;
  EPrintFit eFit = EPrintFit::ExactScale;
  BOOL bMonochrome = FALSE;
  BOOL bLineWeights = TRUE;
  int nCopies = 1;

  // The paper's short and long side in mm (ISO sizes; the custom size sorted).
  void GetPaperSidesMm(double& shortSide, double& longSide) const;
  // True when sizes are finite and positive, margins finite, non-negative and leave a printable
  // area, and copies lie in 1-999.
  bool IsValid() const;

  // The stream (its own leading version word). A load that fails validation throws CArchiveException.
  void Serialize(CArchive& ar);

  bool operator==(const CPrintSettings&) const = default;
};
