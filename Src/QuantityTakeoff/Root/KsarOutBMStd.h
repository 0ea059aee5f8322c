// CKsarOutBMStd: the quantity take-off of a project: one site quantity object per site, the
// project's merged lists and summary table, the per-site flags and settings it stores in the
// project file, the progress of a computation, and the classifications the builders share.
#pragma once

#include "Base/BMList.h"
#include "Record/BMData.h"
#include "Record/BMString.h"
#include "Site/KsarOutBMObj.h"
#include "Site/UserQuantities.h"

#include "Arrays.h"
#include "String.h"
#include "Types.h"

#include "Arrays/NumberArrays.h"

#include <memory>
#include <vector>

class CArchive;
class CKsarDataStd;
class CKsarMainGirder;
class CKsarOutBMDlg;
class CPelmoOptionStd;
class CQnBaseBMStd;
class CVxHostProgressBar;
class CWnd;
class IInputDocument;

class CKsarOutBMStd
{
public:
  static constexpr int kLists = CKsarOutBMObj::kLists;
  // Progress steps of one computed site.
  static constexpr int kStepsPerSite = 18;

  // No links, every list empty, all-sites flag 1, formwork text "합판6회"; creates the base object
  // and the progress bar.
  CKsarOutBMStd();
  virtual ~CKsarOutBMStd();
  CKsarOutBMStd(const CKsarOutBMStd&) = delete;
  CKsarOutBMStd& operator=(const CKsarOutBMStd&) = delete;

  // The take-off's part of the project file (version ledger in the source). Loading reads into
  // fresh values and takes them over only when the whole part was read; a newer version, a negative
  // count or a count beyond the bytes left throws CArchiveException and changes nothing.
  void Serialize(CArchive& ar);

  // Rebuilds one site object per site of the project; the computation flags become 1 for every
  // site, the geometry flags only grow (0 for a new site). Without project data only the objects
  // are deleted.
  void MakeTmpOutBMObj();
  // The site object at the index (not owned by the caller); null outside the list.
  CKsarOutBMObj* GetTempOutBMObj(LONG nIndex) const;
  // Index of the object in the list; -1 for null or an object not in it.
  LONG GetIdxTmpOutBMObj(const CKsarOutBMObj* pObj) const;
  INT_PTR GetTempOutBMSize() const { return m_pArrTempOutBMObj.GetSize(); }
  // Deletes every site object.
  void InitTmpOutBMObj();
  // Deletes every record and row of the 50 project lists.
  void ClearBM();
  void RemoveAllData();
  // 0 below 0; 1 at or beyond the end of the flags; else 1 when the flag is not 0.
  int CheckCalcBM(LONG nIndex) const;
  int CheckCalcGeoBM(LONG nIndex) const;
  // Project record lists from the sites' merged lists (mode 1).
  void MergeBMStd();
  // Project summary lists: one column per site object, then the project column.
  void MakeBMStringStd();

  // Computes the project: for each site object its index, a geometry flag when missing, then
  // ClearBM(0) for a site not computed, ClearBM(1) with nKeep, else CalculateBM; its merge and texts
  // and one progress step; then the project merge and summary and the last step. The progress is
  // scaled to the number of site objects. 0 without project data, else 1. UI thread only.
  int ComputeAll(int nKeep);

  // The report dialog object, made once (without a window) and linked to the root and the base
  // object; owned by the root.
  CKsarOutBMDlg* CreateOutBMDlg(CWnd* pParent);

  // Progress: the bar forwards to the Host progress service.
  void CreateVxProgressBar();
  // One step of a bar of 18 x progress size + 1 steps, "수량 산출중.....", as a percent.
  void SetPosPgsBar();
  void SetIdxProgress(LONG nIndex) { m_nIdxProgress = nIndex; }
  void SetSizeCreate(LONG nSize) { m_nSizeCreate = nSize; }
  LONG GetIdxProgress() const { return m_nIdxProgress; }

  // Standard-length class text of a length (m): "3m 미만", "%d ~ %d m" or empty.
  static CString GetStringStdLen(double dLength);
  static LONG GetIdxUnitStdLen(double dLength);
  // Workbook sheet name of a part for a site (project sheets for parts 1, 3, 6 and 10); empty
  // without the site.
  CString GetSheetName(LONG nSite, LONG nPart) const;
  // "S.G.R" ... "S.Q.J" for the grouting kinds 0-12; empty for any other.
  static CString GetStringKindGroutingBM(LONG nKind);
  // The project summary list of a grouting kind's work group; null for another kind.
  CBMSumStringList* GetPtrBMSumString(LONG nKind);
  // Groups the girders by (section, standard-length class of lengths[i]) into names, length texts
  // and counts (emptied first); 1 when any group was made. The lengths are taken by value.
  int GetMainGirderSmallClass(CDoubleArray dArrLength,
                              const CTypedPtrArray<CPtrArray, CKsarMainGirder*>& girders, CStringArray& names,
                              CStringArray& lengthTexts, CDoubleArray& counts) const;

  // The quantities the user entered for the site of that index (made empty when missing), and
  // null for an index without any.
  CUserBMRecords& GetUserBM(LONG nSite);
  const CUserBMRecords* FindUserBM(LONG nSite) const;

  // clang-format off
  CKsarDataStd* m_pDataStd = nullptr;          // the project, not owned
  IInputDocument* m_pDoc = nullptr;            // the document, not owned
  CPelmoOptionStd* m_pOptionStd = nullptr;     // the option object, not owned
  std::unique_ptr<CQnBaseBMStd> m_pQnBaseBM;   // shared by the site objects and the report
  CKsarOutBMDlg* m_pOutBMDlg = nullptr;        // the report dialog, owned; null until CreateOutBMDlg
  CBMList<CKsarOutBMObj> m_pArrTempOutBMObj;   // one per site, in site order
  std::unique_ptr<CVxHostProgressBar> m_pProgressBar;
  LONG m_nIdxProgress = 0;
  LONG m_nSizeCreate = 0;
  CLongArray m_nArrCalcBM;                     // per site: 1 compute, 0 leave out
  int m_bAllCalc = 1;                          // 1 every site is computed and reported, 0 the flagged ones
  double m_dCasingAddWeatheredRock = 0.0;      // added casing length in weathered rock, mm; stored only
  CString m_strRakerFormwork = "합판6회";
  int m_nSitesPerSumTable = 0;                 // sites per project summary table
  CLongArray m_nArrCalcGeoBM;                  // per site: 1 when piles and anchors have their ground data
  CBMDataList m_arrBMDataStd[kLists];          // 0 every record of the project, g + 1 work group g
  CBMSumStringList m_arrBMSumString[kLists];   // rows from project list k
  std::vector<CUserBMRecords> m_arrUserBM;     // per site index: the user's quantities; stored
  // clang-format on
};
