// Earth anchors, rock bolts and soil nails: streams, copies, their walls and catalogue types.
#include "Support/KsarEarthAnchor.h"

#include "Support/MemberCatalogue.h"
#include "Support/MemberCopy.h"
#include "Support/MemberStream.h"
#include "Support/WaleLookup.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Anchor/KsarDBAnchor.h"
#include "Records/Anchor/KsarDBRockBolt.h"

#include "Numbers.h"

#include <algorithm>

namespace
{
constexpr int kEarthAnchorVersion = 3;
constexpr int kRockBoltVersion = 1;
constexpr int kSoilNailVersion = 0;
} // namespace

// ---- CKsarEarthAnchor ------------------------------------------------------------------------------

void CKsarEarthAnchor::IoData(CArchive& ar, CData& d, int nVersion)
{
  IoAll(ar, d.m_nUse, d.m_nIdxDB, d.m_dHeadDist, d.m_dLenThird, d.m_dLenFree, d.m_dLenExtra, d.m_dLenBond,
        d.m_dValue[0], d.m_dValue[1], d.m_dValue[2]);
  IoDiscardText(ar);
  IoAll(ar, d.m_strKeyGeoColSec, d.m_vPosStt, d.m_vPosEnd);
  for (double& dLen : d.m_dGroundLength)
    Io(ar, dLen);
  if (nVersion > 0)
    IoAll(ar, d.m_dDistFailure, d.m_dDistSafe);
  if (nVersion > 1)
    Io(ar, d.m_nCalcTypePhi);
  if (nVersion > 2)
    IoAll(ar, d.m_strKeyGeoColEtt, d.m_dGroundTopEL);
}

void CKsarEarthAnchor::Serialize(CArchive& ar)
{
  SerializeMember(ar, *this, m_d, kEarthAnchorVersion, "CKsarEarthAnchor", &IoData,
                  [this](const CKsarSmartData& base, CData&& d)
                  {
                    TakeStoredBase(base);
                    m_d = std::move(d);
                  });
}

CKsarEarthAnchor& CKsarEarthAnchor::operator=(const CKsarEarthAnchor& src)
{
  if (&src == this)
    return *this;
  CKsarSmartData::operator=(src);
  double dKeep[kGroundLengths];
  std::copy(std::begin(m_d.m_dGroundLength), std::end(m_d.m_dGroundLength), dKeep);
  m_d = src.m_d;
  std::copy(std::begin(dKeep), std::end(dKeep), m_d.m_dGroundLength);
  return *this;
}

CKsarEarthAnchor& CKsarEarthAnchor::operator+=(const CKsarEarthAnchor& other)
{
  if (&other != this)
    for (int i = 0; i < kGroundLengths; ++i)
      m_d.m_dGroundLength[i] += other.m_d.m_dGroundLength[i];
  return *this;
}

void CKsarEarthAnchor::CopyForModify(CKsarSmartData* pSrc)
{
  CopyForModifyAs(*this, pSrc);
}

CKsarSmartData* CKsarEarthAnchor::CreateSmartData(CKsarSmartData* pSrc)
{
  return CreateSmartDataAs<CKsarEarthAnchor>(pSrc);
}

double CKsarEarthAnchor::GetGroundLength(int i) const
{
  return i >= 0 && i < kGroundLengths ? m_d.m_dGroundLength[i] : 0.0;
}

void CKsarEarthAnchor::SetGroundLength(int i, double d)
{
  if (i >= 0 && i < kGroundLengths)
    m_d.m_dGroundLength[i] = d;
}

CString CKsarEarthAnchor::GetKeyDataRWall() const
{
  return GetKeyRWallOfWaleOnStep(GetTempObj(), GetKeySppStep(), GetKeyDataWale());
}

CKsarDBAnchor* CKsarEarthAnchor::GetDBEarthAnchor() const
{
  const CKsarDBDefault* pDB = GetDBDefaultOfTemp(GetTempObj());
  return pDB ? pDB->GetAnchor(m_d.m_nIdxDB) : nullptr;
}

void CKsarEarthAnchor::SetDBEarthAnchor(const CKsarDBAnchor* pRecord)
{
  AssignCatalogueEntry(GetDBEarthAnchor(), pRecord);
}

CDBMatBeam* CKsarEarthAnchor::GetDBMatBeam() const
{
  const CKsarDBAnchor* p = GetDBEarthAnchor();
  return p ? p->m_pWale.get() : nullptr;
}

CString CKsarEarthAnchor::GetStrType() const
{
  const CKsarDBAnchor* p = GetDBEarthAnchor();
  return p && p->m_pWire ? p->m_pWire->m_strName : CString();
}

double CKsarEarthAnchor::GetAngle() const
{
  const CKsarDBAnchor* p = GetDBEarthAnchor();
  return p ? p->m_dAngle : 0.0;
}

double CKsarEarthAnchor::GetAnchorDia() const
{
  CString strDia = GetStrType().Left(4);
  strDia.Remove('m');
  return _ttof(strDia.GetString());
}

