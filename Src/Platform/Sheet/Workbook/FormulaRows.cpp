// The references of a formula re-pointed after rows moved: a scan that copies texts in quotes and
// names, and rewrites the row part of each cell reference and range of the moved sheet.
#include "Workbook/FormulaRows.h"

#include "Workbook/SheetData.h"
#include "Workbook/SheetNames.h"

#include <cctype>
#include <optional>
#include <string>

namespace
{

bool IsNameChar(char c)
{
  const auto u = static_cast<unsigned char>(c);
  return std::isalnum(u) || c == '_' || c == '.' || c == '$' || u >= 0x80;
}

bool IsRefChar(char c)
{
  return std::isalnum(static_cast<unsigned char>(c)) || c == '$';
}

bool SameSheetName(const std::string& a, const std::string& b)
{
  if (a.size() != b.size())
    return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// A cell reference's text with a new row (from 0), its "$" marks and column kept.
std::string WithRow(const std::string& ref, LONG row)
{
  std::size_t i = 0;
  if (i < ref.size() && ref[i] == '$')
    ++i;
  while (i < ref.size() && std::isalpha(static_cast<unsigned char>(ref[i])))
    ++i;
  if (i < ref.size() && ref[i] == '$')
    ++i;
  CString number;
  number.Format("%d", static_cast<int>(row) + 1);
  return ref.substr(0, i) + number.GetString();
}

// The row after the move, or none when the row was deleted or pushed off the sheet.
std::optional<LONG> MovedRow(LONG row, const CSheetRowMove& m)
{
  if (m.bInsert)
  {
    if (row < m.nRow)
      return row;
    const long long r = static_cast<long long>(row) + m.nCount;
    return r <= kSheetLastRow ? std::optional<LONG>(static_cast<LONG>(r)) : std::nullopt;
  }
  const long long last = static_cast<long long>(m.nRow) + m.nCount - 1;
  if (row < m.nRow)
    return row;
  if (row <= last)
    return std::nullopt;
  return static_cast<LONG>(row - m.nCount);
}

// The rows r1..r2 (r1 <= r2) after the move; none when nothing of them is left.
bool MovedRange(LONG& r1, LONG& r2, const CSheetRowMove& m)
{
  if (m.bInsert)
  {
    if (r1 >= m.nRow)
      r1 += m.nCount;
    if (r2 >= m.nRow)
      r2 = static_cast<LONG>(std::min<long long>(static_cast<long long>(r2) + m.nCount, kSheetLastRow));
    return r1 <= kSheetLastRow;
  }
  const LONG first = m.nRow;
  const LONG last =
      static_cast<LONG>(std::min<long long>(static_cast<long long>(m.nRow) + m.nCount - 1, kSheetLastRow));
  const LONG n = last - first + 1;
  if (r2 < first)
    return true;
  if (r1 > last)
  {
    r1 -= n;
    r2 -= n;
    return true;
  }
  const LONG n1 = r1 < first ? r1 : first;
  const LONG n2 = r2 > last ? r2 - n : first - 1;
  r1 = n1;
  r2 = n2;
  return r2 >= r1;
}

class CFormulaRowScan
{
public:
  CFormulaRowScan(const std::string& s, const CSheetRowMove& m, const std::string& moved, bool bOwn)
      : m_s(s), m_move(m), m_moved(moved), m_bOwn(bOwn)
  {
  }

  std::string Run()
  {
    while (m_i < m_s.size())
    {
      const char c = m_s[m_i];
      if (c == '"')
        CopyQuoted('"');
      else if (c == '\'')
      {
        const std::size_t start = m_i;
        const std::string name = ReadQuotedName();
        if (m_i < m_s.size() && m_s[m_i] == '!')
        {
          ++m_i;
          m_out += m_s.substr(start, m_i - start);
          Reference(SameSheetName(name, m_moved));
        }
        else
          m_out += m_s.substr(start, m_i - start);
      }
      else if (IsNameChar(c))
        Name();
      else
      {
        m_out += c;
        ++m_i;
      }
    }
    return m_out;
  }

private:
  void CopyQuoted(char q)
  {
    const std::size_t start = m_i++;
    while (m_i < m_s.size())
    {
      if (m_s[m_i] == q && m_i + 1 < m_s.size() && m_s[m_i + 1] == q)
        m_i += 2;
      else if (m_s[m_i++] == q)
        break;
    }
    m_out += m_s.substr(start, m_i - start);
  }

  // A sheet name in single quotes at the cursor, its doubled quotes made single.
  std::string ReadQuotedName()
  {
    std::string name;
    ++m_i;
    while (m_i < m_s.size())
    {
      if (m_s[m_i] == '\'' && m_i + 1 < m_s.size() && m_s[m_i + 1] == '\'')
      {
        name += '\'';
        m_i += 2;
      }
      else if (m_s[m_i] == '\'')
      {
        ++m_i;
        break;
      }
      else
        name += m_s[m_i++];
    }
    return name;
  }

  // A run of name characters: a sheet name before "!", a reference, or a function or other name.
  void Name()
  {
    std::size_t j = m_i;
    while (j < m_s.size() && IsNameChar(m_s[j]))
      ++j;
    const std::string run = m_s.substr(m_i, j - m_i);
    if (j < m_s.size() && m_s[j] == '!')
    {
      m_out += run + "!";
      m_i = j + 1;
      Reference(SameSheetName(run, m_moved));
      return;
    }
    Reference(m_bOwn);
  }

  // The cell name of the run at the cursor, or none (the cursor stays).
  std::optional<std::pair<std::string, LONG>> Cell()
  {
    std::size_t j = m_i;
    while (j < m_s.size() && IsRefChar(m_s[j]))
      ++j;
    // A name followed by more name characters or "(" is no reference (a function, a defined name).
    if (j == m_i || (j < m_s.size() && (IsNameChar(m_s[j]) || m_s[j] == '(')))
      return std::nullopt;
    const std::string text = m_s.substr(m_i, j - m_i);
    LONG row = 0;
    LONG col = 0;
    if (!ParseCellName(CString(text), row, col))
      return std::nullopt;
    m_i = j;
    return std::pair{text, row};
  }

  // A reference or range at the cursor, re-pointed when it is on the moved sheet; any other name
  // is copied.
  void Reference(bool bMoved)
  {
    const std::size_t start = m_i;
    const auto first = Cell();
    if (!first)
    {
      std::size_t j = m_i;
      while (j < m_s.size() && IsNameChar(m_s[j]))
        ++j;
      m_out += m_s.substr(m_i, j - m_i);
      m_i = j;
      return;
    }
    std::optional<std::pair<std::string, LONG>> second;
    if (m_i < m_s.size() && m_s[m_i] == ':')
    {
      const std::size_t colon = m_i++;
      second = Cell();
      if (!second)
        m_i = colon;
    }
    if (!bMoved)
    {
      m_out += m_s.substr(start, m_i - start);
      return;
    }
    if (!second)
    {
      const auto row = MovedRow(first->second, m_move);
      m_out += row ? WithRow(first->first, *row) : "#REF!";
      return;
    }
    LONG r1 = first->second;
    LONG r2 = second->second;
    const bool bSwapped = r2 < r1;
    if (bSwapped)
      std::swap(r1, r2);
    if (!MovedRange(r1, r2, m_move))
    {
      m_out += "#REF!";
      return;
    }
    if (bSwapped)
      std::swap(r1, r2);
    m_out += WithRow(first->first, r1) + ":" + WithRow(second->first, r2);
  }

  const std::string& m_s;
  const CSheetRowMove& m_move;
  const std::string& m_moved;
  bool m_bOwn;
  std::size_t m_i = 0;
  std::string m_out;
};

} // namespace

CString MoveFormulaRows(const CString& formula, const CSheetRowMove& move, const CString& strMovedSheet,
                        bool bOwnSheetMoved)
{
  if (move.nCount <= 0)
    return formula;
  const std::string moved = strMovedSheet.str();
  return CString(CFormulaRowScan(formula.str(), move, moved, bOwnSheetMoved).Run());
}
