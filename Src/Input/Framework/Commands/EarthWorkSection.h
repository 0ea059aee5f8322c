// The earthwork cross-sections of a site in 3-D: the section piece (kind 164), a vertical face across
// the alignment, and the earthwork-section command 10087 that makes the sections with their pieces,
// gives them their ground data from the walls they cross and links them in station order.
#pragma once

#include "Command/Actions/CmdActPicks.h"
#include "Commands/SmartMemberEntity.h"

#include "Arrays/VectorArray.h"
#include "Values/Vector.h"

#include <utility>
#include <vector>

class CKsarObj;
class CKsarTogongDanmyun;
class CLineInfo;

inline constexpr LONG kCmdActionEarthWorkSec = 10087;

// An earthwork section piece: the face between the top and bottom points of the section's two
// sides. Its data key is the section key; its geometry comes again from the section.
class CSmartPieceEarthWorkSec : public CSmartMemberEntity
{
public:
  CSmartPieceEarthWorkSec();
  CString GetRuntimeClassName() const override { return "CSmartPieceEarthWorkSec"; }

  CKsarTogongDanmyun* GetEarthWorkSec() const;
  // The name and the face again from the section; FALSE without it.
  BOOL Make() override;
  BOOL Create() override { return Make(); }
  BOOL Modify() override { return Make(); }
  // Side 0 top, side 0 bottom, side 1 top, side 1 bottom (m): the order the section's SetBoundary
  // reads.
  const CVectorArray& GetBoundary() const { return m_arrBoundary; }
  void GetRenderData(CVxRenderData& data) const override;

private:
  CVectorArray m_arrBoundary;
};

// The boundary of a section piece over the plan segment from a to b between the two elevations (m).
CVectorArray GetEarthWorkSecBoundary(const CVector& a, const CVector& b, double dUpper, double dLower);

// The earthwork-section command. Started by a page it waits for the 3-D picks: two plan points make
// one section across them (its station the foot of their middle on the line the page set, 0 without
// one), linked with the others, and end the command as one step. The pages also call its steps
// directly and end it with FinishAction. It works on the site the manager holds (SetTemp).
class CCmdActEarthWorkSec : public CCmdActPicks
{
public:
  void OnStart() override;
  void OnPickPoint(const CVector& pt) override;
  BOOL IsWaitingForInput() const override { return TRUE; }
  BOOL PlacesOnSite() const override { return TRUE; }
  // The alignment line the stations of picked sections are measured on (not owned; may be null).
  void SetStationLine(const CLineInfo* pLine) { m_pLine = pLine; }

  // One section per segment (m, from side 0 to side 1) at its station (m), each with an index after
  // the site's last, the name "단면%d" (index + 1) and the spacing to the previous station, and a
  // piece under the site's earthwork-section item over the segment between the action's limits.
  // Sections and pieces go into the action's step, so one undo takes them out. Returns the pieces
  // (owned by the tree); none without a site or for lists of different sizes.
  std::vector<CSmartPieceEarthWorkSec*>
  CreatePieceEarthWorkSec(const std::vector<std::pair<CVector, CVector>>& segments,
                          const std::vector<double>& stations);
  // The section of the piece gets a side record per wall its plan segment crosses, in order from
  // side 0: the wall's key and index, the crossing point, the distance along the wall (mm) and the
  // wall's top and bottom there (distance along the section from the first wall crossed and
  // elevation, mm); then its ground
  // lines from the ground model (MakeEarthWorkGroundLines).
  void SyncAnalysisGroundInfo(CSmartPieceEarthWorkSec& piece);
  // Each section of the site linked to the one before it in station order (its position in index
  // order), whose area the average-end-area rule pairs with its own; the first gets -1.
  void SetLinkNumAll();
  // Ends the command; its step goes into the history.
  void FinishAction() { CloseAction(); }

private:
  CKsarObj* GetSite() const;
  const CLineInfo* m_pLine = nullptr;
};

// Registers the section piece and vibration zone classes and the command (RegisterInputCommands).
void RegisterEarthWorkSecCommand();
