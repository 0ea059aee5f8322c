// CQnBaseBMStd::MakeBMString and MakeBMSumString: basis lines with their subtotals, and summary
// rows with one quantity column per call.
#include "QnBaseBMStd.h"

#include "Record/BMData.h"
#include "Record/BMItemKey.h"
#include "Record/BMString.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace
{

// Turns CBMData records into printable rows in two shapes. For basis lines the records are put in
// code order and cut into runs of one code; each run writes its item lines, then AddSubtotals sums
// the records and stores the positions of the summed lines in dest. For the summary, each call
// works on the rows left by earlier calls: it finds the next column from them, pads them, adds the
// quantities by item key and sorts the rows by code. Both lists own what they receive.
constexpr const char* kSubtotalText = "소 계";
constexpr const char* kTotalText = "합 계";
// The remark of a basis line of a record the user entered.
constexpr const char* kUserText = "사용자 입력";

// The records of a list ordered by code; records of one code keep their order.
std::vector<const CBMData*> RecordsByCode(const CObArray& src)
{
  std::vector<const CBMData*> records;
  for (INT_PTR i = 0; i < src.GetSize(); ++i)
    if (const auto* p = dynamic_cast<const CBMData*>(src.GetAt(i)))
      records.push_back(p);
  // Equal codes must end up adjacent, because MakeBMString takes one run of equal codes as one
  // work item. Codes 20, 10, 20 become 10, 20, 20 with the two 20s in source order.
  std::stable_sort(records.begin(), records.end(),
                   [](const CBMData* a, const CBMData* b) { return a->m_nCode < b->m_nCode; });
  return records;
}

void AddLine(CBMStringList& dest, std::unique_ptr<CBMString> pLine)
{
  dest.Add(pLine.get());
  pLine.release();
}

std::unique_ptr<CBMString> ItemLine(const CBMData& r)
{
  auto p = std::make_unique<CBMString>();
  p->m_nKind = CBMString::Kind::Item;
  p->m_nCode = r.m_nCode;
  p->m_nIdxSmallClass = r.m_nIdxSmallClass;
  p->m_nIdxItem = r.m_nIdxItem;
  p->m_strBigClass = r.m_strBigClass;
  p->m_strMidClass = r.m_strMidClass;
  for (int i = 0; i < CBMData::kSizeLines; ++i)
    p->m_strSize[i] = r.m_strSize[i];
  p->m_strUnit = r.m_strUnit;
  p->m_strShowFormula = r.m_strShowFormula;
  p->m_strPartName = r.m_strPartName;
  p->m_strRemark = r.m_strRemark;
  if (r.m_bUser)
    p->m_strRemark = r.m_strRemark.IsEmpty() ? CString(kUserText) : r.m_strRemark + " (" + kUserText + ")";
  p->m_dResult = r.GetResult();
  return p;
}

// The label goes into the first size line, and the code, class and unit come from the first record
// of the group; the middle class is not filled in.
std::unique_ptr<CBMString> SumLine(CBMString::Kind kind, const CBMData& first, const char* text, double dSum)
{
  auto p = std::make_unique<CBMString>();
  p->m_nKind = kind;
  p->m_nCode = first.m_nCode;
  p->m_nIdxSmallClass = first.m_nIdxSmallClass;
  p->m_nIdxItem = first.m_nIdxItem;
  p->m_strBigClass = first.m_strBigClass;
  p->m_strSize[0] = text;
  p->m_strUnit = first.m_strUnit;
  p->m_dResult = dSum;
  return p;
}

// The subtotal lines of one work item's records (first-appearance order of the groups): level
// total 2 per small class and unit with at least two records, 4 per item index and then the total.
// The item's lines stand in dest from nFirstLine on, in the order of the records.
void AddSubtotals(CBMStringList& dest, const std::vector<const CBMData*>& item, INT_PTR nFirstLine)
{
  // The level is read from the first record alone and governs the whole item; levels other than 2
  // and 4 add no lines.
  const int nLevel = item.front()->m_nLevelTotal;
  if (nLevel != 2 && nLevel != 4)
    return;
  const auto sameGroup = [nLevel](const CBMData* f, const CBMData* r)
  {
    return nLevel == 2 ? f->m_nIdxSmallClass == r->m_nIdxSmallClass && f->m_strUnit == r->m_strUnit
                       : f->m_nIdxItem == r->m_nIdxItem;
  };
  std::vector<const CBMData*> firsts;
  for (const CBMData* r : item)
    if (std::none_of(firsts.begin(), firsts.end(), [&](const CBMData* f) { return sameGroup(f, r); }))
      firsts.push_back(r);
  for (const CBMData* f : firsts)
  {
    double dSum = 0.0;
    std::vector<INT_PTR> lines;
    for (std::size_t k = 0; k < item.size(); ++k)
      if (sameGroup(f, item[k]))
      {
        dSum += item[k]->GetResult();
        lines.push_back(nFirstLine + static_cast<INT_PTR>(k));
      }
    // At level 2 a group of one record gets no subtotal, as it would repeat the item line; level 4
    // writes one even then.
    if (nLevel == 4 || lines.size() >= 2)
    {
      auto pLine = SumLine(CBMString::Kind::Subtotal, *f, kSubtotalText, dSum);
      pLine->m_summedLines = std::move(lines);
      AddLine(dest, std::move(pLine));
    }
  }
  if (nLevel == 4)
  {
    // The total adds the records themselves, not the subtotal lines, so nothing counts twice.
    double dSum = 0.0;
    std::vector<INT_PTR> lines;
    for (std::size_t k = 0; k < item.size(); ++k)
    {
      dSum += item[k]->GetResult();
      lines.push_back(nFirstLine + static_cast<INT_PTR>(k));
    }
    auto pLine = SumLine(CBMString::Kind::Total, *item.front(), kTotalText, dSum);
    pLine->m_summedLines = std::move(lines);
    AddLine(dest, std::move(pLine));
  }
}

CString JoinedSize(const CBMItemKey& key)
{
  CString s;
  for (int i = 0; i < key.m_nSizeLines; ++i)
  {
    if (key.m_strSize[i].IsEmpty())
      continue;
    if (!s.IsEmpty())
      s += " ";
    s += key.m_strSize[i];
  }
  return s;
}

} // namespace

