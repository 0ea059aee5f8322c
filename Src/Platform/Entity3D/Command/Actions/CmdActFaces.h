// The 3-D view's face editing of plain entities: 10019 Extrude (vertical face pieces under lines and
// polylines between two typed elevations), 10069 PieceBoundary (the outline of face pieces as closed
// polylines) and 10096 EasyFace (one planar face piece through the picked points). New lines go to
// the current line layer, new faces to the current face layer; each run is one history step.
#pragma once

#include "Command/Actions/CmdActPicks.h"

#include <vector>

class CVxEntityObj;

class CCmdActExtrude : public CCmdActPicks
{
public:
  void OnStart() override;
  void OnPickEntity(CVxEntityObj* pEtt) override;
  BOOL OnReturn() override;
  BOOL OnCommandText(const CString& strText) override;

private:
  void Make();
  std::vector<CString> m_arrKey; // the picked lines and polylines
  int m_nStep = 0;               // 0 picks, 1 top, 2 bottom
  double m_dTop = 0.0;
};

class CCmdActPieceBoundary : public CCmdActPicks
{
public:
  void OnStart() override;
  void OnPickEntity(CVxEntityObj* pEtt) override;
  void OnFinish() override;

private:
  std::vector<CString> m_arrKey;
};

class CCmdActEasyFace : public CCmdActPicks
{
public:
  void OnStart() override;
  void OnPickPoint(const CVector& pt) override;
  void OnFinish() override;
};

// The plane tolerance (m) of EasyFace's fourth and later points.
inline constexpr double kEasyFacePlaneTol = 0.001;
