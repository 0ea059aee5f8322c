// CKsarPageDetail: the detail sheets of every site, or of the whole project. Registration gives each
// site one family of pages per member kind, each page showing one, two or four catalogue types; a
// page draws the border and the sheet of its kind, whose figures, titles and quantity tables are
// placed as movable blocks. Detail records keep the kind's further values in these fields:
// m_nValue3 / m_nValue4 the tie cable's first and second wall, m_nValue5 the rock bolt's wall section
// id, m_nValue9 the raker's base index (the second index); for the deck kinds and the U-bolts
// m_strKey the deck's key, m_nValue1 the part (bracing 0 end, 1 centre; bearing beam the side, 0
// outer, 1 inner; U-bolt 0 large, 1 small stiffener), m_nValue14 the second index (the main girder;
// the U-bolt's stiffener type), m_nValue15 the bearing beam's piece bracket, m_nValue8 the U-bolt's
// strut type.
#pragma once

#include "Maps.h"
#include "Pages/KsarPageBase.h"
#include "String.h"
#include "Types.h"
#include "Values/DRect.h"

#include <vector>

class CKsarDBDefault;
class CKsarObj;
class CSkedraDetailType;

// The sheet kinds of the detail category (the dispatch code and the scale kind).
// clang-format off
inline constexpr LONG kDetailStrut      = 0;
inline constexpr LONG kDetailHwata      = 1;
inline constexpr LONG kDetailMidPile    = 2;
inline constexpr LONG kDetailRaker      = 3;
inline constexpr LONG kDetailTieCable   = 4;
inline constexpr LONG kDetailAnchor     = 5;
inline constexpr LONG kDetailRockBolt   = 6;
inline constexpr LONG kDetailSoilNail   = 7;
inline constexpr LONG kDetailSoilWall   = 8;
inline constexpr LONG kDetailWeldJoint  = 9;
inline constexpr LONG kDetailBoltJoint  = 10;
inline constexpr LONG kDetailBogeoli    = 11;
inline constexpr LONG kDetailJuBracing  = 12;
inline constexpr LONG kDetailBearingBeam = 13;
inline constexpr LONG kDetailUBolt      = 14;
inline constexpr LONG kDetailLining     = 15;
inline constexpr LONG kDetailCIP        = 16;
inline constexpr LONG kDetailUserDetail = 17; // a DXF drawing the user attached to the site
// clang-format on

// One slot of the page being drawn: the site and detail position it shows.
struct CDetailSlot
{
  LONG nTemp = -1;
  LONG nPos = -1;
  LONG nSlot = 0;
};

class CKsarPageDetail : public CKsarPageBase
{
public:
  CKsarPageDetail() = default;
  ~CKsarPageDetail() override = default;

  // --- the frame's per-class choices ------------------------------------------------------------
  // The record of the current page itself (the detail pages of a site need not stand together).
  CKsarPageInfo* GetDrawRecord() const override;
  EMissingSitePolicy GetMissingSitePolicy() const override { return EMissingSitePolicy::NothingAtAll; }
  // Any slot of the page holds an existing detail (a missing first detail does not blank the page).
  BOOL HasFirstItem(const CKsarPageInfo& info) const override;
  // The base detail scale of the page's site (of the option root for a project-wide page).
  double GetSheetScale(const CKsarPageInfo& info) const override;
  // The border's extent, the table scale and the sheet of the first existing detail's kind.
  void DrawBody(CSkedra& page, const CKsarPageInfo& info) override;

  // --- lookups (PageDetail.cpp) ------------------------------------------------------------------
  void SetTemp(LONG nTemp) { m_nTemp = nTemp; }
  // The scale of the sheet kind (-1 the base scale), stored as the page scale: 0 without an option
  // root, 20 without the site's record; a stored value that is no usable scale gives the default
  // (20, rock bolt and soil nail 10). Project-wide pages read the option root's total scales.
  double GetScaleByKind(LONG nKind);
  // The site's detail record at the position with a member count above 0, else null.
  CSkedraDetailType* GetDetail(LONG nPos) const;
  // Page records of the detail category on the current site.
  LONG GetCountTempDetailPage() const;
  // The slots of the page: per site the record's positions, project-wide the merged entries.
  std::vector<CDetailSlot> GetSlots(const CKsarPageInfo& info) const;

