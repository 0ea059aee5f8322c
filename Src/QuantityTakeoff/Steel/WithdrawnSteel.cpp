// CKsarOutBMObj::MakeBMGangje: the steel of the site's take-off list in tonnes, the part pulled
// out after the works (withdrawn) and the part left in the ground (buried).
#include "Site/KsarOutBMObj.h"

#include "Site/BMRecord.h"

#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Site/TempJewon.h"
#include "TakeOff/TakeOffKinds.h"

#include "Solvers/Tolerance.h"
#include "Text/Rounding.h"

namespace
{

constexpr double kWeightTolerance = 0.00001; // t

} // namespace

void CKsarOutBMObj::MakeBMGangje()
{
  if (!m_pTempObj || !m_pTempObj->GetDataStd())
    return;
  // The member list is built only when it is empty; otherwise the one already there is used as it
  // stands.
  if (m_pTempObj->m_arrJewon.GetSize() == 0)
    m_pTempObj->MakeJewonListAll(0);
  ProgressStep();
  CStringArray keys;
  CKsarDataStd::GetJewonStandard(m_pTempObj, &keys, 0);
  const CObArray& jewon = m_pTempObj->m_arrJewon;
  // Walking the keys outside and the members inside puts the records in the order of the keys. A
  // member belongs to a key when its class text followed directly by its section text equals it,
  // so both texts must be formed as GetJewonStandard forms them.
  for (INT_PTR k = 0; k < keys.GetSize(); ++k)
  {
    for (INT_PTR j = 0; j < jewon.GetSize(); ++j)
    {
      const auto* p = dynamic_cast<const CTempJewon*>(jewon.GetAt(j));
      if (!p)
        continue;
      const CString strClass = p->GetStringClassBig();
      const CString strSection = p->GetStringJewon();
      if (strClass + strSection != keys[k])
        continue;
      // Rounded before the multiplication, so that the printed formula and the tonnage rest on the
      // same unit weight.
      const double A = RoundHalfUp(p->m_dUnitWeight, 4);
      const double B = p->m_dExtraFactor;
      const double W = A * B;
      double Q = 0.0;
      if (p->m_nClassBig == static_cast<LONG>(TakeOffKind::DeckPlate))
      {
        // Guards the division below. The continue leaves the whole member out, its buried part
        // included, and the note tells the user why.
        if (!CompareValue(p->m_dAreaUnit, 0.0, ">", kWeightTolerance))
        {
          AddNote(strSection, "복공판 1매의 면적이 0이어서 인발강재를 산출하지 않았습니다.");
          continue;
        }
        // The number of sheets, which may be fractional: 100 of total area at 2 per sheet gives
        // 50.
        Q = p->m_dAreaTotal / p->m_dAreaUnit;
      }
      else
        Q = (p->m_dLength - p->m_dLengthBurying) * p->m_dCount;
      // Ten members of 12 m with 2 m buried, at 0.094 t/m and factor 1, give Q = 100 and T = 9.4 t
      // here, and Q2 = 20 and T2 = 1.88 t below.
      const double T = W * Q;
      if (CompareValue(T, 0.0, ">", kWeightTolerance))
      {
        CBMDataTemp r = bm::NewRecord(65);
        r.m_strSize[0] = strSection;
        r.m_nKindMember = static_cast<int>(p->m_nClassBig);
        r.m_strSize[1] = strClass;
        r.m_strUnit = "TON";
        r.m_nUnitCode = 2;
        r.m_nLevelTotal = 2;
        CString f;
        f.Format("%.3f x %.4f x %.3f", Q, A, B);
        bm::AddMeasured(m_arrBMData[kWithdrawnSteel], r, f, T);
      }
      // Tested apart from the withdrawn part, so one member can give both records, and one buried
      // over its full length gives just the second.
      if (p->m_dLengthBurying > 0.0)
      {
        const double Q2 = p->m_dCount * p->m_dLengthBurying;
        const double T2 = W * Q2;
        if (CompareValue(T2, 0.0, ">", kWeightTolerance))
        {
          CBMDataTemp r = bm::NewRecord(66);
          r.m_strSize[0] = strSection;
          r.m_strUnit = "TON";
          r.m_nUnitCode = 2;
          r.m_nLevelTotal = 2;
          // The unit weight shows the four decimals the quantity uses.
          CString f;
          f.Format("%.3f x %.4f x %.3f", Q2, A, B);
          bm::AddMeasured(m_arrBMData[kBuriedSteel], r, f, T2);
        }
      }
    }
  }
}
