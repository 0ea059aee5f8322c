// Detail-type builders of the member-detail sheets: records derived from the detail records already
// gathered for the site and from the catalogue's joint and bracket lists.
#include "Site/KsarObj.h"

#include "TakeOff/TakeOffRecord.h"

#include "Root/KsarDataStd.h"
#include "Site/SkedraDetailType.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStiffner.h"
#include "Support/KsarWale.h"
#include "Support/MemberCatalogue.h"
#include "Wall/KsarRetainingWall.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Anchor/KsarDBAnchor.h"
#include "Records/Connection/KsarDBBogeoli.h"
#include "Records/Connection/KsarDBJoint.h"
#include "Records/Connection/KsarDBPieceBracket.h"
#include "Records/Raker/KsarDBRaker.h"
#include "Records/Strut/KsarDBMidPile.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Records/Wall/KsarDBMixSoilWallDB.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Sections/DBMatBeam.h"

#include "ObjectContainers.h"

#include <vector>

namespace
{

// Steel density of the joints' material lists, kg/m3.
constexpr double kSteelDensity = 7850.0;

// These numbers are stored in m_nType of the detail records and cast back in DetailMemberSection,
// so changing one changes what a record means.
enum class EDetailKind : std::int32_t
{
  Strut = 0,
  StrutBracket = 2,
  LMidPile = 3,
  Raker = 4,
  EarthAnchor = 6,
  PieceBracket = 9,
  RetainingWall = 10,
  WeldingJoint = 12,
  BoltingJoint = 13,
  GirderSeat = 14,
  UBolt = 19,
};

int Code(EDetailKind k)
{
  return static_cast<int>(k);
}

// The record goes to the end of the list, so duplicate checks made afterwards already see it.
// nIndex is the position in the catalogue list of that kind, and later lookups resolve the record
// through it.
CSkedraDetailType* AppendDetail(CKsarObj& site, EDetailKind eKind, int nIndex, int nCount, const CString& strName)
{
  CSkedraDetailType* p = site.AddDetail(static_cast<LONG>(site.GetDetailSize()));
  p->m_nType = Code(eKind);
  p->m_nIndex = nIndex;
  p->m_nCount = nCount;
  p->m_strName = strName;
  return p;
}

// TRUE when the list holds a record of the kind whose catalogue joint (by its index) has the same
// member kind and member section.
template <class J, class Get>
BOOL HasJointRecord(const CKsarObj& site, EDetailKind eKind, const J& joint, Get getJoint)
{
  for (INT_PTR i = 0; i < site.GetDetailSize(); ++i)
  {
    const CSkedraDetailType* p = site.GetDetail(static_cast<LONG>(i));
    if (!p || p->m_nType != Code(eKind))
      continue;
    // The record holds only a catalogue index, so the joint is looked up again to compare its
    // properties. Two catalogue joints with the same member kind and section therefore count as
    // one, and the first to be listed keeps the place.
    const J* pOther = getJoint(p->m_nIndex);
    if (pOther && pOther->m_nMemberKind == joint.m_nMemberKind && pOther->m_sMemberSection == joint.m_sMemberSection)
      return TRUE;
  }
  return FALSE;
}

CString BeamName(const CDBMatBeam* p)
{
  // A missing beam becomes an empty string, which the section matching treats as no section.
  return p ? p->m_strName : CString();
}

// The steel section name of the catalogue member a detail record of a strut, raker or earth anchor
// names (the strut's main beam, the raker's section, the anchor's wale); empty for other kinds or
// a missing entry.
CString DetailMemberSection(const CKsarDBDefault& db, const CSkedraDetailType& rec)
{
  // The enum has a fixed underlying type, so casting a number it does not list is well defined and
  // ends in the default branch.
  switch (static_cast<EDetailKind>(rec.m_nType))
  {
  case EDetailKind::Strut:
  {
    const CKsarDBStrut* p = db.GetStrut(rec.m_nIndex);
    return p ? BeamName(p->GetBeam(0)) : CString();
  }
  case EDetailKind::Raker:
  {
    const CKsarDBRaker* p = db.GetRaker(rec.m_nIndex);
    return p ? BeamName(p->m_pBeam.get()) : CString();
  }
  case EDetailKind::EarthAnchor:
  {
    const CKsarDBAnchor* p = db.GetAnchor(rec.m_nIndex);
    return p ? BeamName(p->m_pWale.get()) : CString();
  }
  default:
    return CString();
  }
}

// Calls fn(record) for the detail records of the kind present when the scan starts whose catalogue
// member section is strTarget, in list order, until fn answers FALSE.
template <class Fn>
void ForEachSectionMatch(const CKsarObj& site, const CKsarDBDefault& db, EDetailKind eKind,
                         const CString& strTarget, Fn&& fn)
{
  // The size is taken once because fn may append to this same list. With 5 records at the start,
  // one appended at position 5 is not visited.
  const INT_PTR nDetails = site.GetDetailSize();
  for (INT_PTR i = 0; i < nDetails; ++i)
  {
    const CSkedraDetailType* p = site.GetDetail(static_cast<LONG>(i));
    if (!p || p->m_nType != Code(eKind))
      continue;
    const CString strSection = DetailMemberSection(db, *p);
    // Without the test for an empty section, a joint with an empty target would match each record
    // whose beam is missing.
    if (strSection.IsEmpty() || strSection != strTarget)
      continue;
    if (!fn(*p))
      return;
  }
}

} // namespace

