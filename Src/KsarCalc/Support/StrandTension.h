// The prestressing-strand rules shared by the earth-anchor and tie-cable checks: the allowable-
// tension factors of the anchor service condition, the strand's elastic modulus, and the texts of
// the losses their chapters share.
#pragma once

#include "String.h"
#include "Types.h"

// Ep: 2,000,000 kgf/cm², 200,000 N/mm² in SI.
inline constexpr double kStrandEpCgs = 2000000.0;
inline constexpr double kStrandEpSi = 200000.0;
// The relaxation factor of the strand.
inline constexpr double kStrandRelaxation = 0.05;

// The factors c1 on fpu and c2 on fpy of service condition u: 0 temporary (0.65, 0.80), 1
// permanent, normal (0.60, 0.75), 2 permanent, earthquake (0.75, 0.90). FALSE and both 0 for any
// other value.
BOOL GetStrandFactors(LONG nCondition, double& dFpu, double& dFpy);

// The reason line of a service condition outside 0-2.
const char* GetStrandConditionReason();

class CXLFormatText;

// ---- the texts of the strand losses, shared by the anchor and the tie-cable chapters ------------
// The legend of the slip loss: Δfps, ΔPp, ΔL (szSlip, "(=0.3cm)" or "(=0.5cm)"), Ep and A.
void WriteSlipLossLegend(CXLFormatText& text, const CString& strStress, const CString& strForce, const char* szSlip);
// The relaxation formula, its legend and the rule line of service condition u.
void WriteRelaxationLegend(CXLFormatText& text, const CString& strStress, const CString& strForce, LONG nCondition);
// The two products c1 fpu and c2 fpy and fpt, their smaller.
void WriteFptLines(CXLFormatText& text, double c1, double c2, double fpu, double fpy, const CString& strStress);
// The elongation title "늘음량\nεm" (SI) or "늘음량\nε㎝".
CString ElongationTitle(BOOL bSI);