void CQnBaseBMStd::MakeBMString(CBMStringList& dest, const CObArray& src, int, int)
{
  auto pHeading = std::make_unique<CBMString>();
  pHeading->m_nKind = CBMString::Kind::Heading;
  AddLine(dest, std::move(pHeading));
  const std::vector<const CBMData*> records = RecordsByCode(src);
  for (std::size_t i = 0; i < records.size();)
  {
    std::size_t end = i;
    while (end < records.size() && records[end]->m_nCode == records[i]->m_nCode)
      ++end;
    const std::vector<const CBMData*> item(records.begin() + static_cast<std::ptrdiff_t>(i),
                                           records.begin() + static_cast<std::ptrdiff_t>(end));
    // Taken before the item lines are added; AddSubtotals needs the index of the first of them.
    const INT_PTR nFirstLine = dest.GetSize();
    for (const CBMData* r : item)
      AddLine(dest, ItemLine(*r));
    AddSubtotals(dest, item, nFirstLine);
    i = end;
  }
}

void CQnBaseBMStd::MakeBMSumString(CBMSumStringList& dest, const CObArray& src, int, int nStart, int, int)
{
  if (nStart)
    dest.DeleteAll();
  // The widest row tells how many columns exist, and that count is the index of the new one: rows
  // with two quantities give nColumn 2. An empty table gives 0.
  INT_PTR nColumn = 0;
  for (INT_PTR i = 0; i < dest.GetSize(); ++i)
    nColumn = std::max(nColumn, dest.GetAt(i)->m_dArrQuantity.GetSize());
  for (INT_PTR i = 0; i < dest.GetSize(); ++i)
  {
    CDoubleArray& q = dest.GetAt(i)->m_dArrQuantity;
    // Padding to nColumn + 1 entries keeps the rows equally long, even those src does not name,
    // and makes the index used below valid.
    while (q.GetSize() <= nColumn)
      q.Add(0.0);
  }
  for (INT_PTR i = 0; i < src.GetSize(); ++i)
  {
    const auto* r = dynamic_cast<const CBMData*>(src.GetAt(i));
    if (!r)
      continue;
    const CBMItemKey key = CBMItemKey::Of(*r, 1);
    CBMSumString* pRow = nullptr;
    for (INT_PTR j = 0; j < dest.GetSize() && !pRow; ++j)
      if (!dest.GetAt(j)->IsBlank() && dest.GetAt(j)->m_key == key)
        pRow = dest.GetAt(j);
    if (!pRow)
    {
      auto pNew = std::make_unique<CBMSumString>();
      pNew->m_key = key;
      pNew->m_strBigClass = r->m_strBigClass;
      pNew->m_strMidClass = r->m_strMidClass;
      pNew->m_strSize = JoinedSize(key);
      pNew->m_strUnit = r->m_strUnit;
      for (INT_PTR c = 0; c <= nColumn; ++c)
        pNew->m_dArrQuantity.Add(0.0);
      pRow = pNew.get();
      dest.Add(pNew.release());
    }
    pRow->m_dArrQuantity[nColumn] += r->GetResult();
  }
  bool bItems = false;
  for (INT_PTR i = 0; i < dest.GetSize(); ++i)
    bItems = bItems || !dest.GetAt(i)->IsBlank();
  if (bItems)
  {
    // Blank rows go once an item row exists; walking backwards keeps the indices still to be
    // visited valid after RemoveAt.
    for (INT_PTR i = dest.GetSize() - 1; i >= 0; --i)
      if (dest.GetAt(i)->IsBlank())
      {
        delete dest.GetAt(i);
        dest.RemoveAt(i);
      }
  }
  else if (dest.GetSize() == 0)
  {
    // The blank row carries the column count: if the first two calls find no items, it holds two
    // zeros, and the third call still writes to column 2.
    auto pBlank = std::make_unique<CBMSumString>();
    pBlank->m_bBlank = TRUE;
    for (INT_PTR c = 0; c <= nColumn; ++c)
      pBlank->m_dArrQuantity.Add(0.0);
    dest.Add(pBlank.release());
  }
  std::vector<CBMSumString*> rows;
  for (INT_PTR i = 0; i < dest.GetSize(); ++i)
    rows.push_back(dest.GetAt(i));
  std::stable_sort(rows.begin(), rows.end(),
                   [](const CBMSumString* a, const CBMSumString* b)
                   { return a->m_key.m_nCode < b->m_key.m_nCode; });
  // The same pointers are written back in a new order, so no row is lost or owned twice.
  for (std::size_t i = 0; i < rows.size(); ++i)
    dest.SetAt(static_cast<INT_PTR>(i), rows[i]);
}