  // --- registration (DetailRegistration.cpp) ----------------------------------------------------
  // Empties nothing: the caller has emptied the site's detail list. Runs the eighteen routines.
  void RegisterSitePages(LONG nTemp, LONG nCategory);
  // Project-wide: the detail records of the sheet kinds in the mask, without pages.
  void RegisterSiteDetails(LONG nTemp, DWORD dwSheetKinds, BOOL bAddStrutBolt);
  void MakePageStrut(LONG nTemp, LONG nCategory);
  void MakePageHwata(LONG nTemp, LONG nCategory);
  void MakePageMidPile(LONG nTemp, LONG nCategory);
  void MakePageRaker(LONG nTemp, LONG nCategory);
  void MakePageTieCable(LONG nTemp, LONG nCategory);
  void MakePageAnchor(LONG nTemp, LONG nCategory);
  void MakePageRockBolt(LONG nTemp, LONG nCategory);
  void MakePageSoilNail(LONG nTemp, LONG nCategory);
  // The site's user drawings: one page each, titled by the file name (DetailSheetsDxf.cpp).
  void MakePageUserDetail(LONG nTemp, LONG nCategory);
  // Retaining walls: every wall type of the site's segments but the C.I.P ones.
  void MakePageSoilWall(LONG nTemp, LONG nCategory);
  void CollectSoilWall();
  // Welded and bolted splices: the catalogue types whose member kind has a member of their section.
  void MakePageWeldJoint(LONG nTemp, LONG nCategory);
  void MakePageBoltJoint(LONG nTemp, LONG nCategory);
  void CollectWeldJoint();
  void CollectBoltJoint();
  // Beam hangers: the catalogue types whose member kind has a member of the type's section, four a
  // page.
  void MakePageBogeoli(LONG nTemp, LONG nCategory);
  void CollectBogeoli();
  // Girder bracing: every used deck with main girders, by its bracing type; two details an entry
  // (end and centre), two entries a page (DetailRegistration2.cpp).
  void MakePageJuBracing(LONG nTemp, LONG nCategory);
  void CollectJuBracing();
  // Bearing beams of the used decks whose two detail switches are set, by bearing-beam type.
  void MakePageBearingBeam(LONG nTemp, LONG nCategory);
  void CollectBearingBeam();
  // The U-bolts of the support levels' horizontal stiffeners, by U-bolt type.
  void MakePageUBolt(LONG nTemp, LONG nCategory);
  void CollectUBolt();
  // The deck plate of the first deck that has one: one page at most.
  void MakePageLining(LONG nTemp, LONG nCategory);
  void CollectLining();
  // C.I.P walls: every wall type of the site's segments that is a C.I.P wall, one a page.
  void MakePageCIP(LONG nTemp, LONG nCategory);
  void CollectCIP();
  // Refill the kind's name map from the current site: catalogue type name -> a member using it.
  void CollectStrut();
  void CollectHwata();
  void CollectMidPile();
  void CollectRaker();
  void CollectTieCable();
  void CollectAnchor();
  void CollectRockBolt();
  void CollectSoilNail();

