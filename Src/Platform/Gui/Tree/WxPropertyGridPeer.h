// CWxPropertyGridPeer: the realised property grid, a wxPropertyGrid showing the model's categories
// (expanded as the model says) and items: text, number with a spin editor, Boolean as a check box
// where the item asks for it, colour, decimal and list. A value the user changes is the model's
// UserSetValue (which tells the owner); the grid then shows the model's value, so a refused
// entry snaps back.
#pragma once

#include "FrontEnd/PeerRegistry.h"
#include "Grid/WxDeferredSync.h"

#include <memory>

class CXTPPropertyGrid;
class CXTPPropertyGridItem;
class wxKeyEvent;
class wxPGProperty;
class wxPropertyGrid;
class wxPropertyGridEvent;

class CWxPropertyGridPeer : public CWxPeer
{
public:
  CWxPropertyGridPeer(CXTPPropertyGrid& grid, wxWindow* pParent);

protected:
  void OnContentChanged() override;

private:
  wxPropertyGrid* PropertyGrid() const;
  CXTPPropertyGrid& Model() const;
  void Sync();
  void AddItem(CXTPPropertyGridItem& item, wxPGProperty* pParent);
  void OnChanged(wxPropertyGridEvent& event);
  void OnEditorKey(wxKeyEvent& event);

  CWxDeferredSync m_sync{[this] { Sync(); }};
  int m_nProperties = 0; // properties made since the last rebuild, for their unique names
};
