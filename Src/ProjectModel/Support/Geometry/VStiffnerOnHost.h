// The top and bottom of a vertical stiffener standing on its host, a horizontal stiffener or a
// strut of the level, from the stiffener's host settings.
#pragma once

#include "String.h"
#include "Types.h"
#include "Values/Vector.h"

class CKsarSppStep;
class CKsarVStiffner;

namespace ksar::support
{

// Where a vertical stiffener stands: its host kind (0 a horizontal stiffener, 1 a strut), its
// distance along the host from the host's beam start and how far it reaches above the host and
// below the level (all m).
struct VStiffnerHost
{
  int nKind = 1;
  double dDist = 0.0;
  double dAbove = 0.0;
  double dBelow = 0.0;
};

// Top and bottom of the stiffener on the host under strHostKey of the level step; the bottom at the
// elevation of the site's level strStepKey. On a horizontal stiffener the stiffener stands one host
// flange width (mm, taken in m) to the host's right, and vDir gets the direction of the stiffener
// under strDirKey; on a strut it stands half its own flange width to one side of the strut, and vDir
// gets that side. FALSE (outputs untouched) when the host, its beam ends or the section needed is
// missing, or for another host kind.
BOOL GetVPosVStiffnerOnHost(const CKsarSppStep& step, const CKsarVStiffner& stiff, const VStiffnerHost& host,
                            const CString& strStepKey, const CString& strHostKey, const CString& strDirKey,
                            CVector& vTop, CVector& vBottom, CVector& vDir);

} // namespace ksar::support
