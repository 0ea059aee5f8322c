// The entry objects of a document: one object of every library, created in a fixed order, linked to
// each other and deleted in a fixed order. A load builds a second set the same way and swaps it in.
#pragma once

class CKsarCalcStd;
class CKsarDataStd;
class CKsarDBDataStd;
class CKsarDoc;
class CKsarInputStd;
class CKsarOutBMStd;
class CKsarOutDesignStd;
class CKsarOutDrawingOptionStd;
class CKsarOutDrawStd;
class CMeshDataStd;
class COrbentStd;
class CPelmoOptionStd;

// The pointers of one set, under the document's names (the document's own set is its base). Every
// pointer is set by CreateEntryObjects and null again after DeleteEntryObjects.
struct CKsarEntryObjects
{
  CPelmoOptionStd* m_pOptionStd = nullptr;
  CKsarDataStd* m_pDataStd = nullptr;
  CKsarDBDataStd* m_pDBDataStd = nullptr;
  CKsarInputStd* m_pInputStd = nullptr;
  CKsarOutBMStd* m_pOutBMStd = nullptr;
  CKsarOutDrawStd* m_pOutDrawStd = nullptr;
  CKsarCalcStd* m_pCalcStd = nullptr;
  CKsarOutDesignStd* m_pOutDesignStd = nullptr;
  CKsarOutDrawingOptionStd* m_pOutDrawingOptionStd = nullptr;
  COrbentStd* m_pOrbentStd = nullptr;
  CMeshDataStd* m_pMeshDataStd = nullptr;
};

// Creates the objects in their order and wires them for pDoc (nDetailTreeMode for the input
// manager). A constructor that throws deletes what was made and passes the exception on.
void CreateEntryObjects(CKsarEntryObjects& set, CKsarDoc* pDoc, int nDetailTreeMode);
// Deletes the objects in their destruction order and zeroes the pointers. No destructor follows a
// link: the data root goes before the objects that link to it.
void DeleteEntryObjects(CKsarEntryObjects& set);
