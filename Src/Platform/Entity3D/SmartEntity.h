// CSmartEntity: a smart 3-D entity linked to a model member: a beam (start, end, section cardinal
// point, beta angle, cut-backs) or a piece, with its references to other entities, its support level
// and its connected entities. The command layer fills it; tests build beams with it directly.
#pragma once

#include "VxEntityObj.h"

#include "Arrays.h"

class CSmartEntity : public CVxEntityObj
{
public:
  // A piece (not a beam) without member, references or connections; cardinal point 5.
  CSmartEntity();
  // A beam from start to end (m).
  CSmartEntity(const CVector& vStt, const CVector& vEnd);
  ~CSmartEntity() override;

  CString GetRuntimeClassName() const override { return "CSmartEntity"; }
  BOOL IsSmartObject() const override { return TRUE; }
  BOOL CanRecreate() const override { return FALSE; }
  void CopyFrom(const CVxEntityObj& other) override;
  // 0  the two reference keys, the cut-back lengths and angles (the member link and the geometry
  //    come back from the member after a load)
  // 1  then the keys of the connected entities
  void Serialize(CArchive& ar) override;

  BOOL IsSmartBeam() const override { return m_bBeam; }
  void SetSmartBeam(BOOL bBeam) { m_bBeam = bBeam; }

  // The linked member (not owned); also the member kept for undo.
  CObject* GetSyncData() const override { return m_pSyncData; }
  void SetSyncData(CObject* pData) { m_pSyncData = pData; }
  CObject* GetSmtDatForUndo() const { return m_pSyncData; }

  // Connected entities (not owned), in the order they were added. They are kept by key and found
  // through the manager holding this entity at each call, so an entity erased meanwhile (or one
  // whose erase step was dropped) is left out, and a read project is connected as it was stored.
  void GetListConnectedObj(CPtrList& list) const override;
  void AddConnectedObj(CVxEntityObj* pEtt);
  void RemoveConnectedObj(const CVxEntityObj* pEtt);

  CString GetEttKeyRefFirst() const override { return m_strKeyRefFirst; }
  CString GetEttKeyRefSecond() const override { return m_strKeyRefSecond; }
  void SetEttKeyRef(const CString& strFirst, const CString& strSecond);
  CString GetRfKeySppStep() const override { return m_strKeySppStep; }
  void SetRfKeySppStep(const CString& strKey) { m_strKeySppStep = strKey; }

  double GetBetaAngle() const override { return m_dBetaAngle; }
  void SetBetaAngle(double dAngle) { m_dBetaAngle = dAngle; }
  LONG GetCardinalPoint() const override { return m_nCardinalPoint; }
  void SetCardinalPoint(LONG nPoint) { m_nCardinalPoint = nPoint; }

  double GetCutbackLengthStt() const override { return m_dCutbackStt; }
  double GetCutbackLengthEnd() const override { return m_dCutbackEnd; }
  void SetCutbackLength(double dStt, double dEnd);
  CDPoint GetCutbackAngleHorzStt() const override { return m_xyAngleHorzStt; }
  CDPoint GetCutbackAngleHorzEnd() const override { return m_xyAngleHorzEnd; }
  CDPoint GetCutbackAngleVertStt() const override { return m_xyAngleVertStt; }
  CDPoint GetCutbackAngleVertEnd() const override { return m_xyAngleVertEnd; }
  void SetCutbackAngleHorz(const CDPoint& xyStt, const CDPoint& xyEnd);
  void SetCutbackAngleVert(const CDPoint& xyStt, const CDPoint& xyEnd);

  CVector GetPositionStt() const override { return m_vStt; }
  CVector GetPositionEnd() const override { return m_vEnd; }
  void SetPosition(const CVector& vStt, const CVector& vEnd);
  // An edit of the ends (m) by the 3-D view's commands: an entity linked to a member writes it
  // through the member, so member and entity never disagree. The base refuses (FALSE, unchanged).
  virtual BOOL SetEnds(const CVector& vStt, const CVector& vEnd)
  {
    (void)vStt;
    (void)vEnd;
    return FALSE;
  }
  // One end (0 start, 1 end) to the point, the other kept; through SetEnds.
  BOOL MoveEnd(int nEnd, const CVector& pt)
  {
    return nEnd == 0 ? SetEnds(pt, GetPositionEnd()) : SetEnds(GetPositionStt(), pt);
  }
  // Appends the entities (CSmartEntity*) whose members SetEnds moves along with this one's (a
  // raker's base block), so an edit keeps them in its step too; none by default.
  virtual void GetEndFollowers(CPtrList& list) const { (void)list; }

  void Move(const CVector& v) override;
  // A beam draws its axis from start to end, a piece its closed outline. The member entities give
  // beams their section solids by overriding this call.
  void GetRenderData(CVxRenderData& data) const override;

private:
  BOOL m_bBeam = FALSE;
  CObject* m_pSyncData = nullptr;
  CStringArray m_arrKeyConnected;
  CString m_strKeyRefFirst;
  CString m_strKeyRefSecond;
  CString m_strKeySppStep;
  double m_dBetaAngle = 0.0;
  LONG m_nCardinalPoint = 5;
  double m_dCutbackStt = 0.0;
  double m_dCutbackEnd = 0.0;
  CDPoint m_xyAngleHorzStt;
  CDPoint m_xyAngleHorzEnd;
  CDPoint m_xyAngleVertStt;
  CDPoint m_xyAngleVertEnd;
  CVector m_vStt;
  CVector m_vEnd;
};
