// CVolumnBM members and the fresh-row helper of the bill-of-materials builders.
#include "Fabrication/VolumnBM.h"

#include "Archive.h"

namespace {

// Implements the bill-of-materials row and the helpers that rebuild row lists. A builder first
// makes fresh rows, then sets each row's texts, and then its weights where it has any.
constexpr LONG kVolumnBMVersion = 0;

} // namespace

// Four pieces of 2.5 kg give 10 kg, and 11 kg with the allowance. The factor 1.1 and the stored
// ratio 0.1 must change together.
void CVolumnBM::SetWeights(double unitWeight, LONG count)
{
  m_nCount = count;
  m_dUnitWeight = unitWeight;
  m_dWeight = unitWeight * count;
  m_dWeightAdd = m_dWeight * 1.1;
  m_dRateAdd = 0.1;
}

void CVolumnBM::SetItem(const CString& name, const CString& sizeText, LONG count, double length)
{
  m_strName = name;
  m_strSpec = sizeText;
  m_nCount = count;
  m_dLength = length;
}

void CVolumnBM::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ar << kVolumnBMVersion << m_strGroup << m_strName << m_strSpec << m_strNote << m_dLength << m_nCount
       << m_dUnitWeight << m_dWeight << m_dWeightAdd << m_dRateAdd << m_dSize2 << m_dSize1 << m_dSize3 << m_nValue1
       << m_dSize4 << m_strMark << m_nValue2 << m_dValue;
    return;
  }
  // Reading into a local row leaves this one untouched if a read throws.
  CVolumnBM loaded;
  LONG version = 0;
  ar >> version;
  CheckStoredVersion(ar, version, kVolumnBMVersion, "CVolumnBM");
  ar >> loaded.m_strGroup >> loaded.m_strName >> loaded.m_strSpec >> loaded.m_strNote >> loaded.m_dLength >>
      loaded.m_nCount >> loaded.m_dUnitWeight >> loaded.m_dWeight >> loaded.m_dWeightAdd >> loaded.m_dRateAdd >>
      loaded.m_dSize2 >> loaded.m_dSize1 >> loaded.m_dSize3 >> loaded.m_nValue1 >> loaded.m_dSize4 >>
      loaded.m_strMark >> loaded.m_nValue2 >> loaded.m_dValue;
  *this = loaded;
}

void MakeFreshRows(CVolumnBMArray& rows, INT_PTR count)
{
  // Deleting the old rows first keeps earlier weights and marks out of the new list; pointers to
  // old rows become invalid.
  DeleteObArrayEntries<CVolumnBM>(rows);
  ResizeObArray<CVolumnBM>(rows, count);
}

void SetTakeOffPlates(CVolumnBMArray& rows, const CStringArray& texts, const CVectorArray& sizes,
                      std::initializer_list<LONG> counts, double density)
{
  // There is one mark per plate, so counts may hold at most six entries.
  static const char* const marks[] = {"①", "②", "③", "④", "⑤", "⑥"};
  INT_PTR i = 0;
  for (LONG count : counts)
  {
    CVolumnBM& row = *rows[i];
    const CVector& size = sizes[i];
    row.SetItem("강판", texts[i], 0);
    row.m_strMark = marks[i];
    // Must follow SetItem, which would otherwise reset the count to 0.
    row.SetWeights(size.x * size.y * size.z * density, count);
    ++i;
  }
}
