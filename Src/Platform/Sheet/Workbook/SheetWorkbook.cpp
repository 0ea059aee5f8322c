// CSheetWorkbook: sheets in order, unique repaired names, diagnostics.
#include "Workbook/SheetWorkbook.h"

#include "Workbook/SheetNames.h"

#include <algorithm>

CSheetWorkbook::CSheetWorkbook(const CSheetWorkbook& other) : m_nActive(other.m_nActive)
{
  // Each sheet is constructed anew rather than sharing the pointer, so adding, renaming or
  // removing in one workbook leaves the other's sheets alone.
  for (const auto& s : other.m_sheets)
    m_sheets.push_back(std::make_shared<CSheetData>(*s));
  // Copied field by field because assigning the whole context would bring the looked-up templates
  // along.
  m_context.nRowsPerPage = other.m_context.nRowsPerPage;
  m_context.strTemplateFile = other.m_context.strTemplateFile;
  m_context.strTemplateSheet = other.m_context.strTemplateSheet;
  m_context.render = other.m_context.render;
  m_context.tCreated = other.m_context.tCreated;
  m_context.nPictureWorkers = other.m_context.nPictureWorkers;
  m_context.pRasterCache = other.m_context.pRasterCache;
}

CSheetData* CSheetWorkbook::GetSheet(int index) const
{
  return index >= 0 && index < GetSheetCount() ? m_sheets[static_cast<std::size_t>(index)].get() : nullptr;
}

// The returned pointer shares ownership, so the sheet outlives a later RemoveSheet, unlike the raw
// pointer from GetSheet.
std::shared_ptr<CSheetData> CSheetWorkbook::GetSheetShared(int index) const
{
  return index >= 0 && index < GetSheetCount() ? m_sheets[static_cast<std::size_t>(index)] : nullptr;
}

int CSheetWorkbook::FindSheet(const CString& name) const
{
  for (int i = 0; i < GetSheetCount(); ++i)
    if (m_sheets[static_cast<std::size_t>(i)]->GetName().CompareNoCase(name) == 0)
      return i;
  return -1;
}

int CSheetWorkbook::FindSheet(const CSheetData* sheet) const
{
  for (int i = 0; i < GetSheetCount(); ++i)
    if (m_sheets[static_cast<std::size_t>(i)].get() == sheet)
      return i;
  return -1;
}

// A skip of -1 matches no position, so the name is checked against all sheets.
CString CSheetWorkbook::UniqueName(const CString& name, int skip) const
{
  const auto taken = [&](const CString& n)
  {
    for (int i = 0; i < GetSheetCount(); ++i)
      if (i != skip && m_sheets[static_cast<std::size_t>(i)]->GetName().CompareNoCase(n) == 0)
        return true;
    return false;
  };
  CString base = RepairSheetName(name);
  if (base.IsEmpty())
  {
    for (int k = 1;; ++k)
    {
      CString n;
      n.Format("Sheet%d", k);
      if (!taken(n))
        return n;
    }
  }
  if (!taken(base))
    return base;
  // Each round starts again from the full base, since a longer suffix needs a shorter head: a
  // 31-character base is cut to 29 characters for "_1" and to 28 for "_10".
  for (int k = 1;; ++k)
  {
    CString tail;
    tail.Format("_%d", k);
    // The suffix must survive the length rule, so the head gives way to it.
    CString head = base;
    while (CountCharacters(head) + tail.GetLength() > kSheetNameLimit)
      head = RepairSheetName(head.Left(head.GetLength() - 1));
    const CString n = RepairSheetName(head + tail);
    if (!taken(n))
      return n;
  }
}

CSheetData* CSheetWorkbook::InsertSheet(int index, const CString& name)
{
  index = std::clamp(index, 0, GetSheetCount());
  auto sheet = std::make_shared<CSheetData>(UniqueName(name, -1));
  sheet->GetDefaultStyle().font = CString("돋움");
  sheet->GetDefaultStyle().size = 11.0;
  m_sheets.insert(m_sheets.begin() + index, sheet);
  // Keeps the same sheet active when the new one lands at or before it: active 2 becomes 3 after
  // an insert at 1. The first sheet of an empty workbook leaves the index at 0.
  if (index <= m_nActive && GetSheetCount() > 1)
    ++m_nActive;
  return sheet.get();
}

CSheetData* CSheetWorkbook::InsertCopy(int index, const CSheetData& source, const CString& name)
{
  index = std::clamp(index, 0, GetSheetCount());
  auto sheet = std::make_shared<CSheetData>(source);
  // The copy still carries the source's name until here. It is renamed before it joins m_sheets,
  // so the uniqueness check does not meet the copy itself.
  sheet->SetName(UniqueName(name, -1));
  m_sheets.insert(m_sheets.begin() + index, sheet);
  if (index <= m_nActive && GetSheetCount() > 1)
    ++m_nActive;
  return sheet.get();
}

void CSheetWorkbook::RemoveSheet(int index)
{
  if (index < 0 || index >= GetSheetCount())
    return;
  m_sheets.erase(m_sheets.begin() + index);
  // Removing a sheet before the active one keeps the same sheet active. Removing the active one
  // activates its predecessor, or, at position 0, the sheet that moves up into its place.
  if (m_nActive >= index && m_nActive > 0)
    --m_nActive;
}

void CSheetWorkbook::MoveSheet(int from, int to)
{
  if (from < 0 || from >= GetSheetCount())
    return;
  // The target is the position after the move, as the sheet is taken out before it is put back:
  // moving 0 to 2 in A, B, C gives B, C, A.
  to = std::clamp(to, 0, GetSheetCount() - 1);
  // Remembered by pointer, because the erase and insert below can shift its position.
  const auto* active = GetActiveSheet();
  auto sheet = m_sheets[static_cast<std::size_t>(from)];
  m_sheets.erase(m_sheets.begin() + from);
  m_sheets.insert(m_sheets.begin() + to, sheet);
  m_nActive = FindSheet(active);
}

CString CSheetWorkbook::RenameSheet(int index, const CString& name)
{
  CSheetData* sheet = GetSheet(index);
  if (sheet == nullptr)
    return CString();
  // Skipping the sheet's own position lets it keep its name, or change only the case, without
  // gaining a suffix.
  sheet->SetName(UniqueName(name, index));
  return sheet->GetName();
}

void CSheetWorkbook::AddDiagnostic(CString what, CString where, CString format)
{
  m_diagnostics.push_back({std::move(what), std::move(where), std::move(format)});
}

void CSheetWorkbook::MoveReferencesTo(const CSheetData& moved, const CSheetRowMove& move)
{
  // The moved sheet is left out by identity, and its name tells the others which references to
  // adjust.
  for (const auto& sheet : m_sheets)
    if (sheet.get() != &moved)
      sheet->MoveFormulaReferences(move, moved.GetName(), false);
}