// Works in two steps: the second detail list is rebuilt with one bracket record per strut record
// whose catalogue type has a bracket, then its records are copied to the end of the main list. The
// strut records must already be there.
void CKsarObj::SetSkedraDetail_Bracket()
{
  const CKsarDBDefault* pDB = GetDBDefaultOfTemp(this);
  // Emptied even when there is no catalogue, so brackets from an earlier run do not stay behind.
  DeleteObArrayEntries<CSkedraDetailType>(m_arrDetail2);
  const INT_PTR nDetails = GetDetailSize();
  for (INT_PTR i = 0; i < nDetails; ++i)
  {
    const CSkedraDetailType* p = GetDetail(static_cast<LONG>(i));
    const CKsarDBStrut* pStrut = p && p->m_nType == Code(EDetailKind::Strut) && pDB ? pDB->GetStrut(p->m_nIndex) : nullptr;
    if (pStrut && pStrut->m_bBracket)
      AddDetail2(static_cast<LONG>(GetDetailSize2()))->m_nType = Code(EDetailKind::StrutBracket);
  }
  // The record's contents are assigned, not its pointer, so the second list can be emptied later
  // without touching the main one.
  for (INT_PTR i = 0; i < GetDetailSize2(); ++i)
    *AddDetail(static_cast<LONG>(GetDetailSize())) = *GetDetail2(static_cast<LONG>(i));
}

// Lists each piece bracket of the catalogue with a count of 1, whether or not a member uses it. A
// missing entry is skipped, and the others keep their catalogue position as index.
void CKsarObj::SetSkedraDetail_PieceBracket()
{
  const CKsarDBDefault* pDB = GetDBDefaultOfTemp(this);
  if (!pDB)
    return;
  for (LONG i = 0; i < pDB->GetPieceBracketSize(); ++i)
    if (const CKsarDBPieceBracket* p = pDB->GetPieceBracket(i))
      AppendDetail(*this, EDetailKind::PieceBracket, i, 1, p->m_strName);
}

