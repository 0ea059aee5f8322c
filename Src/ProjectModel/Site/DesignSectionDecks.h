// A walk over the deck records of a site's design sections, shared by the deck design defaults.
#pragma once

#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Site/KsarObj.h"

// Calls fn(section index, record index, record) for every deck record of design section nSec (-1:
// every design section in index order), in record order; sections without a cross-section give
// none.
template <class Fn> void ForEachDesignSecDeckRecord(const CKsarObj& site, LONG nSec, Fn&& fn)
{
  for (LONG i = 0; i < site.GetDesignSecSize(); ++i)
  {
    if (nSec != -1 && nSec != i)
      continue;
    const CKsarMapSoilAnalysis* pSection = site.GetDesingSec(i);
    CKsarDanmyun* pDanmyun = pSection ? pSection->GetDanmyun() : nullptr;
    for (INT_PTR r = 0; pDanmyun && r < pDanmyun->GetRegularLinningSize(); ++r)
      fn(i, static_cast<LONG>(r), *pDanmyun->GetRegularLinning(static_cast<LONG>(r)));
  }
}
