// CKsarOutDrawStd: the drawing set of one project: registers the seven categories, builds the page
// records of every site from the model and the drawing options, numbers, walks and keys the pages,
// holds the extraction records and the user-added detail drawings, and stores its part of the
// project file.
#pragma once

#include "Arrays.h"
#include "Arrays/NumberArrays.h"
#include "DrawStd.h"
#include "General/KeyPlanBases.h"
#include "Lists.h"
#include "PelmoOptionStd.h"
#include "Set/DrawingExportScope.h"
#include "String.h"
#include "Types.h"
#include "Values/DPoint.h"
#include "Window/Notifications.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class CBasicConcInfo;
class CKsarCalcStd;
class CKsarDataStd;
class CKsarDBDataStd;
class CKsarExtraction;
class CKsarObj;
class CKsarOutDrawingOptionStd;
class CKsarPageInfo;
class CSkedra;
class COutDrawingOptionData;
class CVolumnBM;
class IInputDocument;

// The status text while a worker holds the model.
inline constexpr const char* kTextModelBusy = "구조계산서 출력 중에는 도면을 그리지 않습니다.";
// The message at either end of a walk.
inline constexpr const char* kTextNoMorePage = "더이상 앞으로 갈수 없습니다.";

class CKsarOutDrawStd : public CDrawStd
{
public:
  CKsarOutDrawStd();
  ~CKsarOutDrawStd() override;

  // The project-file part (KsarOutDrawStdStream.cpp). A load reads into fresh containers and takes
  // them over only when the whole part was read; a damaged part throws CArchiveException.
  void Serialize(CArchive& ar) override;

  // --- categories and page build (KsarOutDrawStd.cpp, CategoryBuilders.cpp) ----------------------
  // Registers the categories: one in standard mode, else six in the order the option root selects;
  // then the user's part order. Nothing without project data.
  void SetAddOnePage();
  // Rebuilds every page record, then removes stale extraction records and assigns the sequence
  // numbers and every part's start page and count. While the model is busy the records are kept.
  void MakePageInfo();
  void MakeCategoryCubicEffect(LONG nCategory);
  void MakeCategoryContents(LONG nUnused, LONG nCategory);
  void MakeCategoryGeneral(LONG nUnused, LONG nCategory);
  void MakeCategoryDanmyun(LONG nUnused, LONG nCategory);
  void MakeCategoryDetail(LONG nUnused, LONG nCategory);
  void MakeCategoryBM(LONG nUnused, LONG nCategory);
  void MakeCategoryPyojun(LONG nCategory);
  void MakeCategoryDetailTotal(LONG nCategory);
  void MakeCategoryBlank(LONG nCategory);

  LONG GetCountCategory() const { return m_PageMng.GetPagePartSize(); }
  // The part title of category i; empty for a negative or missing index.
  CString GetTitleCategory(int nCategory) const;
  // The index of the category titled so; -1 when none.
  LONG GetIndexCategory(const CString& strTitle) const;
  CDrawPageMng* GetPageManage() { return &m_PageMng; }

  // Pages of one site over all categories (consecutive categories of equal titles counted once).
  LONG GetTempSize(int nTemp) const;
  // The design-section index of the n-th (from 0) design section of the site marked for drawing;
  // -1 without the site, with bit 0 of the site's section flags clear, or with fewer sections.
  LONG GetDanmyeon(LONG nTemp, LONG n) const;
  // The detail-list positions shown on the n-th project-wide detail page (appended as doubles).
  void GetNumberDetail_Total(LONG n, CDoubleArray& list) const;