  // --- sheets and their figures (DetailSheetsSupport.cpp) ----------------------------------------
  void DrawSheetStrut(CSkedra* pDom);
  void DrawSheetHwata(CSkedra* pDom);
  void DrawSheetMidPile(CSkedra* pDom);
  void DrawSheetRaker(CSkedra* pDom);
  void DrawSheetTieCable(CSkedra* pDom);
  void DrawSheetAnchor(CSkedra* pDom);
  void DrawSheetRockBolt(CSkedra* pDom);
  void DrawSheetSoilNail(CSkedra* pDom);
  // The user's DXF drawing fitted into the frame (less a 40 mm margin) and centred, as block 1800;
  // a drawing without size keeps its size. A file that cannot be read leaves the frame and a status
  // text.
  void DrawSheetUserDetail(CSkedra* pDom);
  // The deck plate drawing of the resource folder, centred in the frame; no block (DetailSheetsDxf.cpp).
  void DrawSheetLining(CSkedra* pDom);
  // Girder bracing: four quarters, each a bracing detail with its title and table (DetailSheetsDeck.cpp).
  void DrawSheetJuBracing(CSkedra* pDom);
  CDRect DrawFigureJuBracing(CSkedra* pF, LONG nPos, LONG nKey, double x, double y, const CString& strLabel);
  CDRect DrawTableJuBracing(CSkedra* pF, LONG nPos, LONG nSlot, double x, double y);
  // Bearing beams: per type its views, the piece bracket, the girder angle and three tables
  // (DetailSheetsDeck.cpp).
  void DrawSheetBearingBeam(CSkedra* pDom);
  CDRect DrawFigureBearingBeam(CSkedra* pF, LONG nType, LONG nPos, LONG nKey, double x, double y,
                               const CString& strLabel);
  CDRect DrawFigurePieceBracket(CSkedra* pF, LONG nType, LONG nPos, LONG nKey, double x, double y,
                                const CString& strLabel);
  CDRect DrawTablePieceBracket(CSkedra* pF, LONG nPos, LONG nSlot, double x, double y);
  CDRect DrawTableBearingBeam(CSkedra* pF, LONG nPos, LONG nSlot, double x, double y);
  CDRect DrawTableGirderAngle(CSkedra* pF, LONG nPos, LONG nSlot, double x, double y);
  // The "HSteel" id of the section of the pile carrying the bearing beam of the detail: the deck's
  // middle pile at the bearing beam's pile index; -1 without it.
  LONG BearingPileSection(const CSkedraDetailType& detail) const;
  // U-bolts: per type a row of plan, front view, section and table (DetailSheetsUBolt.cpp).
  void DrawSheetUBolt(CSkedra* pDom);
  CDRect DrawFigureUBolt(CSkedra* pF, LONG nView, LONG nPos, LONG nKey, double x, double y,
                         const CString& strLabel);
  CDRect DrawTableUBolt(CSkedra* pF, LONG nPos, LONG nSlot, double x, double y);
  // Retaining walls: per wall type its plan, section detail and workbook figure (DetailSheetsWall.cpp).
  void DrawSheetSoilWall(CSkedra* pDom);
  CDRect DrawFigureSoilWall(CSkedra* pF, LONG nType, LONG nPos, LONG nKey, double x, double y,
                            const CString& strLabel);
  // C.I.P walls: the pile and cap-beam figures laid out from the extents of the ones before, and the
  // rebar schedule (DetailSheetsWall.cpp).
  void DrawSheetCIP(CSkedra* pDom);
  CDRect DrawFigureCIP(CSkedra* pF, LONG nType, LONG nPos, LONG nKey, double x, double y, const CString& strLabel);
  CDRect DrawTableCIPRebar(CSkedra* pF, LONG nPos, LONG nSlot, double x, double y);
  // Splices: per joint type its views, titles and table, two a page (DetailSheetsJoint.cpp).
  void DrawSheetWeldJoint(CSkedra* pDom);
  void DrawSheetBoltJoint(CSkedra* pDom);
  CDRect DrawFigureWeldJoint(CSkedra* pF, LONG nType, LONG nPos, LONG nKey, double x, double y,
                             const CString& strLabel);
  CDRect DrawFigureBoltJoint(CSkedra* pF, LONG nType, LONG nPos, LONG nKey, double x, double y,
                             const CString& strLabel);
  CDRect DrawTableWeldJoint(CSkedra* pF, LONG nPos, LONG nSlot, double x, double y);
  CDRect DrawTableBoltJoint(CSkedra* pF, LONG nPos, LONG nSlot, double x, double y);
  // Beam hangers: four quarters, each the hanger, its title and its table (DetailSheetsDeck.cpp).
  void DrawSheetBogeoli(CSkedra* pDom);
  CDRect DrawFigureBogeoli(CSkedra* pF, LONG nPos, LONG nKey, double x, double y, const CString& strLabel);
  CDRect DrawTableBogeoli(CSkedra* pF, LONG nPos, LONG nSlot, double x, double y);
  // (figure canvas F, figure type, detail position, key, x, y in sheet mm, label) -> the figure's
  // extent at its layout point before the user's offset; empty when nothing is drawn.
  CDRect DrawFigureJackConnect(CSkedra* pF, LONG nType, LONG nPos, LONG nKey, double x, double y,
                               const CString& strLabel);
  CDRect DrawFigureStrutMaking(CSkedra* pF, LONG nType, LONG nPos, LONG nKey, double x, double y,
                               const CString& strLabel);
  CDRect DrawFigureHwata(CSkedra* pF, LONG nType, LONG nPos, LONG nKey, double x, double y,
                         const CString& strLabel);
  CDRect DrawFigureMidPile(CSkedra* pF, LONG nType, LONG nPos, LONG nKey, double x, double y,
                           const CString& strLabel);
  CDRect DrawFigureRakerSigong(CSkedra* pF, LONG nType, LONG nPos, LONG nKey, double x, double y,
                               const CString& strLabel);
  CDRect DrawFigureRakerDetail(CSkedra* pF, LONG nType, LONG nPos, LONG nKey, double x, double y,
                               const CString& strLabel);
  CDRect DrawFigureTieCable(CSkedra* pF, LONG nType, LONG nPos, LONG nKey, double x, double y,
                            const CString& strLabel);
  CDRect DrawFigureAnchor(CSkedra* pF, LONG nType, LONG nPos, LONG nKey, double x, double y,
                          const CString& strLabel);
  CDRect DrawFigureRockBolt(CSkedra* pF, LONG nType, LONG nPos, LONG nKey, double x, double y,
                            const CString& strLabel);
  CDRect DrawFigureSoilNail(CSkedra* pF, LONG nType, LONG nPos, LONG nKey, double x, double y,
                            const CString& strLabel);