// For each catalogue joint, collects the counts of the members it fits, then adds at most one
// record. Wall and middle pile counts come from detail records, so those must be gathered first;
// wales are counted directly from the support levels.
void CKsarObj::SetSkedraDetail_Welding()
{
  CKsarDBDefault* pDB = GetDBDefaultOfTemp(this);
  if (!pDB)
    return;
  CKsarDBDataStd* pRoot = m_pDataStd ? m_pDataStd->m_pDBDataStd : nullptr;
  auto getJoint = [&](int n) -> const CKsarDBWeldingJoint* { return pDB->GetWelding(n); };
  for (LONG j = 0; j < pDB->GetWeldingSize(); ++j)
  {
    CKsarDBWeldingJoint* pJoint = pDB->GetWelding(j);
    if (!pJoint)
      continue;
    // Matches: the counts of the detail records (walls, middle piles) or of the wales it joins.
    std::vector<int> counts;
    // Welding records added for earlier joints are included in this size, but the kind test below
    // passes over them.
    const INT_PTR nDetails = GetDetailSize();
    if (pJoint->m_nMemberKind == 0 || pJoint->m_nMemberKind == 2)
    {
      const EDetailKind eKind = pJoint->m_nMemberKind == 0 ? EDetailKind::RetainingWall : EDetailKind::LMidPile;
      for (INT_PTR i = 0; i < nDetails; ++i)
      {
        const CSkedraDetailType* p = GetDetail(static_cast<LONG>(i));
        if (!p || p->m_nType != Code(eKind))
          continue;
        CString strSection;
        if (eKind == EDetailKind::RetainingWall)
        {
          // A wall record is matched by the beam section of its side pile, a middle pile record by
          // its own beam.
          const CKsarDBRetainingWall* pWall = pDB->GetRetainingWall(p->m_nIndex, 0);
          strSection = pWall ? pWall->GetSidePileBeamSection() : CString();
        }
        else if (const CKsarDBMidPile* pPile = pDB->GetLMidPile(p->m_nIndex))
          strSection = BeamName(pPile->m_pBeam.get());
        if (!strSection.IsEmpty() && strSection == pJoint->m_sMemberSection)
          counts.push_back(p->m_nCount);
      }
    }
    else if (pJoint->m_nMemberKind == 1 && GetRetainingWallSize() > 0)
    {
      // Wales have no detail record of their own: the joint counts the wales of that section.
      int nWales = 0;
      // The wales of all levels go into one total, so a section used 4 times on each of 3 levels
      // gives a single count of 12.
      ForEachTakeOffMember<CKsarSppStep>(m_mapSppStep, [&](const CString&, CKsarSppStep& step) {
        ForEachTakeOffMember<CKsarWale>(step.m_mapWale, [&](const CString&, CKsarWale& wale) {
          nWales += wale.GetStrWaleType() == pJoint->m_sMemberSection ? 1 : 0;
        });
      });
      if (nWales > 0)
        counts.push_back(nWales);
    }
    for (const int nCount : counts)
    {
      // The record appended below makes this test true on the next turn, so only the first count
      // is used: counts of 3 and 5 give one record with 3. It also stops a joint whose kind and
      // section an earlier catalogue joint has already taken.
      if (HasJointRecord(*this, EDetailKind::WeldingJoint, *pJoint, getJoint))
        break;
      AppendDetail(*this, EDetailKind::WeldingJoint, j, nCount, pJoint->m_strName);
      if (pRoot)
        pJoint->SetBMJoint(pRoot, kSteelDensity);
    }
  }
}

// Adds at most one record per bolting joint, taking its count from the first strut or raker record
// with the joint's section. Those records must be in the list before this runs.
void CKsarObj::SetSkedraDetail_Bolt()
{
  CKsarDBDefault* pDB = GetDBDefaultOfTemp(this);
  if (!pDB)
    return;
  CKsarDBDataStd* pRoot = m_pDataStd ? m_pDataStd->m_pDBDataStd : nullptr;
  auto getJoint = [&](int n) -> const CKsarDBBoltingJoint* { return pDB->GetBolting(n); };
  for (LONG j = 0; j < pDB->GetBoltingSize(); ++j)
  {
    CKsarDBBoltingJoint* pJoint = pDB->GetBolting(j);
    // Only kinds 0 (strut) and 1 (raker) are handled; without this test any other kind would be
    // taken for a raker below.
    if (!pJoint || (pJoint->m_nMemberKind != 0 && pJoint->m_nMemberKind != 1))
      continue;
    const EDetailKind eKind = pJoint->m_nMemberKind == 0 ? EDetailKind::Strut : EDetailKind::Raker;
    ForEachSectionMatch(*this, *pDB, eKind, pJoint->m_sMemberSection,
                        [&](const CSkedraDetailType& rec)
                        {
                          // Returning false ends the scan. The check comes before the append, so
                          // the first match adds the record, and a second match finds it and
                          // stops.
                          if (HasJointRecord(*this, EDetailKind::BoltingJoint, *pJoint, getJoint))
                            return false;
                          AppendDetail(*this, EDetailKind::BoltingJoint, j, rec.m_nCount, pJoint->m_strName);
                          if (pRoot)
                            pJoint->SetBMBolt(pRoot, kSteelDensity);
                          return true;
                        });
  }
}