  // --- page records (PageQueries.cpp, PageWalks.cpp) -------------------------------------------
  // A new record (page number = count + 1), owned by the set.
  CKsarPageInfo* AddPageInfo(LONG nTemp, LONG nCategory, LONG nSubPage, const CString& strTitle, LONG nUser);
  LONG GetCountTotalPage() const { return static_cast<LONG>(m_arrPageInfo.size()); }
  LONG GetCountCategoryPage(const CString& strTitle) const;
  LONG GetCountTempCategoryPage(LONG nTemp, const CString& strTitle) const;
  // Records of categories below the index.
  LONG GetCategorySttPage(LONG nCategory) const;
  // Per distinct consecutive category title, the site's page count, into at most nCount entries (one
  // per category); returns the entries written.
  LONG GetCategorySubNumerIdx(int nTemp, int* pCounts, LONG nCount) const;
  // The first record of (site, category, sub-page); the record of a list entry; of page n (1..count).
  CKsarPageInfo* GetPageInfo(LONG nTemp, LONG nCategory, LONG nSubPage) const;
  CKsarPageInfo* GetPageInfo(HTREEITEM hItem) const;
  CKsarPageInfo* GetPageInfo(LONG nPage) const;
  CKsarPageInfo* GetCurPageInfo(int = 0) const { return GetPageInfo(m_nCurPage); }
  // The k-th (from 1) record of a category title; null when fewer.
  CKsarPageInfo* GetPageInfoOrg(const CString& strTitle, LONG k) const;
  // The site of page n; 0 outside 1..count.
  LONG GetTempNumber(LONG nPage) const;
  // The sequence number of the first record of the site with the category's title; -1 when none.
  LONG GetSubFirstPage(int nTemp, int nCategory) const;
  // Page -> sequence number: 1 for page 0, -1 when none.
  LONG GetSubPage(LONG nPage) const;
  LONG GetSubPageInfo(LONG nPage) const { return GetSubPage(nPage); }
  // Sequence number -> page: 1 for seq <= 0, the count for seq >= count, -1 when none.
  LONG GetOrgPage(LONG nSeq) const;
  // The category of page n: 0 for page 0 or an empty set (after one rebuild), -1 when none.
  LONG GetCategoryNumber(LONG nPage);
  LONG GetPageFirstCategory(LONG nCategory) const;
  // The 0-based array position of the first record of a category title; 0 when none.
  LONG GetSubPageSttCategory(const CString& strTitle) const;
  // GetOrgPage(GetSubPageSttCategory(title of page's category) - 1), as the list pane has always
  // asked it: a 0-based array position used as a sequence number.
  LONG GetPageLastCategory(LONG nPage) const;
  LONG GetPageNumCategory(const CKsarPageInfo* pInfo) const;
  LONG GetPageNum(const CKsarPageInfo* pInfo) const;
  LONG GetPageNum(const CString& strTitle, HTREEITEM hItem) const;
  void SetPageNum(LONG, LONG) {}
  // Walks: the sequence number of the first page of the previous / next (site, category) with pages;
  // at an end the message "더이상 앞으로 갈수 없습니다." and the number of algorithm 2.
  LONG GetPrevCategory(int nPage);
  LONG GetNextCategory(int nPage);
  // The neighbouring page in list order, on the same site first, else the next or previous site.
  LONG GetAnthorPage(LONG nPage, int bForward) const;

  // --- overrides of the page library ------------------------------------------------------------
  LONG GetCnvPage(LONG nSeq) override { return GetOrgPage(nSeq); }
  LONG GetCnvSubPage(LONG nPage) override { return GetSubPage(nPage); }
  // <category title>|<site identity>|<item>, made unique by "#2", "#3" ... in page order.
  CString GetPageKey(LONG nPage) override;
  LONG GetPageSequence(LONG nPage) override;
  // The drawing lists: drawing one measures every sheet's scale.
  BOOL IsDrawnAfterTheOthers(LONG nPage) override;

  // --- extraction records (Records/ExtractionList.cpp) --------------------------------------------
  void GetArrExtraction(CPtrArray& out, LONG nTemp, LONG nCategory, LONG nSubPage) const;
  LONG GetCountExtraction(LONG nTemp, LONG nCategory, LONG nSubPage) const;
  // Removes every record that is neither a plan nor a section record of an existing page.
  void CleanUpWrongExtraction();
  void AddExtractionToPlan();
  void AddExtractionToProfile();
  // A new record on the page (number = the page's largest + 1), named by the page's kind.
  CKsarExtraction* AddExtraction(const CKsarPageInfo& page, LONG nMode);
  // Takes the record out of every page record, then deletes it.
  void RemoveExtraction(CKsarExtraction* pRecord);
  const std::vector<std::unique_ptr<CKsarExtraction>>& GetListExtraction() const { return m_listExtraction; }

  // --- user drawings (Records/UserDrawings.cpp) ---------------------------------------------------
  // The folder of user details, ending with a separator, created on first use.
  CString GetUserAddingDxfPath() const;
  // Appends the file name to the site's list once; FALSE for a name that is not a plain file name.
  BOOL AddUserAddingDrawing(const CString& strName, const CString& strKey);
  // The site's list, or null.
  const CStringList* GetUserDrawings(const CString& strKey) const;
  const std::vector<std::pair<CString, std::unique_ptr<CStringList>>>& GetUserDrawingMap() const
  {
    return m_mapUserDrawing;
  }
  // Moves the site's list and the offsets of its pages to the new name; nothing when another site
  // already bears the new name.
  void OnSiteRenamed(const CString& strOld, const CString& strNew);