  // --- material tables (DetailTables.cpp) --------------------------------------------------------
  // (figure canvas F, detail position, slot, x, y in sheet mm) -> the table's extent at its layout
  // point before the user's offset; empty without the detail or its entry. The lists shown are those
  // registration filled.
  CDRect DrawTableJackConnect(CSkedra* pF, LONG nPos, LONG nSlot, double x, double y);
  CDRect DrawTableStrutMaking(CSkedra* pF, LONG nPos, LONG nSlot, double x, double y);
  CDRect DrawTableHwata(CSkedra* pF, LONG nPos, LONG nSlot, double x, double y);
  CDRect DrawTableMidPile(CSkedra* pF, LONG nPos, LONG nSlot, double x, double y);
  CDRect DrawTableAnchor(CSkedra* pF, LONG nPos, LONG nSlot, double x, double y);
  CDRect DrawTableRockBolt(CSkedra* pF, LONG nPos, LONG nSlot, double x, double y);

  // The movable key of a block: b x 10 + slot on pages of more than one slot, else b.
  LONG BlockKey(LONG nBase, LONG nSlot) const;

  CDRect m_rcSheet; // the border's extent on the page drawn last
  // clang-format off
  CMapStringToPtr m_mapStrut, m_mapHwata, m_mapMidPile, m_mapRaker, m_mapTieCable, m_mapAnchor,
                  m_mapRockBolt, m_mapSoilNail, m_mapSoilWall, m_mapWeldJoint, m_mapBoltJoint,
                  m_mapBogeoli, m_mapJuBracing, m_mapBearingBeam, m_mapUBolt, m_mapLining, m_mapCIP;
  // clang-format on

private:
  CKsarObj* GetSiteObj() const;
  CKsarDBDefault* GetCatalogue() const;
  // A kind's pages when the site's record ticks its bit.
  void MakePageOfKind(LONG nKind, LONG nTemp, LONG nCategory);
  // One kind's pages (bPages) or records only, over its refilled map.
  void RegisterKind(LONG nKind, LONG nCategory, BOOL bPages, BOOL bAddStrutBolt);
  // The sheet routine of the kind.
  void DrawSheetOfKind(LONG nKind, CSkedra* pDom);

  BOOL m_bProjectPage = FALSE; // the page drawn is project-wide (site -1)
  LONG m_nSlots = 1;           // slots per page of the page drawn
};
