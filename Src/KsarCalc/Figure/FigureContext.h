// What the result diagrams read of the driver's section side: the project, the site, the side's
// analysis input, its result manager, the model depth and the drawing option.
#pragma once

#include "Types.h"

#include <memory>

class CKsarCalcStd;
class CKsarDataStd;
class CKsarObj;
class CKsarSoilElasticAnalySis;
class CPelmoOptionStd;
class CSkedraBase;
class CTDM_Manager;

// The text height factor of the enlarged (report) diagrams' labels: 50 / scale × factor, which
// prints at least 2 mm high when the four diagrams of a stage take the printed width of A4.
inline constexpr double kEnlargedTextFactor = 23.0;

struct CFigureContext
{
  CFigureContext(const CKsarCalcStd* pCalcStd, BOOL bConstruct);
  ~CFigureContext();
  CFigureContext(const CFigureContext&) = delete;
  CFigureContext& operator=(const CFigureContext&) = delete;

  // The environment of the code on the canvas.
  void SetEnv(CSkedraBase& canvas, LONG nCode) const;
  // k: every depth and value three times larger in enlarged mode.
  static double Enlarge(BOOL bEnlarge) { return bEnlarge ? 3.0 : 1.0; }

  const CKsarDataStd* pRoot = nullptr;
  CKsarObj* pSite = nullptr;
  const CKsarSoilElasticAnalySis* pInput = nullptr;
  const CTDM_Manager* pResult = nullptr;
  // The first value of the model's last wall record (m); 0 without wall records.
  double dModelDepth = 0;
  // The driver's option, else a default one of this context.
  const CPelmoOptionStd* pOption = nullptr;

private:
  std::unique_ptr<CPelmoOptionStd> m_pDefaultOption;
};
