// Test helper of the member-database tests: every field of every persistent catalogue class, named
// once, either compared after a reload or required to be on the reviewed list of unstored fields.
// The same list checks that a sample sets every compared field away from its initial value.
#pragma once

#include "StreamBytes.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>

class CDBGroutingSystem;
class CDBMatBeam;
class CDBMatBolt;
class CDBMatOBeam;
class CDBMatPlate;
class CDBMatSheetPile;
class CDBMatWire;
class CKsarDBAnchor;
class CKsarDBBearingBeam;
class CKsarDBBogeoli;
class CKsarDBBokgong;
class CKsarDBBoltingJoint;
class CKsarDBBracing;
class CKsarDBBracket;
class CKsarDBCIP;
class CKsarDBConnectShear;
class CKsarDBDataStd;
class CKsarDBDefault;
class CKsarDBEarthWall;
class CKsarDBGrouting;
class CKsarDBHwata;
class CKsarDBJack;
class CKsarDBMainGirder;
class CKsarDBMidPile;
class CKsarDBMixSoilWallDB;
class CKsarDBPieceBracket;
class CKsarDBPS2Wale;
class CKsarDBRaker;
class CKsarDBRakerPile;
class CKsarDBRetainingWall;
class CKsarDBRockBolt;
class CKsarDBSlurryWall;
class CKsarDBSoilNail;
class CKsarDBStiffener;
class CKsarDBStrut;
class CKsarDBTieRod;
class CKsarDBUBolt;
class CKsarDBWeldingJoint;
class CVolumnBM;

namespace ksar::test {

enum class FieldCheck
{
  Reloaded,    // every stored field of a equals that of b (owned records and lists field by field)
  SetBySample, // every stored field of a differs from that of b, a fresh record
};

// One overload per persistent class of the catalogue. Fields not compared must be on the list.
// clang-format off
void CheckFields(FieldCheck check, const CDBMatBeam& a, const CDBMatBeam& b);
void CheckFields(FieldCheck check, const CDBMatOBeam& a, const CDBMatOBeam& b);
void CheckFields(FieldCheck check, const CDBMatPlate& a, const CDBMatPlate& b);
void CheckFields(FieldCheck check, const CDBMatBolt& a, const CDBMatBolt& b);
void CheckFields(FieldCheck check, const CDBMatWire& a, const CDBMatWire& b);
void CheckFields(FieldCheck check, const CDBMatSheetPile& a, const CDBMatSheetPile& b);
void CheckFields(FieldCheck check, const CVolumnBM& a, const CVolumnBM& b);
void CheckFields(FieldCheck check, const CKsarDBStrut& a, const CKsarDBStrut& b);
void CheckFields(FieldCheck check, const CKsarDBJack& a, const CKsarDBJack& b);
void CheckFields(FieldCheck check, const CKsarDBBracket& a, const CKsarDBBracket& b);
void CheckFields(FieldCheck check, const CKsarDBConnectShear& a, const CKsarDBConnectShear& b);
void CheckFields(FieldCheck check, const CKsarDBHwata& a, const CKsarDBHwata& b);
void CheckFields(FieldCheck check, const CKsarDBStiffener& a, const CKsarDBStiffener& b);
void CheckFields(FieldCheck check, const CKsarDBMidPile& a, const CKsarDBMidPile& b);
void CheckFields(FieldCheck check, const CKsarDBBracing& a, const CKsarDBBracing& b);
void CheckFields(FieldCheck check, const CKsarDBRaker& a, const CKsarDBRaker& b);
void CheckFields(FieldCheck check, const CKsarDBRakerPile& a, const CKsarDBRakerPile& b);
void CheckFields(FieldCheck check, const CKsarDBAnchor& a, const CKsarDBAnchor& b);
void CheckFields(FieldCheck check, const CKsarDBTieRod& a, const CKsarDBTieRod& b);
void CheckFields(FieldCheck check, const CKsarDBRockBolt& a, const CKsarDBRockBolt& b);
void CheckFields(FieldCheck check, const CKsarDBSoilNail& a, const CKsarDBSoilNail& b);
void CheckFields(FieldCheck check, const CKsarDBPS2Wale& a, const CKsarDBPS2Wale& b);
void CheckFields(FieldCheck check, const CKsarDBWeldingJoint& a, const CKsarDBWeldingJoint& b);
void CheckFields(FieldCheck check, const CKsarDBBoltingJoint& a, const CKsarDBBoltingJoint& b);
void CheckFields(FieldCheck check, const CKsarDBBogeoli& a, const CKsarDBBogeoli& b);
void CheckFields(FieldCheck check, const CKsarDBPieceBracket& a, const CKsarDBPieceBracket& b);
void CheckFields(FieldCheck check, const CKsarDBUBolt& a, const CKsarDBUBolt& b);
void CheckFields(FieldCheck check, const CKsarDBMainGirder& a, const CKsarDBMainGirder& b);
void CheckFields(FieldCheck check, const CKsarDBBearingBeam& a, const CKsarDBBearingBeam& b);
void CheckFields(FieldCheck check, const CKsarDBBokgong& a, const CKsarDBBokgong& b);
void CheckFields(FieldCheck check, const CKsarDBEarthWall& a, const CKsarDBEarthWall& b);
void CheckFields(FieldCheck check, const CKsarDBSlurryWall& a, const CKsarDBSlurryWall& b);
void CheckFields(FieldCheck check, const CKsarDBCIP& a, const CKsarDBCIP& b);
void CheckFields(FieldCheck check, const CKsarDBRetainingWall& a, const CKsarDBRetainingWall& b);
void CheckFields(FieldCheck check, const CKsarDBMixSoilWallDB& a, const CKsarDBMixSoilWallDB& b);
void CheckFields(FieldCheck check, const CKsarDBGrouting& a, const CKsarDBGrouting& b);
void CheckFields(FieldCheck check, const CDBGroutingSystem& a, const CDBGroutingSystem& b);
void CheckFields(FieldCheck check, const CKsarDBDefault& a, const CKsarDBDefault& b);
void CheckFields(FieldCheck check, const CKsarDBDataStd& a, const CKsarDBDataStd& b);
// clang-format on

// The (class, field) rows of the list that a check has met as fields it does not compare.
const std::set<std::pair<std::string, std::string>>& ConsultedUnstoredRows();

// Fills a record with fill, checks that the sample sets every stored field, stores it, loads it
// into a fresh record, stores that again (same bytes) and compares every stored field.
template <class T, class Fill>
void ExpectReloadKeepsEveryField(Fill fill)
{
  T sample;
  fill(sample);
  const T fresh;
  CheckFields(FieldCheck::SetBySample, sample, fresh);
  const std::unique_ptr<T> copy = ReloadedCopy(sample);
  CheckFields(FieldCheck::Reloaded, sample, *copy);
}

} // namespace ksar::test