// Goes through the catalogue seats much as SetSkedraDetail_Bolt goes through the joints, but the
// duplicate check looks at the seat's own beam instead of the member section. Two seats with the
// same angle for different member sections thus give one record.
void CKsarObj::SetSkedraDetail_Bogeoli()
{
  const CKsarDBDefault* pDB = GetDBDefaultOfTemp(this);
  if (!pDB)
    return;
  // Seats are told apart by their own angle section and member kind.
  auto hasSeatRecord = [&](const CKsarDBBogeoli& seat)
  {
    for (INT_PTR i = 0; i < GetDetailSize(); ++i)
    {
      const CSkedraDetailType* p = GetDetail(static_cast<LONG>(i));
      const CKsarDBBogeoli* pOther =
          p && p->m_nType == Code(EDetailKind::GirderSeat) ? pDB->GetBogeoli(p->m_nIndex) : nullptr;
      // BeamName gives an empty string for a missing beam, so two seats of one kind that both lack
      // a beam count as the same.
      if (pOther && pOther->m_nMemberKind == seat.m_nMemberKind &&
          BeamName(pOther->m_pBeam.get()) == BeamName(seat.m_pBeam.get()))
        return TRUE;
    }
    return FALSE;
  };
  for (LONG j = 0; j < pDB->GetBogeoliSize(); ++j)
  {
    const CKsarDBBogeoli* pSeat = pDB->GetBogeoli(j);
    if (!pSeat)
      continue;
    // Member kind 1 seats struts, 0 earth anchors, any other rakers.
    const EDetailKind eKind = pSeat->m_nMemberKind == 1   ? EDetailKind::Strut
                              : pSeat->m_nMemberKind == 0 ? EDetailKind::EarthAnchor
                                                          : EDetailKind::Raker;
    // The seat's member section is compared with the strut's main beam, the raker's section or,
    // for an anchor, its wale.
    ForEachSectionMatch(*this, *pDB, eKind, pSeat->m_sMemberSection,
                        [&](const CSkedraDetailType& rec)
                        {
                          if (hasSeatRecord(*pSeat))
                            return false;
                          AppendDetail(*this, EDetailKind::GirderSeat, j, rec.m_nCount, pSeat->m_strName);
                          return true;
                        });
  }
}

// Tallies walls by catalogue type: the first wall of a type appends its record or records, and
// each later one raises their count.
void CKsarObj::SetSkedraDetail_SoilWall()
{
  const CKsarDBDefault* pDB = GetDBDefaultOfTemp(this);
  if (!pDB)
    return;
  ForEachTakeOffMember<CKsarRetainingWall>(m_mapRetainingWall, [&](const CString&, CKsarRetainingWall& wall) {
    if (wall.GetBitSize() == 0)
      return;
    // A wall can have several bits; the one at the top elevation decides which type the wall is
    // counted under.
    const int nIndex = static_cast<int>(wall.GetBitDBIndex(wall.GetBitKeyOfTopElev()));
    BOOL bFound = FALSE;
    for (INT_PTR i = 0; i < GetDetailSize(); ++i)
    {
      CSkedraDetailType* p = GetDetail(static_cast<LONG>(i));
      if (p && p->m_nType == Code(EDetailKind::RetainingWall) && p->m_nIndex == nIndex)
      {
        // The loop goes on after a hit because a mixed type has one record per distinct part, all
        // with the same index. A second wall of a type with two parts raises both records to 2.
        ++p->m_nCount;
        bFound = TRUE;
      }
    }
    if (bFound)
      return;
    // One index covers two catalogue lists, plain types first and mixed types after them. With 10
    // plain types, index 3 is a plain type and index 12 is entry 2 of the mixed list.
    if (nIndex < pDB->GetSoilWallSize())
    {
      const CKsarDBRetainingWall* pType = pDB->GetRetainingWall(nIndex, 0);
      if (pType)
        AppendDetail(*this, EDetailKind::RetainingWall, nIndex, 1, pType->m_strName)->m_nValue2 = 0;
      return;
    }
    const CKsarDBMixSoilWallDB* pMix = pDB->GetSoilWallMix(nIndex - pDB->GetSoilWallSize());
    if (!pMix || nIndex - pDB->GetSoilWallSize() >= pDB->GetSoilWallMixSize())
      return;
    for (LONG nPart = 0; nPart < pMix->GetSoilWallSize(); ++nPart)
    {
      const CKsarDBRetainingWall* pPart = pMix->GetRetainingWall(nPart);
      if (!pPart)
        continue;
      BOOL bSeen = FALSE;
      // Compares with the earlier parts of the same mix by name, so parts A, B, A give records for
      // parts 0 and 1 only.
      for (LONG k = 0; k < nPart && !bSeen; ++k)
        bSeen = pMix->GetRetainingWall(k) && pMix->GetRetainingWall(k)->m_strName == pPart->m_strName;
      if (bSeen)
        continue;
      // The record keeps the combined index, not the position in the mixed list, because the
      // search above compares against it for the next wall.
      CSkedraDetailType* p = AppendDetail(*this, EDetailKind::RetainingWall, nIndex, 1, pMix->m_strName);
      // m_nValue2 is 1 for a mixed type and 0 for a plain one; m_nValue7 then says which part the
      // record stands for.
      p->m_nValue2 = 1;
      p->m_nValue7 = nPart;
    }
  });
}

