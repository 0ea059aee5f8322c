// Showing, checking and writing back the model values bound to grid cells.
#include "Grid/GridBinding.h"

#include "Dialog/EntryCheck.h"
#include "Rebar/RebarTables.h"
#include "Units/UnitText.h"

#include <algorithm>
#include <limits>

namespace
{
// Matches the whole text exactly; the first of equal choices wins, and -1 means the text is not in
// the list.
int IndexOf(const std::vector<CString>& choices, const CString& text)
{
  const auto it = std::find(choices.begin(), choices.end(), text);
  return it == choices.end() ? -1 : static_cast<int>(it - choices.begin());
}

// A double's limit as the range message shows it.
CString LimitText(double value)
{
  CString text;
  text.Format("%.15g", value);
  return text;
}

// Format produces these texts and Store compares with kChecked alone, so any other text counts as
// unchecked.
const CString kChecked = "1";
const CString kUnchecked = "0";
} // namespace

// The target is held as a pointer to the model value, which must therefore stay alive for as long
// as Format or Store may be called.
CGridBinding::CGridBinding(Target target, int kind, UINT attribute, double minValue, double maxValue)
    : m_target(target), m_nKind(kind), m_nAttribute(attribute), m_dMin(minValue), m_dMax(maxValue)
{
}

// Equal unit texts switch the conversion off in both directions.
void CGridBinding::SetUnits(const CString& stored, const CString& shown)
{
  m_strUnitStored = stored;
  m_strUnitShown = shown;
}

BOOL CGridBinding::IsIndexBound() const
{
  // Choice cells and the button cells that offer a list bind the index of their text.
  return (m_nAttribute & GRID_ATTR_INDEX) && IsNumber() && m_nKind != GRID_KIND_CHECK &&
         m_nKind != GRID_KIND_RADIO && m_nKind != GRID_KIND_REBAR;
}

// The callers pass (-1, 0) for a number without limits, the defaults (0, 0) say the same.
BOOL CGridBinding::HasRange() const
{
  return m_dMin < m_dMax && !(m_dMin == -1.0 && m_dMax == 0.0);
}

double CGridBinding::ShownValue(double stored) const
{
  if (m_strUnitStored == m_strUnitShown)
    return stored;
  return GetValueUnitChange(stored, m_strUnitStored, m_strUnitShown, kUnitGravity);
}

// The inverse of ShownValue, with the two units swapped; Store applies it to typed numbers only.
double CGridBinding::StoredValue(double shown) const
{
  if (m_strUnitStored == m_strUnitShown)
    return shown;
  return GetValueUnitChange(shown, m_strUnitShown, m_strUnitStored, kUnitGravity);
}

CString CGridBinding::Format(const CGridCell& cell) const
{
  // Text is returned as it stands, so everything below deals with numbers.
  if (const auto* text = std::get_if<CString*>(&m_target))
    return **text;
  double value = 0;
  std::visit(
      [&](auto* p)
      {
        if constexpr (!std::is_same_v<decltype(p), CString*>)
          value = static_cast<double>(*p);
      },
      m_target);
  if (m_nKind == GRID_KIND_CHECK)
    return value != 0 ? kChecked : kUnchecked;
  // With a position of 0 or more, several radio cells can share one number: a value of 2 checks
  // just the cell at position 2. With a negative position the value is a flag of its own.
  if (m_nKind == GRID_KIND_RADIO)
    return (m_nRadioPosition >= 0 ? value == m_nRadioPosition : value != 0) ? kChecked : kUnchecked;
  if (IsIndexBound())
  {
    const int index = static_cast<int>(value);
    // An index outside the choices, such as -1, gives an empty cell instead of a read past the
    // list.
    return index >= 0 && index < static_cast<int>(cell.m_choices.size()) ? cell.m_choices[index] : CString();
  }
  if (m_nKind == GRID_KIND_REBAR)
  {
    const int index = GetRebarIndexByDiaFrom13(value);
    // A diameter without a matching choice falls through and is shown as a plain number.
    if (index >= 0 && index < static_cast<int>(cell.m_choices.size()))
      return cell.m_choices[index];
  }
  CString shown;
  if (std::holds_alternative<double*>(m_target))
  {
    if (m_nDecimals >= 0)
      shown.Format("%.*f", m_nDecimals, ShownValue(value));
    else
      shown.Format("%g", ShownValue(value));
  }
  else
    shown.Format("%d", static_cast<int>(value));
  return shown;
}

