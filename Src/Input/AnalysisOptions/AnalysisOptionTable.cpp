// The analysis-option table and the walks over it: root copies, registry defaults, option stream.
#include "AnalysisOptions/AnalysisOptionTable.h"

#include "InputNumber.h"

#include "Root/KsarDataStd.h"

#include "Archive.h"
#include "Profile.h"

namespace
{
using V = CAnalysisOptionValues;
using R = CKsarDataStd;

// The member pointer is a template argument, so each instantiation is an ordinary function whose
// address fits the working slot of a table row. The member's type picks the alternative of
// COptionRef: an int member yields int*, a double member double*, a CString member CString*. A
// member of another type does not compile.
template <auto Member> COptionRef Working(V& v)
{
  return &(v.*Member);
}
// The same for the root side of a row. The reference points into the root itself, so writing
// through it changes the project at once.
template <auto Member> COptionRef Root(R& r)
{
  return &(r.*Member);
}
// A pointer to member cannot name one element of an array, so the index is a second template
// argument. m_dPileSF, for example, is paired with element 2 of m_dSafetyFactor and
// m_dSoilWallDepthSF with element 3.
template <auto Array, int Index> COptionRef RootAt(R& r)
{
  return &(r.*Array)[Index];
}

// clang-format off
const CAnalysisOptionField kFields[] = {
  {"m_nSolver",             "m_nAnalysisProgram",        "SOVER_OPT",            true, &Working<&V::m_nSolver>,             &Root<&R::m_nAnalysisProgram>},
  {"m_strDavorDir",         "m_strDavorPath",            "DAVOR_DIR",            true, &Working<&V::m_strDavorDir>,         &Root<&R::m_strDavorPath>},
  {"m_strExcavDir",         "m_strExcavPath",            "EXCAV_DIR",            true, &Working<&V::m_strExcavDir>,         &Root<&R::m_strExcavPath>},
  {"m_nDesignStandard",     "m_nDesignStandard",         "DESIGN_STANDARD",      true, &Working<&V::m_nDesignStandard>,     &Root<&R::m_nDesignStandard>},
  {"m_nCoffIncrease",       "m_nStressIncreaseMode",     "COFF_INCRESE",         true, &Working<&V::m_nCoffIncrease>,       &Root<&R::m_nStressIncreaseMode>},
  {"m_dCoffIncrease",       "m_dUserStressIncrease",     "COFF_SU_INC",          true, &Working<&V::m_dCoffIncrease>,       &Root<&R::m_dUserStressIncrease>},
  {"m_nCoffDecrease",       "m_nStressDecreaseMode",     "COFF_DECRESE",         true, &Working<&V::m_nCoffDecrease>,       &Root<&R::m_nStressDecreaseMode>},
  {"m_dCoffDecrease",       "m_dUserStressDecrease",     "COFF_SU_DEC",          true, &Working<&V::m_dCoffDecrease>,       &Root<&R::m_dUserStressDecrease>},
  {"m_nAllowStressSteel",   "m_nStrandStressCase",       "ALLOW_STRESS_STEEL",   true, &Working<&V::m_nAllowStressSteel>,   &Root<&R::m_nStrandStressCase>},
  {"m_dFckCompress",        "m_dAllowCoef[0]",           "FCK_COMPRESS",         true, &Working<&V::m_dFckCompress>,        &RootAt<&R::m_dAllowCoef, 0>},
  {"m_dFckShear",           "m_dAllowCoef[1]",           "FCK_SHEAR",            true, &Working<&V::m_dFckShear>,           &RootAt<&R::m_dAllowCoef, 1>},
  {"m_dFyTension",          "m_dAllowCoef[2]",           "FY_TENSION",           true, &Working<&V::m_dFyTension>,          &RootAt<&R::m_dAllowCoef, 2>},
  {"m_dFyCompress",         "m_dAllowCoef[3]",           "FY_COMPRESS",          true, &Working<&V::m_dFyCompress>,         &RootAt<&R::m_dAllowCoef, 3>},
  {"m_nAllowDisplace",      "m_nDisplacementLimitMode",  "ALLOW_DISPLACE",       true, &Working<&V::m_nAllowDisplace>,      &Root<&R::m_nDisplacementLimitMode>},
  {"m_dAllowDisplace",      "m_dUserDisplacementLimit",  "ALLOW_DISPLACE_SU",    true, &Working<&V::m_dAllowDisplace>,      &Root<&R::m_dUserDisplacementLimit>},
  {"m_dAllowSettle",        "m_dSettlementLimit",        "ALLOW_SETTLE",         true, &Working<&V::m_dAllowSettle>,        &Root<&R::m_dSettlementLimit>},
  {"m_dAllowAngle",         "m_dAngularDistortionLimit", "ALLOW_ANGLE",          true, &Working<&V::m_dAllowAngle>,         &Root<&R::m_dAngularDistortionLimit>},
  {"m_nAnchorSF",           "m_nAnchorSafetyCase",       "ANCHOR_SF",            true, &Working<&V::m_nAnchorSF>,           &Root<&R::m_nAnchorSafetyCase>},
  {"m_dAnchorSF",           "m_dUserAnchorSafety",       "ANCHOR_SF_SU",         true, &Working<&V::m_dAnchorSF>,           &Root<&R::m_dUserAnchorSafety>},
  {"m_dRockBoltSF",         "m_dSafetyFactor[0]",        "ROCKBOLT_SF",          true, &Working<&V::m_dRockBoltSF>,         &RootAt<&R::m_dSafetyFactor, 0>},
  {"m_dSoilNailSF",         "m_dSafetyFactor[1]",        "SOILNAIL_SF",          true, &Working<&V::m_dSoilNailSF>,         &RootAt<&R::m_dSafetyFactor, 1>},
  {"m_dPileSF",             "m_dSafetyFactor[2]",        "PILE_SF",              true, &Working<&V::m_dPileSF>,             &RootAt<&R::m_dSafetyFactor, 2>},
  {"m_dHeavingBigSF",       "m_dSafetyFactor[4]",        "HEAVING_BIG_SF",       true, &Working<&V::m_dHeavingBigSF>,       &RootAt<&R::m_dSafetyFactor, 4>},
  {"m_dHeavingSmallSF",     "m_dSafetyFactor[5]",        "HEAVING_SMALL_SF",     true, &Working<&V::m_dHeavingSmallSF>,     &RootAt<&R::m_dSafetyFactor, 5>},
  {"m_dBoilingSFWithLoss",  "m_dSafetyFactor[6]",        "BOILING_SF_OK",        true, &Working<&V::m_dBoilingSFWithLoss>,  &RootAt<&R::m_dSafetyFactor, 6>},
  {"m_dBoilingSFNoLoss",    "m_dSafetyFactor[7]",        "BOILING_SF_NO",        true, &Working<&V::m_dBoilingSFNoLoss>,    &RootAt<&R::m_dSafetyFactor, 7>},
  {"m_dRakerSlideSF",       "m_dSafetyRakerSliding",     "SAFE_FACTOR_HWALDONG", true, &Working<&V::m_dRakerSlideSF>,       &Root<&R::m_dSafetyRakerSliding>},
  {"m_dRakerOverturnSF",    "m_dSafetyRakerOverturning", "SAFE_FACTOR_JEONDO",   true, &Working<&V::m_dRakerOverturnSF>,    &Root<&R::m_dSafetyRakerOverturning>},
  {"m_dRakerBearingSF",     "m_dSafetyRakerBearing",     "SAFE_FACTOR_GIGI",     true, &Working<&V::m_dRakerBearingSF>,     &Root<&R::m_dSafetyRakerBearing>},
  {"m_nJackForceWale",      "m_bAnchorJackingInWale",    "JACKFORCE_WALE",       true, &Working<&V::m_nJackForceWale>,      &Root<&R::m_bAnchorJackingInWale>},
  {"m_nTempLoadStand",      "m_bTemperatureLoad",        "TEMPLOAD_STAND",       true, &Working<&V::m_nTempLoadStand>,      &Root<&R::m_bTemperatureLoad>},
  {"m_dSheetPileZ",         "m_dSheetPileModulusRatio",  "SHEETPILE_Z",          true, &Working<&V::m_dSheetPileZ>,         &Root<&R::m_dSheetPileModulusRatio>},
  {"m_nDigDepthDrain",      "m_nDrainDepthOption",       "DIGDEPTH_DRAIN",       true, &Working<&V::m_nDigDepthDrain>,      &Root<&R::m_nDrainDepthOption>},
  {"m_nCheckHeaving",       "m_nHeavingOption",          "CHECK_HEAVING",        true, &Working<&V::m_nCheckHeaving>,       &Root<&R::m_nHeavingOption>},
  {"m_dSoilWallDepthSF",    "m_dSafetyFactor[3]",        "SOILWALL_DEPTH",       true, &Working<&V::m_dSoilWallDepthSF>,    &RootAt<&R::m_dSafetyFactor, 3>},
  {"m_dDavorDivision",      "m_dDavorDivision",          "DIVISION",             true, &Working<&V::m_dDavorDivision>,      &Root<&R::m_dDavorDivision>},
  {"m_nStrutPlaneAngle",    "m_bStrutPlanAngle",         nullptr,                true, &Working<&V::m_nStrutPlaneAngle>,    &Root<&R::m_bStrutPlanAngle>},
  {"m_dWallEarthPressureFactor", "m_dConcWallPressureFactor", nullptr,           true, &Working<&V::m_dWallEarthPressureFactor>, &Root<&R::m_dConcWallPressureFactor>},
  {"m_nBackAnalysis",       "m_bBackAnalysis",           nullptr,                true, &Working<&V::m_nBackAnalysis>,       &Root<&R::m_bBackAnalysis>},
};
// clang-format on

constexpr int kOptionStreamVersion = 1;

// Copies the value one reference points at into the other (both of one kind by the table).
void CopyValue(const COptionRef& from, const COptionRef& to)
{
  // T is the type behind the source pointer, and std::get asks the target for the same one. A row
  // pairing an int with a double would still compile, but would throw std::bad_variant_access on
  // the first copy, so both accessors of a row must be of one kind.
  std::visit(
      [&](auto* pFrom)
      {
        using T = std::remove_pointer_t<decltype(pFrom)>;
        *std::get<T*>(to) = *pFrom;
      },
      from);
}

// Reads the profile text into the value when it is one of the value's kind.
void ReadProfileValue(const CString& strText, const COptionRef& value)
{
  if (int* const* ppInt = std::get_if<int*>(&value))
  {
    // The parser fills a LONG, so the text goes through a local and the option is assigned only
    // after a successful parse.
    LONG n = 0;
    if (ParseInputInteger(strText, n))
      **ppInt = n;
  }
  else if (double* const* ppDouble = std::get_if<double*>(&value))
    ParseInputNumber(strText, **ppDouble);
  else
    *std::get<CString*>(value) = strText;
}
} // namespace

