// A grid cell bound to a model value: how the value is shown in the cell, which typed texts are
// refused with which message, and how an accepted text is written back.
#pragma once

#include "Grid/GridCell.h"

#include <variant>

class CGridBinding
{
public:
  // LONG is int here, so one pointer type serves both.
  using Target = std::variant<double*, int*, CString*>;

  CGridBinding(Target target, int kind, UINT attribute, double minValue, double maxValue);

  // Number of decimals of a double ("%.nf"); -1 shows "%g".
  void SetDecimals(int decimals) { m_nDecimals = decimals; }
  // The value is stored in the unit stored and shown in the unit shown (Common's conversion with the
  // program's gravity); equal texts record the units and convert nothing.
  void SetUnits(const CString& stored, const CString& shown);
  // Position of a radio cell in its group, -1 outside a group.
  void SetRadioPosition(int position) { m_nRadioPosition = position; }
  BOOL IsNumber() const { return !std::holds_alternative<CString*>(m_target); }
  BOOL IsText() const { return std::holds_alternative<CString*>(m_target); }
  const CString& GetStoredUnit() const { return m_strUnitStored; }
  const CString& GetShownUnit() const { return m_strUnitShown; }

  // The text that shows the bound value in the cell.
  CString Format(const CGridCell& cell) const;
  // Empty when the text may be stored; otherwise the message that refuses it. Texts of choice cells
  // with index binding and of check and radio cells are never refused.
  CString Check(const CGridCell& cell, const CString& text) const;
  // Writes an accepted text into the bound value. A choice text not among the choices, a radio cell
  // that was cleared and a placeholder text ("None_") leave the value unchanged.
  void Store(const CGridCell& cell, const CString& text) const;

  // The text Format gave at the last show; write-back compares against it.
  CString m_strShown;

private:
  BOOL IsIndexBound() const;
  double ShownValue(double stored) const;
  double StoredValue(double shown) const;
  BOOL HasRange() const;

  Target m_target;
  int m_nKind;
  UINT m_nAttribute;
  double m_dMin;
  double m_dMax;
  int m_nDecimals = -1;
  CString m_strUnitStored;
  CString m_strUnitShown;
  int m_nRadioPosition = -1;
};

// The catalogue's text of a switched-off feature; a cell bound to it is never written back.
inline constexpr const char* GRID_PLACEHOLDER_TEXT = "None_";