  // --- sheet titles and layer separation (Shared/SheetTitles.cpp) ---------------------------------
  // The title of one drawing at the point: the framed box with its shadow (title-box flag), the
  // detail-number bubble with its line (unless standard mode) and the scale text (alignment >= 0).
  void AddTitleOnDom(CSkedra* pDom, LONG nUnused, const CString& strTitle, const CDPoint& xy, LONG nAlign,
                     double dScale, LONG nNumber);
  // Moves the figure from the drawing layers to the separate output layers, replaces its dimension
  // terminators by blocks when blocks are in use, and renames its "CG..." blocks "CX...".
  void ChangeSeperateLayer(CSkedra* pDom);
  // With a movable-block record on the current page: the extent's upper-left corner to the origin.
  void DomMoveOrg(CSkedra* pDom, LONG nUnused);
  // The note under the figure's right end (environment 43).
  void DrawNoteBottomOfSkedra(CSkedra* pDom, const CString& strNote);

  // --- shared quantity tables (Shared/) -----------------------------------------------------------
  // Each draws a grid at the table scale m_nTableScale with its top-left corner at the origin, and
  // its title (when not empty) under its right edge; the concrete info and the last long are unused.
  // A member's own material list from record nFirst in at most nLines lines, with the grand total
  // when the list ends in the table; returns the first record not drawn (0 for an empty list).
  LONG DrawBMTable(CSkedra* pDom, LONG nFirst, LONG nLines, CDPoint origin,
                   const CTypedPtrArray<CObArray, CVolumnBM*>& records, int bShade, CString strTitle,
                   CBasicConcInfo* pInfo, LONG nUnused);
  // The steel sizes of a plan sheet: the distinct section names of the member groups of the level
  // (or, for an empty key, of every level the option draws), two entries a row; returns the row the
  // next entry would take, -1 when the level or option names nothing.
  LONG DrawGenPlanTable(CSkedra* pDom, LONG nTemp, LONG nUnused, LONG nRows, CDPoint origin, int bShade,
                        CString strTitle, CBasicConcInfo* pInfo, LONG nUnused2, CString strStepKey, LONG nOption);
  // The wale-bracket table of a detail (nTemp -1: the project's detail list); returns its rows, 0
  // without the detail or its bracket.
  LONG DrawBogeoliTable(CSkedra* pDom, LONG nTemp, LONG nDetail, LONG nUnused, CDPoint origin, int bShade,
                        CString strTitle, CBasicConcInfo* pInfo, LONG nUnused2);
  // The instrument legend of a level; origin is the bottom-left corner of a table of nRows rows.
  // Returns the row after the last instrument.
  LONG DrawTelemeterTable(CSkedra* pDom, LONG nTemp, const CString& strStepKey, LONG nUnused, LONG nRows,
                          CDPoint origin, int bShade, CString strTitle, CBasicConcInfo* pInfo, LONG nUnused2);
  // The deck quantities of a site: one row per deck, then bearing beams, deck middle piles and girder
  // bracing; returns the row after the last one written, -1 for nTemp -1. The grid has at least the
  // rows its entries need.
  LONG DrawBokgongPlanTable(CSkedra* pDom, LONG nTemp, LONG nUnused, LONG nRows, CDPoint origin, int bShade,
                            CString strTitle, CBasicConcInfo* pInfo, LONG nUnused2);
  // The earth anchors of design section nSec: one row per anchor stand whose level, anchor and type
  // exist, the forces of one anchor-check run (Shared/SectionAnchorForces.h); returns the row after
  // the last one written, 0 without the section or its cross-section.
  LONG DrawGenDanAnchorTable(CSkedra* pDom, LONG nTemp, LONG nSec, LONG nUnused, LONG nUnused2, CDPoint origin,
                             int bShade, CString strTitle, CBasicConcInfo* pInfo, LONG nUnused3);
  // The quantities of an earthwork section per soil class, five columns per group of K rows; nothing
  // without the section, the site's option record or soil names. Writes the soil count (and the
  // default soil names when there are none) into the site's records.
  void DrawTogongTalbe(CSkedra* pDom, CString& strTitle, LONG nTemp, CString strKey);

  // --- cover and drawing list (Cover/) ---------------------------------------------------------------
  // Rebuilds the site's drawing-list records from its page records (cover and list left out).
  void SetDomContentsDefault(LONG nTemp);
  // The drawing-list table of every site, numbered through.
  void DrawContentsTable(CSkedra* pDom, LONG nUnused);

