// BMTREE_INFO: one node of the quantity report's tree: its title, depth and kind, its output check,
// and the quantity lists it shows and prints (owned by the site objects or the take-off root).
#pragma once

#include "Site/KsarOutBMObj.h"

#include "Base/BMList.h"

#include "Object.h"
#include "String.h"
#include "Types.h"

struct BMTREE_INFO : public CObject
{
  // Node kinds.
  static constexpr int kHeading = -1;
  static constexpr int kBasis = 0;   // "산출근거"
  static constexpr int kSummary = 1; // "수량집계표"
  static constexpr int kAccount = 2; // the earthwork account of a site

  CString strTitle;
  int nLevel = 0; // 0 root, 1 group, 2 and 3 below
  int nType = kHeading;
  int bCheck = 1;                                       // output check
  int nPageOpt = 1;                                     // 2 on the earthwork basis node (no figure page)
  CBMDataTempList* pArrBMData = nullptr;                // the work group's records, edited by the user
  const CBMStringList* pArrBMString = nullptr;          // basis lines of a basis node
  const CBMSumStringList* pArrBMSumString = nullptr;    // summary rows of a summary node
  CKsarOutBMObj* pOutBMObj = nullptr;                   // the site's quantity object
  const CBMSumStringList* pArrBMSumStringRef = nullptr; // the summary printed with the node
  int nIdxObj = -1;                                     // the site's index, -1 when not tied to one
};

using CBMTreeInfoList = CBMList<BMTREE_INFO>;
