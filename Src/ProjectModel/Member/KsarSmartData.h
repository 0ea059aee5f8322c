// CKsarSmartData: the base of every structural member and of the keyed ground records: identity
// (GUID key), the link to its 3-D smart entity, its owner map, the common descriptive fields, the
// site it belongs to and the twin link to the object it was last assigned with.
#pragma once

#include "Lists.h"
#include "Maps.h"
#include "Object.h"
#include "StoredText.h"
#include "String.h"
#include "Types.h"

#include "Values/Vector.h"

class CArchive;
class CKsarObj;
class CVxEntityObj;

class CKsarSmartData : public CObject
{
public:
  // A new key (CVxEntityObj::CreateGUID), no site, owner, entity or twin; cardinal point 5.
  CKsarSmartData();
  // Copying goes through operator= (which links twins), never through a copy constructor.
  CKsarSmartData(const CKsarSmartData&) = delete;
  // Clears the twin's link back to this object, so a twin never points at a destroyed object.
  ~CKsarSmartData() override;

  // 2  cardinal point
  // 1  two reserved values
  // 0  owner-map key, key, entity key, beta angle, group name, name
  void Serialize(CArchive& ar) override;

  // Copies site, beta angle, group, name, reserved values and cardinal point (not the owner map,
  // owner-map key, key or entity key), then links the two objects as twins. Self-assignment does
  // nothing.
  virtual CKsarSmartData& operator=(const CKsarSmartData& src);

  // 1: the object belongs to a site; the root-owned ground records answer 0.
  virtual int IsTempObj() const { return 1; }
  // Makes this object a copy of src (the base: the base assignment).
  virtual void CopyForModify(CKsarSmartData* pSrc);
  // A new object of this object's class made a copy of src; the caller owns it. The base: null.
  virtual CKsarSmartData* CreateSmartData(CKsarSmartData* pSrc);

  CKsarObj* GetTempObj() const { return m_pTempObj; }
  void SetTempObj(CKsarObj* pTempObj) { m_pTempObj = pTempObj; }
  CMapStringToPtr* GetMapParent() const { return m_pMapParent; }
  CString GetMapParentKey() const { return m_strMapParentKey; }
  void SetMapParent(CMapStringToPtr* pMap, const CString& strKey);
  CString GetKey() const { return m_strKey; }
  void SetKey(const CString& strKey) { m_strKey = StorableText(strKey); }
  CString GetKeyEtt() const { return m_strKeyEtt; }
  void SetKeyEtt(const CString& strKey) { m_strKeyEtt = StorableText(strKey); }
  double GetBetaAngle() const { return m_dBetaAngle; }
  void SetBetaAngle(double dAngle) { m_dBetaAngle = dAngle; }
  LONG GetCardinalPoint() const { return m_nCardinalPoint; }
  void SetCardinalPoint(LONG nPoint) { m_nCardinalPoint = nPoint; }
  CString GetGroupName() const { return m_strGroupName; }
  void SetGroupName(const CString& strName) { m_strGroupName = StorableText(strName); }
  CString GetName() const { return m_strName; }
  void SetName(const CString& strName) { m_strName = StorableText(strName); }

  // ---- readers through the 3-D entity (looked up anew on every call; see Member/EntityLink.h) ---
  // Key of the first / second entity the member's entity refers to, when that entity exists; else empty.
  CString GetEttKeyRefFirst() const;
  CString GetEttKeyRefSecond() const;
  // Key of the member behind the first / second referenced entity; empty when there is none.
  CString GetKeyRefFirst() const;
  CString GetKeyRefSecond() const;
  // Key of the support level the entity names; empty without entity.
  CString GetRfKeySppStep() const;
  // Cut-back lengths (mm) and angle pairs (degrees); 0 and (0, 0) without entity.
  double GetCutbackLengthStt() const;
  double GetCutbackLengthEnd() const;
  CDPoint GetCutbackAngleHorzStt() const;
  CDPoint GetCutbackAngleHorzEnd() const;
  CDPoint GetCutbackAngleVertStt() const;
  CDPoint GetCutbackAngleVertEnd() const;
  // 1 with out = the beam's start / end (m); 0 and out untouched without a smart-beam entity.
  int GetBeamPosStt(CVector& vOut) const;
  int GetBeamPosEnd(CVector& vOut) const;
  // The beam's cardinal point, -1 without a smart-beam entity.
  LONG GetBeamCardinalPoint() const;
  // The beam's beta angle, 0 without a smart-beam entity.
  double GetBeamBetaAngle() const;
  // Distance start-end (m); 0 when either end is missing.
  double GetBeamLength() const;
  // Unit vector start->end / end->start; the zero vector for a missing or zero-length beam.
  CVector GetBeamDirStt() const;
  CVector GetBeamDirEnd() const;
  // Empties list, then adds the member (CKsarSmartData*, not owned) behind every connected entity
  // that has one, in the entity's order.
  void GetListConnectedData(CPtrList& list) const;

  // The other object of the last assignment between two objects; not owned. Read by the input pages.
  CKsarSmartData* m_pTwin = nullptr;

protected:
  // Takes the stored fields of a freshly loaded object (key, owner-map key, entity key, beta angle,
  // group, name, reserved values, cardinal point); site, owner map and twin stay. Derived classes
  // load into a fresh object and take it over with this only when the whole record was read.
  void TakeStoredBase(const CKsarSmartData& loaded);
  // The member's entity, or null (no site, root, mesh manager, entity key or entity).
  CVxEntityObj* GetEtt() const;

private:
  CKsarObj* m_pTempObj = nullptr;
  CMapStringToPtr* m_pMapParent = nullptr;
  CString m_strMapParentKey;
  CString m_strKey;
  CString m_strKeyEtt;
  double m_dBetaAngle = 0.0; // degrees
  CString m_strGroupName;
  CString m_strName;
  double m_dReserved1 = 0.0; // stored, not read
  double m_dReserved2 = 0.0; // stored, not read
  LONG m_nCardinalPoint = 5;

  void LinkTwin(CKsarSmartData* pOther);
};