  // --- whole-set export (ExportPages.cpp) --------------------------------------------------------
  // Brings the option records to the sites, rebuilds the pages and hands the chosen pages to the sink,
  // each drawn afresh for output, in sequence order.
  void ExportPages(IPageSink& sink, const CDrawingExportScope& scope);

  // --- context ----------------------------------------------------------------------------------
  // The drawing context of one draw: a fresh copy of the document's option object with the
  // use-blocks switch from the option root; m_pPelmoOptionStd points at it.
  void RefreshDrawingContext();
  // While a measuring context lives the set draws with a fresh drawing context of its own, the one it
  // had coming back when it ends, and reports no progress: a figure drawn only to be measured measures
  // the same before any page was drawn as in the middle of a page, unseen.
  class CMeasuringContext
  {
  public:
    explicit CMeasuringContext(CKsarOutDrawStd& set);
    ~CMeasuringContext();
    CMeasuringContext(const CMeasuringContext&) = delete;
    CMeasuringContext& operator=(const CMeasuringContext&) = delete;

  private:
    CKsarOutDrawStd& m_set;
    CDrawPageMng::CProgressMute m_mute;
    std::unique_ptr<CPelmoOptionStd> m_pOwn;
    CPelmoOptionStd* m_pSaved;
  };
  // Installed by the document; while it answers true nothing is built or drawn.
  void SetModelBusyProbe(std::function<bool()> probe) { m_busyProbe = std::move(probe); }
  // The document's modified mark, installed by the document; the set's dialogs call it when they
  // change stored records (nothing without one).
  void SetDocumentModifiedCallback(std::function<void()> fn) { m_documentModified = std::move(fn); }
  void NotifyDocumentModified() const
  {
    if (m_documentModified)
      m_documentModified();
  }
  BOOL IsModelBusy() const { return m_busyProbe && m_busyProbe() ? TRUE : FALSE; }
  // TRUE while the model is busy, after telling the status pane that nothing is drawn.
  BOOL RefuseWhileBusy() const;
  // TRUE while MakePageInfo runs (the parts' page counts then read the records as they are).
  BOOL IsBuildingPages() const { return m_bBuilding; }
  // One line per page: page|seq|site|cat|sub|kind|index|key|opt|title|user|details|pagekey.
  CString DumpPageList();

  // --- dialogs of later sheets ----------------------------------------------------------------
  // The drawing-list and add-detail-drawing dialogs, modal (Dialogs/).
  void ShowContentsDialog();
  void ShowAddingDetailDialog();
  // The partial-plan and partial-section dialogs, modal (Dialogs/).
  void ShowExtractionPlan();
  void ShowExtractionLong();

  // clang-format off
  CKsarDataStd*             m_pDataStd = nullptr;   // not owned
  CKsarDBDataStd*           m_pDBDataStd = nullptr; // not owned
  CKsarOutDrawingOptionStd* m_pOptionStd = nullptr; // not owned
  CKsarCalcStd*             m_pCalcStd = nullptr;   // not owned
  LONG                      m_nTableScale = 50;
  // clang-format on
  // The anchor check the anchor tables run on the prepared calculation root; empty: the section
  // dispatcher's own.
  std::function<void(CKsarCalcStd&)> m_anchorCheckRun;

  // Site nTemp of the project; null without it.
  CKsarObj* GetSite(LONG nTemp) const;
  // The walls and supports of the sites' key plans, drawn once for the set's current canvases.
  CKeyPlanBases& GetKeyPlanBases() { return m_keyPlanBases; }

private:
  void AssignNumbers();
  // The site identity of a page key: the name, "#k" for the k-th site of that name, "*" for -1.
  CString GetSiteIdentity(LONG nTemp) const;
  CString GetPageItem(const CKsarPageInfo& info) const;
  void RebuildPageKeys();

  // site name -> its file names, in the order the sites were first given drawings
  std::vector<std::pair<CString, std::unique_ptr<CStringList>>> m_mapUserDrawing;
  std::vector<std::unique_ptr<CKsarExtraction>> m_listExtraction;
  std::vector<std::unique_ptr<CKsarPageInfo>> m_arrPageInfo; // page-number order
  std::vector<CString> m_pageKeys;                           // by page number - 1
  // A fresh copy of the document's option object with the use-blocks switch from the option root.
  std::unique_ptr<CPelmoOptionStd> MakeDrawingContext() const;

  std::unique_ptr<CPelmoOptionStd> m_pContext;
  CKeyPlanBases m_keyPlanBases;
  std::function<bool()> m_busyProbe;
  std::function<void()> m_documentModified;
  BOOL m_bBuilding = FALSE;
};
