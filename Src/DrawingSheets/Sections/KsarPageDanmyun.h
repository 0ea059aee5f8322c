// CKsarPageDanmyun: the section sheets: one per design section marked for drawing, then the earthwork-section
// sheets. Every sheet is framed at the sheet scale S; each piece is drawn at its own scale s, redrawn
// by S / s and placed at its paper offset (mm, multiplied by S); W and H, the sheet's width and
// height, are paper mm as well.
#pragma once

#include "Pages/FittedScales.h"
#include "Pages/KsarPageBase.h"
#include "String.h"
#include "Values/DRect.h"

#include <optional>
#include <utility>

class CKsarObj;
class COutDrawingOptionData;

class CKsarPageDanmyun : public CKsarPageBase
{
public:
  CKsarPageDanmyun() = default;
  ~CKsarPageDanmyun() override = default;

  double GetSheetScale(const CKsarPageInfo& info) const override;
  // Takes the border's extent as the sheet rectangle and composes the sheet.
  void DrawBody(CSkedra& page, const CKsarPageInfo& info) override;

  // The scale of the scale kind (Sections/SectionScales.h) from the page's site's option record (a
  // negative site reads site 0); it becomes the page scale. 50 without a record.
  double GetScaleByKind(LONG nKind);
  // Composes the sheet of the current page inside the sheet rectangle; the sub-page is not used.
  void DrawSheet(CSkedra* pSheet, const CDRect& rcSheet, LONG nSubPage);

  // The pieces; each draws on its own child of the target, merges it and returns its extent.
  // The cross section of the design section with its dimensions, borings and rock levels drawn at
  // 1 : s, redrawn to the target's scale, lower-left corner at the origin.
  CDRect DrawSectionFigure(CDRect& rc, CSkedra* pDom, LONG nSec, double s);
  // The detail section of support nStand of the design section in its 2500 x 3000 frame labelled
  // "DETAIL A" + nLetter, redrawn to the target's scale, lower-left corner at the origin.
  CDRect DrawSectionDetail(CDRect& rc, CSkedra* pDom, LONG nSec, LONG nStand, LONG nLetter);
  // The framed key plan of the level with the cut marks of the design section, or, when both
  // earthwork indices are given, the cut lines of the earthwork sections nFirst up to (not
  // including) nLast; lower-left corner at the origin, not rescaled.
  CDRect DrawSectionKeyPlan(CDRect& rc, CSkedra* pDom, LONG nSec, const CString& strLevel, LONG nFirst,
                            LONG nLast);
  // The earthwork-section sheet of page index nPage at the sheet scale: the key plan and the page's
  // earthwork sections with their figures, titles and quantity tables.
  void DrawTogongSheet(CSkedra* pSheet, const CDRect& rcSheet, LONG nPage);
  // The earthwork section of the key on the canvas at its scale: the section without its ground lines,
  // its dimensions, the borings 1000 beyond the extent of both, then its earthwork areas.
  void DrawTogongFigure(CSkedra& figure, const CString& strKey);

private:
  const COutDrawingOptionData* GetOption() const;
  CKsarObj* GetSite() const;
  // The key of the site's first support level numbered 0 (level-map order); empty when none.
  CString FirstLevelKey() const;
  double SheetWidth() const;
  double SheetHeight() const;
  void Progress(const char* szText, int percent) const;

  // The scale the page's figures are drawn at, measured on a throw-away sheet: the design section's
  // figure scale fitted to its room, or the earthwork figures' scale; the configured sheet scale when
  // the page draws no figure. Drawing the page leaves no trace of the measuring.
  double MeasureFigureScale(const CKsarPageInfo& info, double S0, CMeasuredFigure& last);
  // The design section's figure scale: the configured one, or the first larger standard scale at
  // which what it draws fits its room; the figure drawn at the last scale tried is left in last.
  double FitDesignFigureScale(LONG nSec, CMeasuredFigure& last);
  // Merges into the figure canvas (at the sheet scale) the design section's figure that measuring the
  // page drew at that scale; false when there is none, and the sheet draws its figure.
  bool PutMeasuredFigure(const CKsarPageInfo& info, CSkedra& figure) const;
  // The figure (the earthwork sheet's key plan) that measuring the page drew at the sheet scale.
  std::optional<CMeasuredFigure> TakeMeasuredFigure(const CKsarPageInfo& info) const;
  // The option record of the page of record info's site, and its configured sheet scale and figure
  // scale (the key of its measure).
  const COutDrawingOptionData* OptionOfRecord(const CKsarPageInfo& info) const;
  std::pair<double, double> ConfiguredScales(const CKsarPageInfo& info) const;
  // The earthwork sheet's scale: the earthwork scale, or the first larger standard scale at which the
  // page's blocks all fit inside the frame and clear of the title block.
  // The key plan drawn at the last scale tried is left in last.
  double FitTogongSheetScale(LONG nPage, CMeasuredFigure& last);
  // DrawTogongSheet's layout at the sheet scale; the blocks are placed on the sheet only when bPlace.
  // Whether every block fits inside the frame and clear of the title block. With pKeyPlan, a layout
  // only measured leaves its key plan (as drawn, before it is moved into the corner) there, and a
  // placed one takes the key plan there when it was drawn at the sheet scale.
  bool ComposeTogongSheet(CSkedra* pSheet, const CDRect& rcSheet, LONG nPage, bool bPlace,
                          CMeasuredFigure* pKeyPlan = nullptr);
  void DrawDesignSectionSheet(CSkedra& sheet, LONG nSec);
  void DrawDesignDetails(CSkedra& sheet, LONG nSec);
  void DrawDesignAnchorTable(CSkedra& sheet, LONG nSec);

  CDRect m_rcSheet;             // the border's extent on the current page
  double m_dSheetScale = 50.0;  // S of the current page: the scale its figures are drawn at
  mutable CFittedScales m_fitted; // the measured sheet scales of the pages
};