// Adds one record for each pair of U-bolt type and size used by the horizontal stiffeners. The
// count stays 1 however many stiffeners share the pair; GetDetailSizeDataUBolt counts members by
// the same pair.
void CKsarObj::SetSkedraDetail_UBolt()
{
  const CKsarDBDefault* pDB = GetDBDefaultOfTemp(this);
  if (!pDB)
    return;
  CKsarDBDataStd* pRoot = m_pDataStd ? m_pDataStd->m_pDBDataStd : nullptr;
  const CString strSmall = "소형";
  auto hasRecord = [&](int nUBolt, const CString& strSize)
  {
    for (INT_PTR i = 0; i < GetDetailSize(); ++i)
    {
      const CSkedraDetailType* p = GetDetail(static_cast<LONG>(i));
      // The record stores the size as a flag, so the flag is turned back into its word before the
      // comparison.
      if (p && p->m_nType == Code(EDetailKind::UBolt) && p->m_nIndex == nUBolt &&
          (p->m_nValue1 == 1 ? strSmall : CString("대형")) == strSize)
        return TRUE;
    }
    return FALSE;
  };
  ForEachTakeOffMember<CKsarSppStep>(
      m_mapSppStep,
      [&](const CString&, CKsarSppStep& step)
      {
        // Group by group, in the order the groups first occur, each group's stiffeners in map order.
        CStringArray groups;
        step.GetGroupNameDataHStiffner(&groups);
        for (INT_PTR g = 0; g < groups.GetSize(); ++g)
          ForEachTakeOffMember<CKsarHStiffner>(
              step.m_mapHStiffner,
              [&](const CString&, CKsarHStiffner& stiff)
              {
                // The whole map is walked again for each group, so stiffeners of the other groups
                // are passed over here, as are those without a U-bolt.
                if (stiff.GetGroupName() != groups[g] || !stiff.GetUBolt())
                  return;
                CKsarDBUBolt* pUBolt = pDB->GetUBolt(stiff.GetIdxUBolt());
                const CString strSize = stiff.GetStrType();
                if (!pUBolt || hasRecord(stiff.GetIdxUBolt(), strSize))
                  return;
                CSkedraDetailType* p =
                    AppendDetail(*this, EDetailKind::UBolt, stiff.GetIdxUBolt(), 1, pUBolt->m_strName);
                p->m_nValue1 = strSize == strSmall ? 1 : 0;
                // Comes from the first stiffener with this U-bolt and size, since later ones are
                // turned away by hasRecord.
                p->m_nValue14 = stiff.GetIdxDB();
                // Must follow the assignments above, because the record's values are passed as
                // arguments.
                if (pRoot)
                  pUBolt->SetBMUBolt(pRoot, p->m_nValue8, p->m_nValue14, p->m_nValue1);
              });
      });
}
