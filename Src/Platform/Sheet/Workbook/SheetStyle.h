// The look of cells: a style patch whose set fields override what lies below it (column defaults,
// range records, the cell's own marks), folded into one effective style at save.
#pragma once

#include "String.h"
#include "Types.h"

#include <array>
#include <cstdint>
#include <optional>

enum class ESheetHAlign : std::uint8_t
{
  General = 0,
  Left = 1,
  Centre = 2,
  Right = 3,
  CentreAcross = 6
};
enum class ESheetVAlign : std::uint8_t
{
  Top = 0,
  Bottom = 1,
  Centre = 2
};
enum class ESheetBorderWeight : std::uint8_t
{
  Hairline = 1,
  Thin = 2,
  Medium = 3,
  Thick = 4
};
// Cell edges in the order of CSheetStyle::edges.
enum class ESheetEdge : std::uint8_t
{
  Left = 0,
  Top = 1,
  Bottom = 2,
  Right = 3
};

// A continuous border line of one weight.
struct CSheetBorder
{
  ESheetBorderWeight weight = ESheetBorderWeight::Thin;
  bool operator==(const CSheetBorder&) const = default;
};

struct CSheetStyle
{
  std::optional<CString> font;
  std::optional<double> size; // points
  std::optional<bool> bold;
  std::optional<bool> italic;
  std::optional<COLORREF> colour;
  std::optional<ESheetHAlign> hAlign;
  std::optional<ESheetVAlign> vAlign;
  std::array<std::optional<CSheetBorder>, 4> edges;
  std::optional<COLORREF> fill;
  // Emphasis marks of the calculation texts: kept, with no visible effect.
  std::optional<bool> emphasis;

  // Sets every field that the other one sets.
  void Apply(const CSheetStyle& other);
  bool IsEmpty() const { return *this == CSheetStyle(); }
  bool operator==(const CSheetStyle&) const = default;
};
