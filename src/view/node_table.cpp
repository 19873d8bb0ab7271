/*
 * Defines the global node table and two state variables starting at 0.
 */
#include "view/node_table.h"

NodeRecord g_nodes[kNodeTableSize];
int g_nLayoutState = 0;
int g_bBitmapLoaded = 0;
