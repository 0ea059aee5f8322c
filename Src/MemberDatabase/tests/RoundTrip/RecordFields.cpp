// The field lists of the catalogue's persistent classes, in declaration order, and the two checks
// that walk them: a reload keeps every stored field, a sample sets every stored field.
#include "RoundTrip/RecordFields.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"

#include "UnstoredFields.h"

#include <algorithm>
#include <type_traits>

namespace ksar::test {
namespace {

std::set<std::pair<std::string, std::string>>& Consulted()
{
  static std::set<std::pair<std::string, std::string>> rows;
  return rows;
}

// The stored form of a value that has a Serialize member; storing does not change it.
template <class T>
Bytes BytesOf(const T& value)
{
  return Stored(const_cast<T&>(value));
}

template <class T>
Bytes BytesOf(const COwnedObArray<T>& list)
{
  return StreamBytes().List(list);
}

// ---- equality after a reload, with the owned records compared field by field ------------------
template <class V>
  requires std::is_arithmetic_v<V> || std::is_same_v<V, CString>
void ExpectSame(const V& a, const V& b)
{
  EXPECT_EQ(a, b);
}

template <class V, std::size_t N>
void ExpectSame(const V (&a)[N], const V (&b)[N])
{
  for (std::size_t i = 0; i < N; ++i)
    EXPECT_EQ(a[i], b[i]) << "element " << i;
}

template <class T>
void ExpectSame(const std::unique_ptr<T>& a, const std::unique_ptr<T>& b)
{
  ASSERT_EQ(a == nullptr, b == nullptr);
  if (a)
    CheckFields(FieldCheck::Reloaded, *a, *b);
}

template <class T>
void ExpectSame(const COwnedObArray<T>& a, const COwnedObArray<T>& b)
{
  ASSERT_EQ(a.GetSize(), b.GetSize());
  for (INT_PTR i = 0; i < a.GetSize(); ++i)
  {
    SCOPED_TRACE(testing::Message() << "element " << i);
    CheckFields(FieldCheck::Reloaded, *a[i], *b[i]);
  }
}

// Number lists, text lists and text maps: equal when their stored forms are.
template <class T>
  requires std::is_base_of_v<CObject, T>
void ExpectSame(const T& a, const T& b)
{
  EXPECT_EQ(BytesOf(a), BytesOf(b));
}

// ---- a sample's field against a fresh record's: owned records and lists by their stored form ---
template <class V>
  requires std::is_arithmetic_v<V> || std::is_same_v<V, CString>
bool Differs(const V& a, const V& b)
{
  return a != b;
}

template <class V, std::size_t N>
bool Differs(const V (&a)[N], const V (&b)[N])
{
  return !std::equal(a, a + N, b);
}

template <class T>
bool Differs(const std::unique_ptr<T>& a, const std::unique_ptr<T>& b)
{
  return BytesOf(*a) != BytesOf(*b);
}

template <class T>
  requires std::is_base_of_v<CObject, T>
bool Differs(const T& a, const T& b)
{
  return BytesOf(a) != BytesOf(b);
}

struct Visit
{
  FieldCheck check;
  const char* cls;
};

template <class V>
void Field(const Visit& v, const char* name, const V& a, const V& b)
{
  SCOPED_TRACE(std::string(v.cls) + "::" + name);
  EXPECT_FALSE(IsUnstoredField(v.cls, name)) << "compared, yet listed as not stored";
  if (v.check == FieldCheck::Reloaded)
    ExpectSame(a, b);
  else
    EXPECT_TRUE(Differs(a, b)) << "the sample leaves it at its initial value";
}

void Unstored(const Visit& v, const char* name)
{
  EXPECT_TRUE(IsUnstoredField(v.cls, name)) << v.cls << "::" << name << " is not stored and not on the list";
  Consulted().emplace(v.cls, name);
}

} // namespace

// STORED names a field that must come back from a reload; UNSTORED one that the list must name
// (the sizeof makes the compiler check that the field exists).
#define STORED(field) Field(v, #field, a.field, b.field)
#define UNSTORED(field) ((void)sizeof(a.field), Unstored(v, #field))

// clang-format off
void CheckFields(FieldCheck check, const CDBMatBeam& a, const CDBMatBeam& b)
{
  const Visit v{check, "CDBMatBeam"};
  STORED(m_nID); STORED(m_nType); STORED(m_dH); STORED(m_dB); STORED(m_dR1); STORED(m_dR2);
  STORED(m_dT1); STORED(m_dT2); STORED(m_dArea); STORED(m_dWeight); STORED(m_dIx); STORED(m_dIy);
  STORED(m_dRx); STORED(m_dRy); STORED(m_dZx); STORED(m_dZy); STORED(m_strName);
  STORED(m_nWeldingIndex); STORED(m_nBoltingIndex); STORED(m_nBogeoliIndex);
}

void CheckFields(FieldCheck check, const CDBMatOBeam& a, const CDBMatOBeam& b)
{
  const Visit v{check, "CDBMatOBeam"};
  STORED(m_nID); STORED(m_dDia); STORED(m_dThick); STORED(m_dArea); STORED(m_dWeight); STORED(m_dI);
  STORED(m_dI2); STORED(m_dZ); STORED(m_dZ2); STORED(m_dR); STORED(m_strName);
}

void CheckFields(FieldCheck check, const CDBMatPlate& a, const CDBMatPlate& b)
{
  const Visit v{check, "CDBMatPlate"};
  STORED(m_nID); STORED(m_dH); STORED(m_dB); STORED(m_dT); STORED(m_dArea); STORED(m_dWeight);
  STORED(m_dIx); STORED(m_dIy); STORED(m_dZx); STORED(m_dZy); STORED(m_strName);
}

void CheckFields(FieldCheck check, const CDBMatBolt& a, const CDBMatBolt& b)
{
  const Visit v{check, "CDBMatBolt"};
  STORED(m_nID); STORED(m_nKind); STORED(m_dDia); STORED(m_strName); STORED(m_dAllowShear);
}

void CheckFields(FieldCheck check, const CDBMatWire& a, const CDBMatWire& b)
{
  const Visit v{check, "CDBMatWire"};
  STORED(m_nID); STORED(m_nWireKind); STORED(m_strName); STORED(m_strStandard); STORED(m_strSymbol);
  STORED(m_strNominal); STORED(m_dProofLoad); STORED(m_dTensileLoad); STORED(m_dElongation);
  STORED(m_dRelaxNormal); STORED(m_dRelaxLow); STORED(m_dArea); STORED(m_dWeight);
}

void CheckFields(FieldCheck check, const CDBMatSheetPile& a, const CDBMatSheetPile& b)
{
  const Visit v{check, "CDBMatSheetPile"};
  STORED(m_nID); STORED(m_nBoxType); STORED(m_dH); STORED(m_dB); STORED(m_dT); STORED(m_dAreaPile);
  STORED(m_dAreaWall); STORED(m_dWeightPile); STORED(m_dWeightWall); STORED(m_dIPile); STORED(m_dIWall);
  STORED(m_dZPile); STORED(m_dZWall); STORED(m_strName); STORED(m_strSectionType); STORED(m_nLeft);
  STORED(m_nRight); STORED(m_nValue); STORED(m_dWeightRatio);
}

void CheckFields(FieldCheck check, const CVolumnBM& a, const CVolumnBM& b)
{
  const Visit v{check, "CVolumnBM"};
  STORED(m_strGroup); STORED(m_strName); STORED(m_strSpec); STORED(m_dSize2); STORED(m_dSize1);
  STORED(m_dSize3); STORED(m_dLength); STORED(m_strNote); STORED(m_nCount); STORED(m_dUnitWeight);
  STORED(m_dWeight); STORED(m_dWeightAdd); STORED(m_dRateAdd); STORED(m_nValue1); STORED(m_dSize4);
  STORED(m_dValue); STORED(m_strMark); STORED(m_nValue2);
}

void CheckFields(FieldCheck check, const CKsarDBStrut& a, const CKsarDBStrut& b)
{
  const Visit v{check, "CKsarDBStrut"};
  UNSTORED(m_pOwner);
  STORED(m_strName); STORED(m_strRemark); STORED(m_nValue); STORED(m_arrBeam); STORED(m_arrPlate);
  STORED(m_arrBolt); STORED(m_arrHwata); STORED(m_pJack); STORED(m_pBracket); STORED(m_pConnectShear);
  STORED(m_pEndPlate); STORED(m_dCtc); STORED(m_nHwataIndex); STORED(m_bBracket); STORED(m_bHwata);
  STORED(m_nPlateIndex); STORED(m_nStiffType); STORED(m_dDistLeft); STORED(m_dDistRight);
  STORED(m_nJackType); STORED(m_dJackCapacity); STORED(m_nJackCapacityIndex); STORED(m_nStrutType);
  STORED(m_dJackMinLength); STORED(m_dJackPosition); STORED(m_dJackLength); STORED(m_dStrutSpace);
  STORED(m_arrBMMaking); STORED(m_arrBM2); STORED(m_arrBM3); STORED(m_arrBM4); STORED(m_arrBM5);
  STORED(m_arrBMJack); STORED(m_bPipe); STORED(m_pPipe); STORED(m_nSetting1); STORED(m_nSetting2);
  STORED(m_nSetting3); STORED(m_pBeamSub); STORED(m_pBeamPiece); STORED(m_bBeamPiece); STORED(m_nValue2);
  STORED(m_pPushAngle); STORED(m_bReinForce);
}

void CheckFields(FieldCheck check, const CKsarDBJack& a, const CKsarDBJack& b)
{
  const Visit v{check, "CKsarDBJack"};
  STORED(m_nValue); STORED(m_dValue);
}

void CheckFields(FieldCheck check, const CKsarDBBracket& a, const CKsarDBBracket& b)
{
  const Visit v{check, "CKsarDBBracket"};
  STORED(m_strName); STORED(m_pBeam); STORED(m_pPlate); STORED(m_pHwata); STORED(m_dBraceLength);
  STORED(m_dAngle); STORED(m_nHwataIndex); STORED(m_nPlateIndex); STORED(m_nValue2); STORED(m_dValue2);
  STORED(m_dValue3); UNSTORED(m_strNote); STORED(m_bSameAsStrut); STORED(m_bHwata); STORED(m_nValue4);
  STORED(m_bPipe); STORED(m_pPipe); STORED(m_pBeam2); STORED(m_nValue6); STORED(m_nValue7);
  STORED(m_pConnectShear);
}

void CheckFields(FieldCheck check, const CKsarDBConnectShear& a, const CKsarDBConnectShear& b)
{
  const Visit v{check, "CKsarDBConnectShear"};
  STORED(m_strName); STORED(m_pBeam); STORED(m_nUse);
}

void CheckFields(FieldCheck check, const CKsarDBHwata& a, const CKsarDBHwata& b)
{
  const Visit v{check, "CKsarDBHwata"};
  UNSTORED(m_pOwner);
  STORED(m_strName); STORED(m_arrPlate); STORED(m_arrPlateMagam); STORED(m_arrBolt); STORED(m_pPlate);
  STORED(m_dAngleA); STORED(m_dAngleB); STORED(m_dLength); STORED(m_dChamfer); STORED(m_nBoltGroupCount);
  STORED(m_arrBoltCount); STORED(m_arrBoltSpace); STORED(m_dOmitAngle); STORED(m_dPartMiddle);
  STORED(m_dValue1); STORED(m_dValue2); STORED(m_dPartStart); STORED(m_dPartEnd); STORED(m_arrBM);
  UNSTORED(m_sArrPlateSize); UNSTORED(m_vArrPlateSize); UNSTORED(m_nStrutType);
  STORED(m_nPlateIndex); STORED(m_nStiffType); STORED(m_dDistLeft); STORED(m_dDistRight);
}

void CheckFields(FieldCheck check, const CKsarDBStiffener& a, const CKsarDBStiffener& b)
{
  const Visit v{check, "CKsarDBStiffener"};
  UNSTORED(m_pOwner);
  STORED(m_strName); STORED(m_pHorBig); STORED(m_pHorSmall); STORED(m_pAngleSub); STORED(m_nHorSize);
  STORED(m_nStiffOpt1); STORED(m_nStiffOpt2); STORED(m_dHorSpaceBig); STORED(m_dHorSpaceSmall);
  STORED(m_nStiffOpt3); STORED(m_pVerBig); STORED(m_pVerSmall); STORED(m_pAngleSubVer); STORED(m_nVerSize);
  STORED(m_nVerOpt1); STORED(m_dVerSpaceBig); STORED(m_dVerSpaceSmall); STORED(m_nVerOpt2); STORED(m_nVerOpt3);
}

void CheckFields(FieldCheck check, const CKsarDBMidPile& a, const CKsarDBMidPile& b)
{
  const Visit v{check, "CKsarDBMidPile"};
  UNSTORED(m_pOwner);
  STORED(m_strName); STORED(m_pBeam); STORED(m_pBeamSub); STORED(m_nInstallType); STORED(m_bSubBeam);
  STORED(m_dSpace); STORED(m_arrBM); STORED(m_nDeckInstallType);
}

void CheckFields(FieldCheck check, const CKsarDBBracing& a, const CKsarDBBracing& b)
{
  const Visit v{check, "CKsarDBBracing"};
  STORED(m_strName); STORED(m_nInstall); STORED(m_pSection1); STORED(m_pSection2); STORED(m_nValue);
  STORED(m_pSection3); STORED(m_pSection4); STORED(m_pSection5); STORED(m_pSection6); STORED(m_dSpacing);
  STORED(m_dValue); STORED(m_dOffset);
}

void CheckFields(FieldCheck check, const CKsarDBRaker& a, const CKsarDBRaker& b)
{
  const Visit v{check, "CKsarDBRaker"};
  STORED(m_pBeam); STORED(m_strName); STORED(m_bBeam); STORED(m_dRakerLen); STORED(m_dAngle);
  STORED(m_nRakerType); STORED(m_dJackPosition); STORED(m_dSpace); STORED(m_nRakerOpt); STORED(m_pPlate);
  STORED(m_nPlateIndex); STORED(m_dJackMinLength); STORED(m_pBolt); STORED(m_nJackType);
  STORED(m_dJackCapacity); STORED(m_nJackCapacityIndex); STORED(m_dJackLength); STORED(m_arrBM);
  UNSTORED(m_sArrPlateSize); UNSTORED(m_vArrPlateSize);
}

void CheckFields(FieldCheck check, const CKsarDBRakerPile& a, const CKsarDBRakerPile& b)
{
  const Visit v{check, "CKsarDBRakerPile"};
  STORED(m_pBeam); STORED(m_strName); STORED(m_bBeam); STORED(m_nBlockType); STORED(m_dProtrude);
  STORED(m_dEmbed); STORED(m_dPosition); STORED(m_nSpaceType); STORED(m_dBlockWidth); STORED(m_dBlockHeight);
  STORED(m_dBlockLength); STORED(m_dFck); STORED(m_dAggregate); STORED(m_dSlump); STORED(m_dChamferWidth);
  STORED(m_dChamferHeight); STORED(m_arrBM); UNSTORED(m_sArrPlateSize); UNSTORED(m_vArrPlateSize);
}

void CheckFields(FieldCheck check, const CKsarDBAnchor& a, const CKsarDBAnchor& b)
{
  const Visit v{check, "CKsarDBAnchor"};
  UNSTORED(m_pOwner);
  STORED(m_strName); STORED(m_pWire); STORED(m_dAngle); STORED(m_nSpaceType); STORED(m_dSpace);
  STORED(m_nWaleType); STORED(m_nStrandIdx); STORED(m_pWale); STORED(m_arrBM); STORED(m_dFpy); STORED(m_dFpu);
}

void CheckFields(FieldCheck check, const CKsarDBTieRod& a, const CKsarDBTieRod& b)
{
  const Visit v{check, "CKsarDBTieRod"};
  STORED(m_strComposition); STORED(m_dDia); STORED(m_dArea); STORED(m_dCableWeight); STORED(m_dTu);
  STORED(m_dTy); STORED(m_dAllowLoad); STORED(m_arrLoads); STORED(m_dTieValue); STORED(m_dPlateC);
  STORED(m_dPlateD); STORED(m_pPlateH); STORED(m_pWaleH); STORED(m_pPlateC); STORED(m_pWaleC);
  STORED(m_nWaleKind); STORED(m_dTieSpace); STORED(m_nTieValue); STORED(m_strName); STORED(m_sName);
  STORED(m_strWaleH); STORED(m_strPlateH); STORED(m_strWaleC); STORED(m_strPlateC); STORED(m_nPlateHIdx);
  STORED(m_nPlateCIdx);
}

void CheckFields(FieldCheck check, const CKsarDBRockBolt& a, const CKsarDBRockBolt& b)
{
  const Visit v{check, "CKsarDBRockBolt"};
  UNSTORED(m_pOwner);
  STORED(m_nGrade); STORED(m_dDiameter); STORED(m_dLength); STORED(m_nSpaceType); STORED(m_dSpace);
  STORED(m_dEffectiveDia); STORED(m_dUnitWeight); STORED(m_dAngle); STORED(m_pPlate); STORED(m_nPlateIndex);
  STORED(m_strName); STORED(m_arrBM);
}

void CheckFields(FieldCheck check, const CKsarDBSoilNail& a, const CKsarDBSoilNail& b)
{
  const Visit v{check, "CKsarDBSoilNail"};
  STORED(m_nGrade); STORED(m_dDiameter); STORED(m_dAngle); STORED(m_nSpaceType); STORED(m_dSpace);
  STORED(m_pPlate); STORED(m_nPlateIndex); STORED(m_strName);
}

void CheckFields(FieldCheck check, const CKsarDBPS2Wale& a, const CKsarDBPS2Wale& b)
{
  const Visit v{check, "CKsarDBPS2Wale"};
  STORED(m_bInclude); STORED(m_nWaleKind); STORED(m_nLengthType); UNSTORED(m_pOwner); STORED(m_dLength);
}

void CheckFields(FieldCheck check, const CKsarDBWeldingJoint& a, const CKsarDBWeldingJoint& b)
{
  const Visit v{check, "CKsarDBWeldingJoint"};
  UNSTORED(m_pOwner);
  STORED(m_strName); STORED(m_dFlangeW); STORED(m_dFlangeL); STORED(m_dFlangeT); STORED(m_dWebW);
  STORED(m_dWebL); STORED(m_dWebT); STORED(m_nMemberKind); STORED(m_sMemberSection); STORED(m_dJointLength);
  UNSTORED(m_arrBM);
}

void CheckFields(FieldCheck check, const CKsarDBBoltingJoint& a, const CKsarDBBoltingJoint& b)
{
  const Visit v{check, "CKsarDBBoltingJoint"};
  UNSTORED(m_pOwner);
  STORED(m_strName); STORED(m_nMemberKind); STORED(m_sMemberSection); STORED(m_dFlangeL); STORED(m_dFlangeW);
  STORED(m_dFlangeT); STORED(m_dEndL); STORED(m_dEndW); STORED(m_dEndT); STORED(m_dStiffL); STORED(m_dStiffW);
  STORED(m_dStiffT); STORED(m_dBoltL); STORED(m_dBoltDia); STORED(m_nReserved); STORED(m_nBoltCount1);
  STORED(m_dBoltPitch1); STORED(m_nBoltCount2); STORED(m_dBoltPitch2); STORED(m_pBolt); STORED(m_dJointLength);
  STORED(m_dStiffH); UNSTORED(m_arrBM);
}

void CheckFields(FieldCheck check, const CKsarDBBogeoli& a, const CKsarDBBogeoli& b)
{
  const Visit v{check, "CKsarDBBogeoli"};
  STORED(m_strName); STORED(m_dWidth); STORED(m_dHeight); STORED(m_dDiagPos); STORED(m_nMaterial);
  STORED(m_dRebarDia); STORED(m_pBeam); STORED(m_sMemberSection); STORED(m_dPerMetre); STORED(m_nMemberKind);
  STORED(m_dMemberLength);
}

void CheckFields(FieldCheck check, const CKsarDBPieceBracket& a, const CKsarDBPieceBracket& b)
{
  const Visit v{check, "CKsarDBPieceBracket"};
  STORED(m_strName); STORED(m_pBeam); STORED(m_bPieceFlag); STORED(m_dLength); STORED(m_pBolt);
  STORED(m_nBoltRows); STORED(m_dBoltSpace); STORED(m_dEndPlateT); UNSTORED(m_strColumnText); STORED(m_arrBM1);
  STORED(m_arrBM2); STORED(m_nPieceOpt1); STORED(m_nPieceOpt2); STORED(m_nSpaceType); STORED(m_dSpace);
  UNSTORED(m_nBeamIndex);
}

void CheckFields(FieldCheck check, const CKsarDBUBolt& a, const CKsarDBUBolt& b)
{
  const Visit v{check, "CKsarDBUBolt"};
  UNSTORED(m_pOwner);
  STORED(m_strName); STORED(m_pBolt); STORED(m_nUBoltType); STORED(m_pAngle); UNSTORED(m_arrBM1);
  UNSTORED(m_arrBM2);
}

void CheckFields(FieldCheck check, const CKsarDBMainGirder& a, const CKsarDBMainGirder& b)
{
  const Visit v{check, "CKsarDBMainGirder"};
  UNSTORED(m_pOwner);
  STORED(m_pBeam); STORED(m_pAngleBracing); STORED(m_pAngle); STORED(m_strName); STORED(m_dStiffSpace);
  STORED(m_dStiffThick); STORED(m_dGirderSpace); STORED(m_arrBM1); STORED(m_arrBM2); STORED(m_arrBM3);
  STORED(m_dGirderOpt); STORED(m_dValue);
}

void CheckFields(FieldCheck check, const CKsarDBBearingBeam& a, const CKsarDBBearingBeam& b)
{
  const Visit v{check, "CKsarDBBearingBeam"};
  STORED(m_pBeam); STORED(m_strName); STORED(m_arrBMOut); STORED(m_arrBMIn); STORED(m_pAngle);
}

void CheckFields(FieldCheck check, const CKsarDBBokgong& a, const CKsarDBBokgong& b)
{
  const Visit v{check, "CKsarDBBokgong"};
  STORED(m_strName); STORED(m_strType); STORED(m_strNote); STORED(m_nValue); STORED(m_dDim);
}

void CheckFields(FieldCheck check, const CKsarDBEarthWall& a, const CKsarDBEarthWall& b)
{
  const Visit v{check, "CKsarDBEarthWall"};
  STORED(m_dFck); STORED(m_dFy); STORED(m_dThick); STORED(m_dMainDia); STORED(m_dCoverFront);
  STORED(m_dCoverBack); STORED(m_dMainCtc); STORED(m_dDistDia); STORED(m_dCoverLeft); STORED(m_dCoverRight);
  STORED(m_dDistCtc);
}

void CheckFields(FieldCheck check, const CKsarDBSlurryWall& a, const CKsarDBSlurryWall& b)
{
  const Visit v{check, "CKsarDBSlurryWall"};
  STORED(m_dFck); STORED(m_dFy); STORED(m_dThick); STORED(m_dMainDia); STORED(m_dCoverFront);
  STORED(m_dCoverBack); STORED(m_dMainCtc); STORED(m_dDistDia); STORED(m_dCoverLeft); STORED(m_dCoverRight);
  STORED(m_dDistCtc); STORED(m_nDivision); STORED(m_nValue); STORED(m_dEc);
}

void CheckFields(FieldCheck check, const CKsarDBCIP& a, const CKsarDBCIP& b)
{
  const Visit v{check, "CKsarDBCIP"};
  UNSTORED(m_pRebarMain); UNSTORED(m_pRebarTie);
  STORED(m_nRebarType); STORED(m_nRebarShape); STORED(m_dFck); STORED(m_dFy); STORED(m_dMainDia);
  STORED(m_dCover); STORED(m_dTieDia); STORED(m_dTieCtc); STORED(m_dExtra);
}

void CheckFields(FieldCheck check, const CKsarDBRetainingWall& a, const CKsarDBRetainingWall& b)
{
  const Visit v{check, "CKsarDBRetainingWall"};
  STORED(m_strName); STORED(m_pBeam); STORED(m_pPipe); STORED(m_pSheetPile); STORED(m_pSlurryWall);
  STORED(m_pEarthWall); STORED(m_pCIP); STORED(m_pStressBeam); STORED(m_nWallKind); STORED(m_nSectionKind);
  STORED(m_dSpace); STORED(m_dThick); STORED(m_dGuideSpace); UNSTORED(m_strSlurryName); STORED(m_nSheetBoxType);
  STORED(m_nWallNo); STORED(m_nDivision); STORED(m_nConvertType); STORED(m_dEc);
}

void CheckFields(FieldCheck check, const CKsarDBMixSoilWallDB& a, const CKsarDBMixSoilWallDB& b)
{
  const Visit v{check, "CKsarDBMixSoilWallDB"};
  UNSTORED(m_pOwner); UNSTORED(m_pTempBeam);
  STORED(m_arrSoilWall); STORED(m_strName); STORED(m_arrLayerValue); STORED(m_nLayerCount); STORED(m_strLayer);
  STORED(m_nPlanWallIndex); STORED(m_nMixOpt2); STORED(m_nMixOpt3); UNSTORED(m_strValue);
}

void CheckFields(FieldCheck check, const CKsarDBGrouting& a, const CKsarDBGrouting& b)
{
  const Visit v{check, "CKsarDBGrouting"};
  UNSTORED(m_pOwner);
  STORED(m_sArrRowType); STORED(m_sArrShape); STORED(m_sArrOffsetType); STORED(m_nMethod);
  STORED(m_strSoilWall); STORED(m_strMethod); STORED(m_strName); STORED(m_mapRowType); STORED(m_mapOffsetType);
  STORED(m_mapShape); STORED(m_mapSpan); STORED(m_mapOffset); STORED(m_mapOffset1); STORED(m_mapDia);
}

void CheckFields(FieldCheck check, const CDBGroutingSystem& a, const CDBGroutingSystem& b)
{
  const Visit v{check, "CDBGroutingSystem"};
  STORED(m_strName); STORED(m_strMaterial); STORED(m_strInjection); STORED(m_strPurpose); STORED(m_strStrength);
  STORED(m_strPermeability); STORED(m_strRemark); UNSTORED(m_strDiaText); STORED(m_dSpace); STORED(m_dDia);
  STORED(m_strCost1); STORED(m_strCost2); STORED(m_strCostTotal); STORED(m_dValue);
}

void CheckFields(FieldCheck check, const CKsarDBDefault& a, const CKsarDBDefault& b)
{
  Visit v{check, "CKsarDBLists"};
  UNSTORED(m_pOwner); STORED(m_pPS2Wale);
  STORED(m_arrStrutSpare1); STORED(m_arrStrutSpare2); STORED(m_arrStrut); STORED(m_arrStrutSpare3);
  STORED(m_arrStrutSpare4); STORED(m_arrStrutStiffHor); STORED(m_arrStrutStiffVer); STORED(m_arrTMidPile);
  STORED(m_arrStrutBracing); STORED(m_arrLMidPile); STORED(m_arrMidPileStiffner); STORED(m_arrMidPileBracing);
  STORED(m_arrSidePileBracing); STORED(m_arrHwata); STORED(m_arrPlate); STORED(m_arrBolt); STORED(m_arrRaker);
  STORED(m_arrRakerPile); STORED(m_arrTieRod); STORED(m_arrPlateTie); STORED(m_arrPlateRockBolt);
  STORED(m_arrPlateRaker); STORED(m_arrPlateSoilNail); STORED(m_arrRockBolt); STORED(m_arrSoilNail);
  STORED(m_arrBokgong); STORED(m_arrAnchor); STORED(m_arrJuhyeung); STORED(m_arrBokBracing); STORED(m_arrBearing);
  STORED(m_arrPieceBracket); STORED(m_arrSoilWall); STORED(m_arrSoilWallMix); STORED(m_arrWelding);
  STORED(m_arrBolting); STORED(m_arrBogeoli); STORED(m_arrUBolt); STORED(m_arrGrouting);
  STORED(m_arrGroutingSystem); UNSTORED(m_arrImsi);
  Unstored(v, "m_pCatalogue"); // protected: named without the compiler's check

  v.cls = "CKsarDBSectionLookups";
  UNSTORED(m_DBControl); UNSTORED(m_pCalcBeam); UNSTORED(m_pCalcTieRod); UNSTORED(m_pCalcBolt);
  UNSTORED(m_pCalcSheetPile); UNSTORED(m_pCalcEarthWall); UNSTORED(m_pCalcCIP); UNSTORED(m_pCalcWire);
  UNSTORED(m_pCalcOBeam);

  v.cls = "CKsarDBComboLists";
  STORED(m_sArrStrut); STORED(m_sArrSpare1); STORED(m_sArrSpare2); STORED(m_sArrSpare3);
  STORED(m_sArrConnectShear); STORED(m_sArrPushAngle); STORED(m_arrPushAngleKind); STORED(m_sArrKneeBrace);
  STORED(m_sArrMidPileStiffner); STORED(m_sArrStiffList1); STORED(m_sArrStrutBracing); STORED(m_sArrStiffList5);
  STORED(m_sArrLMidPile); STORED(m_sArrStiffList4); STORED(m_sArrRaker); STORED(m_sArrRakerPile);
  STORED(m_sArrTieRod); STORED(m_sArrPlate); STORED(m_sArrTieRodWaleH); STORED(m_sArrTieRodWaleC);
  STORED(m_sArrJuhyeung); STORED(m_sArrBokBracing); STORED(m_sArrBokBracing2); STORED(m_sArrJuhyeungAngle);
  STORED(m_sArrBearing); STORED(m_sArrBearingAngle); STORED(m_sArrPieceBracket); STORED(m_sArrPieceBracketBolt);
  STORED(m_sArrSidePileH); STORED(m_sArrSidePileScw); STORED(m_sArrSidePileSheet); STORED(m_sArrSidePileSlurry);
  STORED(m_sArrScwCore); STORED(m_sArrGroundKind); STORED(m_sArrWire); STORED(m_sArrAnchorWale);
  STORED(m_sArrWeldingSidePile); STORED(m_sArrWeldingWale); STORED(m_sArrWeldingMidPile);
  STORED(m_sArrBoltingStrut); STORED(m_sArrBoltingRaker); STORED(m_sArrBogeoliAnchor); STORED(m_sArrBogeoliStrut);
  STORED(m_sArrBogeoliRaker); STORED(m_sArrBogeoliAngle); STORED(m_sArrUBoltAngle); STORED(m_sArrTMidPile);
  STORED(m_sArrStiffHorBig); STORED(m_sArrStiffHorSmall); STORED(m_sArrStiffVerBig); STORED(m_sArrStiffVerSmall);
  STORED(m_sArrMidPileBracing); STORED(m_sArrSidePileBracing);
  UNSTORED(m_nSelStrut); UNSTORED(m_nSelMidPileStiffner); UNSTORED(m_nSelStrutStiffHor);
  UNSTORED(m_nSelStrutStiffVer); UNSTORED(m_nSelTMidPile); UNSTORED(m_nSelStrutBracing); UNSTORED(m_nSelHwata);
  UNSTORED(m_nSelAnchor); UNSTORED(m_nSelRaker); UNSTORED(m_nSelRakerPile); UNSTORED(m_nSelTieRod);
  UNSTORED(m_nSelRockBolt); UNSTORED(m_nSelSoilNail); UNSTORED(m_nSelBokgong); UNSTORED(m_nSelJuhyeung);
  UNSTORED(m_nSelBearing); UNSTORED(m_nSelPieceBracket); UNSTORED(m_nSelSoilWall); UNSTORED(m_nSelSoilWallMix);
  UNSTORED(m_nSelWelding); UNSTORED(m_nSelBolting); UNSTORED(m_nSelBogeoli); UNSTORED(m_nSelGrouting);
  UNSTORED(m_nSelUBolt); UNSTORED(m_nSelBokBracing); UNSTORED(m_nSelLMidPile); UNSTORED(m_nSelMidPileStiffner2);
  UNSTORED(m_nSelMidPileBracing); UNSTORED(m_nSelSidePileBracing);
  STORED(m_nOption1); STORED(m_nOption2); STORED(m_nOption3); STORED(m_nOption4);
  STORED(m_bCapBeam);
}

void CheckFields(FieldCheck check, const CKsarDBDataStd& a, const CKsarDBDataStd& b)
{
  const Visit v{check, "CKsarDBDataStd"};
  STORED(m_pDBDefault); UNSTORED(m_sArrSoilWallKind); UNSTORED(m_pDoc); UNSTORED(m_nUnitType);
}
// clang-format on


const std::set<std::pair<std::string, std::string>>& ConsultedUnstoredRows()
{
  return Consulted();
}

} // namespace ksar::test
