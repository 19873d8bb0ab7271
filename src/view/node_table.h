// The node table that the view draws and animates, and the two state words of the layout.
// The array index is the node number; a slot is the ordinal of the file line that filled it.
#pragma once

inline constexpr int kNodeTableSize = 100;  // node numbers 0 to 99; record 0 is never visited
// Passes run over slots 0 to L inclusive and L can be 100, so every record has room for
// slot 100 as well.
inline constexpr int kSlotCount = 101;

struct NodeRecord {
  double x;
  double y;
  double packetX[kSlotCount];
  double packetY[kSlotCount];
  double prevX[kSlotCount];
  double prevY[kSlotCount];
  float linkValue[kSlotCount];
  int linkTo[kSlotCount];
  int nextHop[kSlotCount];
};

extern NodeRecord g_nodes[kNodeTableSize];
extern int g_nLayoutState;
extern int g_bBitmapLoaded;
