// CKsarUserDefLinning: a user-defined deck area (a polygon with a thickness) kept by a deck; and
// CBokgongExcavation: a named deck excavation outline that a deck keeps as read from its file.
#pragma once

#include "Member/KsarSmartData.h"

#include "Arrays/VectorArray.h"
#include "Values/Vector.h"

#include "Object.h"
#include "StoredText.h"
#include "String.h"
#include "Types.h"

class CArchive;

class CKsarUserDefLinning : public CKsarSmartData
{
public:
  CKsarUserDefLinning() = default;
  ~CKsarUserDefLinning() override = default;
  // Base assignment (twin link, own key kept), then every field, the polygon as new points.
  CKsarUserDefLinning& operator=(const CKsarUserDefLinning& src);

  // 1  deck key, value, top and base points, four values, thickness, index, polygon
  void Serialize(CArchive& ar) override;
  void CopyForModify(CKsarSmartData* pSrc) override;
  CKsarSmartData* CreateSmartData(CKsarSmartData* pSrc) override;

  CString GetKeyLinning() const { return m_d.m_strKeyLinning; }
  void SetKeyLinning(const CString& strKey) { m_d.m_strKeyLinning = StorableText(strKey); }
  // The polygon's centre raised by the thickness, and the centre (m).
  CVector GetPosTop() const { return m_d.m_vTop; }
  void SetPosTop(const CVector& v) { m_d.m_vTop = v; }
  CVector GetPosBase() const { return m_d.m_vBase; }
  void SetPosBase(const CVector& v) { m_d.m_vBase = v; }
  // Thickness, m.
  double GetThick() const { return m_d.m_dThick; }
  void SetThick(double d) { m_d.m_dThick = d; }
  CVectorArray& GetPolygon() { return m_d.m_arrPolygon; }
  // The number given at creation (1 for the deck's first area).
  LONG GetIndex() const { return m_d.m_nIndex; }
  void SetIndex(LONG n) { m_d.m_nIndex = n; }

private:
  struct CData
  {
    CString m_strKeyLinning;
    int m_nValue2 = 0;
    CVector m_vTop;
    CVector m_vBase;
    double m_dValue5[4] = {}; // stored, not read
    double m_dThick = 0.0;    // m, the deck plate's thickness when none is given
    CVectorArray m_arrPolygon;
    LONG m_nIndex = 0;
  };
  CData m_d;
};

class CBokgongExcavation : public CObject
{
public:
  // An empty record with a new key for its member record.
  CBokgongExcavation();
  CBokgongExcavation(const CBokgongExcavation&) = delete;
  CBokgongExcavation& operator=(const CBokgongExcavation&) = delete;
  ~CBokgongExcavation() override = default;

  // A member record of a default member in front, a zero, the name, the value and the outline. Of
  // the member record only its key is kept (made when the record is made), so a file stores back
  // as it was read; its other values are read and dropped. A damaged record throws and leaves this
  // one as it was.
  void Serialize(CArchive& ar) override;

  int m_nValue = 0;
  CString m_strName;
  CVectorArray m_arrOutline;

private:
  CString m_strMemberKey;
};
