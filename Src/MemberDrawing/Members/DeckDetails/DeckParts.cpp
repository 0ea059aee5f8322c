/*
 * Stateless helpers that pass drawing and number formatting on to CKsarDrawDBData and
 * CProgramSettingMng, plus a guard that callers run before they multiply or divide by a figure
 * scale.
 */
#include "Members/DeckDetails/DeckParts.h"

#include "Members/KsarDrawDBData.h"
#include "Entry/MemberLayers.h"

#include "ProgramSettingMng.h"
#include "Sections/DBMatBeam.h"

#include <cmath>

namespace KsarDraw
{

bool IsUsableScale(double s)
{
  // Positive infinity would pass the comparison alone.
  return std::isfinite(s) && s > 0.0;
}

CString DeckComma(double v)
{
  return CProgramSettingMng::Comma(v);
}

void DrawGirderOutline(CKsarDrawDBData& data, CSkedra* pDom, const CDBMatBeam& girder, CDPoint centre,
                       double s)
{
  if (girder.m_nType == 0)
    data.DrawMemberHSteel(pDom, kEnvGirder, 0, girder.m_nID, centre, 0.0, s);
  else if (girder.m_nType == 1)
    data.DrawDataBaseISteel(pDom, girder.m_nID, centre, 0.0, 0, s);
}

} // namespace KsarDraw