// The span views the static table, so it stays valid for the whole run and the caller owns
// nothing.
std::span<const CAnalysisOptionField> AnalysisOptionFields()
{
  return kFields;
}

// Copies every row, including those without a registry key, and does not look at bInProject. The
// root is not const because the accessors hand out writable pointers, though it is only read here.
void SetOptionsFromRoot(CAnalysisOptionValues& values, CKsarDataStd& root)
{
  for (const CAnalysisOptionField& field : kFields)
    CopyValue(field.root(root), field.working(values));
}

// The same walk with source and target exchanged. Values go over unconverted and without a range
// check, so whatever the working copy holds is what the project gets.
void SetOptionsToRoot(CAnalysisOptionValues& values, CKsarDataStd& root)
{
  for (const CAnalysisOptionField& field : kFields)
    CopyValue(field.working(values), field.root(root));
}

// The result is gathered with &=, so a refused write does not end the walk: the remaining keys are
// still tried and the caller learns of the failure at the end.
BOOL SaveOptionRegistry(CAnalysisOptionValues& values, int nIsCheck, CProfileStore& profile)
{
  // The flag goes first, so it can already stand at 1 when a later key is refused.
  // LoadOptionRegistry copes with such a partial set because it looks for each key by itself.
  BOOL bWritten = profile.WriteInt(kOptionSection, kOptionIsSave, 1);
  for (const CAnalysisOptionField& field : kFields)
  {
    // The strut angle, the wall earth-pressure factor and the back-analysis choice have no key.
    // They are not part of the defaults, and loading defaults leaves them as they are.
    if (!field.pszKey)
      continue;
    const COptionRef value = field.working(values);
    if (int* const* ppInt = std::get_if<int*>(&value))
      bWritten &= profile.WriteInt(kOptionSection, field.pszKey, **ppInt);
    else if (double* const* ppDouble = std::get_if<double*>(&value))
    {
      // A double is stored as text with at most six significant digits: 0.08 becomes "0.08", 50.0
      // becomes "50" and 1234.5678 would come back as 1234.57.
      CString strText;
      strText.Format("%g", **ppDouble);
      bWritten &= profile.WriteString(kOptionSection, field.pszKey, strText);
    }
    else
      bWritten &= profile.WriteString(kOptionSection, field.pszKey, *std::get<CString*>(value));
  }
  // The check flag belongs to the popup and not to the options, so it has no row in the table and
  // is written by hand.
  bWritten &= profile.WriteInt(kOptionSection, kOptionIsCheck, nIsCheck);
  return bWritten;
}