CString CGridBinding::Check(const CGridCell& cell, const CString& text) const
{
  // An empty result means the text is acceptable. These kinds have nothing to refuse here, since
  // Store itself skips a text that is not among the choices.
  if (m_nKind == GRID_KIND_CHECK || m_nKind == GRID_KIND_RADIO || IsIndexBound())
    return CString();
  if (m_nKind == GRID_KIND_REBAR && IndexOf(cell.m_choices, text) >= 0)
    return CString();
  if (IsText())
    return UnstorableTextMessage(text);
  if (std::holds_alternative<double*>(m_target))
  {
    double value = 0;
    if (CheckRealEntry(text, value) != EntryCheck::Accepted)
      return NotANumberMessage();
    // The typed number is compared before any conversion, so the limits are in the shown unit;
    // both limits are themselves allowed.
    if (HasRange() && (value < m_dMin || value > m_dMax))
      return RangeMessage(LimitText(m_dMin), LimitText(m_dMax));
    return CString();
  }
  long long whole = 0;
  switch (CheckWholeEntry(text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), whole))
  {
  case EntryCheck::Accepted:
    return CString();
  case EntryCheck::NotWhole:
    return NotWholeMessage();
  case EntryCheck::OutOfRange:
  {
    CString low, high;
    low.Format("%d", std::numeric_limits<int>::min());
    high.Format("%d", std::numeric_limits<int>::max());
    return RangeMessage(low, high);
  }
  default:
    return NotANumberMessage();
  }
}

void CGridBinding::Store(const CGridCell& cell, const CString& text) const
{
  if (auto* const* target = std::get_if<CString*>(&m_target))
  {
    // A target holding the placeholder text keeps it, whatever the cell contains.
    if (**target != GRID_PLACEHOLDER_TEXT)
      **target = text;
    return;
  }
  double value = 0;
  BOOL typed = FALSE; // a typed number, in the shown unit
  if (m_nKind == GRID_KIND_CHECK)
    value = text == kChecked ? 1 : 0;
  else if (m_nKind == GRID_KIND_RADIO)
  {
    // An unchecked cell of a shared number writes nothing. When the choice moves from position 1
    // to 2, cell 1 leaves the number alone and cell 2 writes 2, so the order in which the cells
    // are stored does not matter.
    if (m_nRadioPosition >= 0 && text != kChecked)
      return;
    value = m_nRadioPosition >= 0 ? m_nRadioPosition : (text == kChecked ? 1 : 0);
  }
  else if (IsIndexBound())
  {
    value = IndexOf(cell.m_choices, text);
    // Without a match the model keeps its old index.
    if (value < 0)
      return;
  }
  else if (m_nKind == GRID_KIND_REBAR && IndexOf(cell.m_choices, text) >= 0)
    value = GetRebarDiaByIndexFrom13(IndexOf(cell.m_choices, text));
  else if (CheckRealEntry(text, value) == EntryCheck::Accepted)
    typed = TRUE;
  else
    return;
  std::visit(
      [&](auto* p)
      {
        using T = std::remove_pointer_t<decltype(p)>;
        // Flags, indexes and diameters from the list go in unconverted; a typed number for a
        // double is first taken back to the stored unit. For the other numeric targets the cast
        // drops a fraction, 2.7 becoming 2, so Check has to accept the text before Store is
        // called.
        if constexpr (std::is_same_v<T, double>)
          *p = typed ? StoredValue(value) : value;
        else if constexpr (!std::is_same_v<T, CString>)
          *p = static_cast<T>(value);
      },
      m_target);
}
