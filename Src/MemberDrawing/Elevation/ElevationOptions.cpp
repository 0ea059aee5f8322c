/*
 * Treats any nonzero option value as on; nOption must be a valid index into m_nInputOption.
 */
#include "Elevation/ElevationOptions.h"

#include "Entry/KsarDBDrawStd.h"

#include "Root/KsarDataStd.h"

namespace KsarDraw
{

bool IsElevationOptionOn(const CKsarDBDrawStd* pStd, int nOption)
{
  return !pStd || !pStd->m_pDataStd || pStd->m_pDataStd->m_nInputOption[nOption] != 0;
}

} // namespace KsarDraw