BOOL LoadOptionRegistry(CAnalysisOptionValues& values, int& nIsCheck, const CProfileStore& profile)
{
  // A missing flag counts as 0, so a profile that never held defaults ends here with the copy and
  // nIsCheck untouched.
  if (profile.GetInt(kOptionSection, kOptionIsSave, 0) == 0)
    return FALSE;
  // The key is looked up before it is read because a text option accepts whatever string it is
  // given: an absent folder key must not reach ReadProfileValue and replace the folder.
  for (const CAnalysisOptionField& field : kFields)
    if (field.pszKey && profile.HasEntry(kOptionSection, field.pszKey))
      ReadProfileValue(profile.GetString(kOptionSection, field.pszKey), field.working(values));
  // The address of nIsCheck converts to a COptionRef holding int*, so the flag is parsed like an
  // integer option and keeps its value when the entry is unreadable.
  if (profile.HasEntry(kOptionSection, kOptionIsCheck))
    ReadProfileValue(profile.GetString(kOptionSection, kOptionIsCheck), &nIsCheck);
  return TRUE;
}

// Version ledger:
// 1  every working value in table order
void SerializeOptions(CArchive& ar, CAnalysisOptionValues& values)
{
  // One function for both directions: the visit supplies the typed pointer, which selects the
  // archive operator for int, double or CString, and the archive's mode decides between writing
  // and reading.
  const auto stream = [&ar](const COptionRef& value)
  {
    std::visit(
        [&ar](auto* p)
        {
          if (ar.IsStoring())
            ar << *p;
          else
            ar >> *p;
        },
        value);
  };
  if (ar.IsStoring())
  {
    // The version comes before the values so that a reader can judge it before it interprets
    // anything else.
    ar << kOptionStreamVersion;
    // Neither names nor kinds are written, so the row order of the table is the file format.
    // Inserting, removing or moving a row shifts every value after it, and files already written
    // would then be misread unless the version is raised and the older layout is still handled.
    for (const CAnalysisOptionField& field : kFields)
      stream(field.working(values));
    return;
  }
  int nVersion = 0;
  ar >> nVersion;
  // Has to come before the first value is read: it throws for a newer version, whose values may
  // not match the rows of this table.
  CheckStoredVersion(ar, nVersion, kOptionStreamVersion, "analysis options");
  // An archive that ends early throws out of the loop below, before the assignment at the end. The
  // half-filled copy is then dropped and the caller's values are whole.
  CAnalysisOptionValues loaded = values;
  for (const CAnalysisOptionField& field : kFields)
    stream(field.working(loaded));
  values = loaded;
}
