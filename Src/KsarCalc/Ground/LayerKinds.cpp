// Layer kinds by name.
#include "Ground/LayerKinds.h"

#include "Fem/KsarSectionFem.h"

#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"

namespace
{
// Sorts layer names into clay, rock and sand with the model's own name lookups; sand is tested
// last, so a name that also reads as clay or rock is not sand.
constexpr LONG kExcavClay = 0;
constexpr LONG kClayGroup = 0, kSandGroup = 1;
} // namespace

BOOL IsClayLayer(const CString& strName)
{
  return CKsarSectionFem::GetNumberSoilExcav(strName) == kExcavClay ||
         CKsarDataStd::GetSoilType(strName) == kClayGroup;
}

BOOL IsRockLayer(const CString& strName)
{
  return CKsarObj::IsSoilAm(strName);
}

BOOL IsSandLayer(const CString& strName)
{
  return !IsClayLayer(strName) && !IsRockLayer(strName) && CKsarDataStd::GetSoilType(strName) == kSandGroup;
}
