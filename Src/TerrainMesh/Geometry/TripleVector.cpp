// The three-vector value.
#include "Geometry/TripleVector.h"

CTripleVector::CTripleVector(const CTripleVector* pOther)
{
  if (pOther)
    *this = *pOther;
}
