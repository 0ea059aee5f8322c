// The deck actions of the deck pages. 10057 "Linning": the corners of a deck zone picked up to
// Return make one regular deck with that outline at the deck-top level (the highest wall top of the
// site), closed as the deck creation closes it, with its zone entity. 10054 "주형받침보 수동설치":
// two picked points make one bearing beam of the deck set on the action at the deck's bearing
// elevation, placed as the deck places a beam between two points (the wall beams it crosses are
// lowered under it, inside the same step). 10058 "UserLinning": a user-defined area of a deck.
// 10045 "MainGirder_BB": bearing beams of one deck picked in order up to Return; main girders at
// the deck type's spacing between each neighbouring pair (Return before two beams is logged and the
// action waits for more). 10050 "Girder Bracing": a point on one
// main girder, then another girder of the deck: a girder bracing from the point square to it.
// 10051 "MainGirder_AA": two bearing beams of one deck, then the girder's place on the first: one
// main girder from there square to the second beam's line, lifted and lengthened as the layout
// lifts and lengthens girders.
// 10055 "복공용 중간파일 생성": points picked on bearing beams up to Return: a deck middle pile of the
// deck's layout at the foot of each point on its beam (beside a single beam on the point's side),
// from the site's protrusion above the beam down to the excavation bottom and the site's embedment
// below it, with its piece brackets.
// 10071 "PeaceBracket": a bearing beam picked near one end gets a piece bracket hanging from that
// end by the length of the beam's bracket type.
#pragma once

#include "Commands/Actions/PlacementAction.h"

#include "Arrays/VectorArray.h"
#include "Command/MemberEttKinds.h"

#include <vector>

inline constexpr LONG kCmdActionDeckZone = 10057;
inline constexpr LONG kCmdActionBearingBeam = 10054;
inline constexpr LONG kCmdActionUserDeck = 10058;
inline constexpr LONG kCmdActionGirdersBetween = 10045;
inline constexpr LONG kCmdActionGirderSingle = 10051;
inline constexpr LONG kCmdActionGirderBracing = 10050;
inline constexpr LONG kCmdActionPieceBracket = 10071;
inline constexpr LONG kCmdActionDeckMidPile = 10055;
inline constexpr const char* kPlaceNoDeck = "복공을 먼저 선택하십시오.";
inline constexpr const char* kDeckZoneFlat = "복공 구역은 한 직선 위에 있지 않은 세 점 이상이어야 합니다.";

// The corners of a plan outline picked up to Return; one on the last corner is refused, and an
// outline of fewer than three corners or on one line is refused at Return (the action waits).
class CCmdActOutline : public CCmdActPlacement
{
protected:
  void TakePoint(const CVector& pt) override;
  BOOL OnReturn() override;
  BOOL IsComplete() const override { return m_bMade; }
  // Makes what the outline stands for; FALSE when nothing was made (the action then ends).
  virtual BOOL MakeFromOutline(const CVectorArray& corners) = 0;
  virtual const char* CornerPrompt() const = 0;
  // Whether the action ends with its outline; one that asks for more afterwards finishes itself.
  virtual BOOL EndsWithOutline() const { return TRUE; }
  BOOL IsOutlineTaken() const { return m_bTaken; }

private:
  CVectorArray m_arrCorner;
  BOOL m_bMade = FALSE;
  BOOL m_bTaken = FALSE;
};

class CCmdActDeckZone : public CCmdActOutline
{
protected:
  void Begin() override;
  BOOL MakeFromOutline(const CVectorArray& corners) override;
  const char* CornerPrompt() const override { return "복공 구역의 꼭짓점을 선택하십시오 (끝: Enter):"; }
};

// 10058 "UserLinning": a user-defined area of the deck holding the first corner, at the deck's
// level, with the deck plate's thickness.
class CCmdActUserDeck : public CCmdActOutline
{
protected:
  void Begin() override;
  BOOL MakeFromOutline(const CVectorArray& corners) override;
  const char* CornerPrompt() const override
  {
    return "사용자 정의 복공의 꼭짓점을 선택하십시오 (끝: Enter):";
  }
};

class CKsarLinning;

class CCmdActBearingBeam : public CCmdActPlacement
{
protected:
  // Refused without the deck.
  void Begin() override;
  void TakePoint(const CVector& pt) override;

private:
  void MakeBeam(const CVector& a, const CVector& b);
  CKsarLinning* m_pDeck = nullptr;
  CVector m_vStt;
  BOOL m_bHaveStt = FALSE;
};

class CSmartBeamBearing;

class CCmdActGirdersBetween : public CCmdActPlacement
{
protected:
  void Begin() override;
  std::vector<VxEttKind> AcceptedKinds() const override;
  void TakeEntity(CSmartMemberEntity& ett, const CVector& ptOnAxis) override;
  BOOL OnReturn() override;

private:
  std::vector<CSmartBeamBearing*> m_beams;
};

class CCmdActGirderSingle : public CCmdActPlacement
{
protected:
  void Begin() override;
  std::vector<VxEttKind> AcceptedKinds() const override { return {kEttKindBearingBeam}; }
  void TakeEntity(CSmartMemberEntity& ett, const CVector& ptOnAxis) override;

private:
  void MakeGirder(const CVector& ptOnFirst);
  CSmartBeamBearing* m_pFirst = nullptr;
  CSmartBeamBearing* m_pSecond = nullptr;
};

class CSmartBeamMainGirder;

class CCmdActDeckMidPile : public CCmdActPlacement
{
protected:
  // Refused where the site has no excavation bottom.
  void Begin() override;
  std::vector<VxEttKind> AcceptedKinds() const override { return {kEttKindBearingBeam}; }
  void TakeEntity(CSmartMemberEntity& ett, const CVector& ptOnAxis) override;

private:
  double m_dBottom = 0.0;
  // The group of this run's piles, by deck key.
  std::vector<std::pair<CString, CString>> m_groups;
};

class CCmdActGirderBracing : public CCmdActPlacement
{
protected:
  void Begin() override;
  std::vector<VxEttKind> AcceptedKinds() const override { return {kEttKindMainGirder}; }
  void TakeEntity(CSmartMemberEntity& ett, const CVector& ptOnAxis) override;

private:
  CSmartBeamMainGirder* m_pFirst = nullptr;
  CVector m_vFirst;
};

class CCmdActPieceBracket : public CCmdActPlacement
{
protected:
  void Begin() override;
  std::vector<VxEttKind> AcceptedKinds() const override { return {kEttKindBearingBeam}; }
  void TakeEntity(CSmartMemberEntity& ett, const CVector& ptOnAxis) override;
};

// Registers the deck actions and the drops of deck types on the selected bearing beams, each one step
// (RegisterInputCommands): a deck middle-pile type stands a pile of that type under every main girder
// crossing each beam; a main-girder type places girders of that type between each neighbouring pair
// of a deck's beams (ordered across the first beam's line) as 10045 does; a bearing-beam type becomes
// the type of each beam, as the bearing-beam page sets it. Other selected entities are left out.
void RegisterDeckActions();
