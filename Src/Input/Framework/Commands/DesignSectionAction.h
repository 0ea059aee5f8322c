// CCmdActDesignSec: the output-section command (10102 "DesignSec"). Between two plan points it
// places an output-section piece, the vertical rectangle from the action's bottom to its top
// elevation, under the output-section item of the manager's site, and hands it to the handler the
// analysis-section page installs, which builds its design section. Points are picked in the 3-D
// view or given before the action runs (the headless form).
#pragma once

#include "Command/Actions/CmdActPicks.h"
#include "Values/Vector.h"

#include <functional>

class CSmartPieceOutputSec;

inline constexpr LONG kCmdActionDesignSec = 10102;

class CCmdActDesignSec : public CCmdActPicks
{
public:
  // What the page does with a placed piece (build its section, name it; FALSE refuses the piece,
  // which is taken out again and not counted), and after the action ended with the number of pieces
  // it placed. Empty handlers do nothing.
  using SectionHandler = std::function<BOOL(CSmartPieceOutputSec& piece)>;
  using DoneHandler = std::function<void(LONG nAdded)>;
  static void SetHandlers(SectionHandler onSection, DoneHandler onDone);

  // The two plan points (m; their z is not read); with both given the action places at once.
  void SetPoints(const CVector& vFirst, const CVector& vSecond);
  // Elevations (m) of the rectangle's top and bottom edges.
  void SetElevations(double dTop, double dBottom);
  double GetTop() const { return m_dTop; }
  double GetBottom() const { return m_dBottom; }
  // Pieces placed so far.
  LONG GetAddedCount() const { return m_nAdded; }

  void OnStart() override;
  void OnPickPoint(const CVector& pt) override;
  void OnFinish() override;
  BOOL IsWaitingForInput() const override { return !IsFinished(); }
  BOOL PlacesOnSite() const override { return TRUE; }

private:
  // The piece between the two points, filed under the site's output-section item; nothing without
  // a site, its item or two distinct plan points.
  void Place();

  CVector m_vFirst;
  CVector m_vSecond;
  int m_nPoints = 0;
  double m_dTop = 0.0;
  double m_dBottom = 0.0;
  LONG m_nAdded = 0;
};