// ---- CKsarRockBolt ---------------------------------------------------------------------------------

void CKsarRockBolt::IoData(CArchive& ar, CData& d, int nVersion)
{
  IoAll(ar, d.m_nUse, d.m_nIdxDB, d.m_dHeadDist, d.m_dAngle, d.m_dValue[0], d.m_dValue[1], d.m_dValue[2],
        d.m_strName);
  IoDiscardText(ar);
  IoAll(ar, d.m_vPosStt, d.m_vPosEnd);
  if (nVersion > 0)
    IoAll(ar, d.m_strKeyGeoColEtt, d.m_dValue4);
}

void CKsarRockBolt::Serialize(CArchive& ar)
{
  SerializeMember(ar, *this, m_d, kRockBoltVersion, "CKsarRockBolt", &IoData,
                  [this](const CKsarSmartData& base, CData&& d)
                  {
                    TakeStoredBase(base);
                    m_d = std::move(d);
                  });
}

CKsarRockBolt& CKsarRockBolt::operator=(const CKsarRockBolt& src)
{
  if (&src == this)
    return *this;
  CKsarSmartData::operator=(src);
  m_d = src.m_d;
  return *this;
}

void CKsarRockBolt::CopyForModify(CKsarSmartData* pSrc)
{
  CopyForModifyAs(*this, pSrc);
}

CKsarSmartData* CKsarRockBolt::CreateSmartData(CKsarSmartData* pSrc)
{
  return CreateSmartDataAs<CKsarRockBolt>(pSrc);
}

CString CKsarRockBolt::GetKeyDataRWall() const
{
  return GetKeyRWallOfWaleOnStep(GetTempObj(), GetKeySppStep(), GetKeyDataWale());
}

CKsarDBRockBolt* CKsarRockBolt::GetDBRockBolt() const
{
  const CKsarDBDefault* pDB = GetDBDefaultOfTemp(GetTempObj());
  return pDB ? pDB->GetRockBolt(m_d.m_nIdxDB) : nullptr;
}

void CKsarRockBolt::SetDBRockBolt(const CKsarDBRockBolt* pRecord)
{
  AssignCatalogueEntry(GetDBRockBolt(), pRecord);
}

double CKsarRockBolt::GetDia() const
{
  const CKsarDBRockBolt* p = GetDBRockBolt();
  return p ? p->m_dDiameter : 0.0;
}

CDBMatPlate* CKsarRockBolt::GetDBMatPlate() const
{
  const CKsarDBRockBolt* p = GetDBRockBolt();
  return p ? p->m_pPlate.get() : nullptr;
}

// ---- CKsarSoilNail ---------------------------------------------------------------------------------

void CKsarSoilNail::IoData(CArchive& ar, CData& d, int /*nVersion*/)
{
  IoAll(ar, d.m_nUse, d.m_nIdxDB, d.m_dHeadDist, d.m_dAngle, d.m_dValue[0], d.m_dValue[1], d.m_dValue[2],
        d.m_strName);
  IoDiscardText(ar);
  IoAll(ar, d.m_vPosStt, d.m_vPosEnd);
}

void CKsarSoilNail::Serialize(CArchive& ar)
{
  SerializeMember(ar, *this, m_d, kSoilNailVersion, "CKsarSoilNail", &IoData,
                  [this](const CKsarSmartData& base, CData&& d)
                  {
                    TakeStoredBase(base);
                    m_d = std::move(d);
                  });
}

CKsarSoilNail& CKsarSoilNail::operator=(const CKsarSoilNail& src)
{
  if (&src == this)
    return *this;
  CKsarSmartData::operator=(src);
  m_d = src.m_d;
  return *this;
}

void CKsarSoilNail::CopyForModify(CKsarSmartData* pSrc)
{
  CopyForModifyAs(*this, pSrc);
}

CKsarSmartData* CKsarSoilNail::CreateSmartData(CKsarSmartData* pSrc)
{
  return CreateSmartDataAs<CKsarSoilNail>(pSrc);
}

CKsarDBSoilNail* CKsarSoilNail::GetDBSoilNail() const
{
  const CKsarDBDefault* pDB = GetDBDefaultOfTemp(GetTempObj());
  return pDB ? pDB->GetSoilNail(m_d.m_nIdxDB) : nullptr;
}

void CKsarSoilNail::SetDBSoilNail(const CKsarDBSoilNail* pRecord)
{
  AssignCatalogueEntry(GetDBSoilNail(), pRecord);
}

double CKsarSoilNail::GetDia() const
{
  const CKsarDBSoilNail* p = GetDBSoilNail();
  return p ? p->m_dDiameter : 0.0;
}

CDBMatPlate* CKsarSoilNail::GetDBMatPlate() const
{
  const CKsarDBSoilNail* p = GetDBSoilNail();
  return p ? p->m_pPlate.get() : nullptr;
}
