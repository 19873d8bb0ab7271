// SPDX-License-Identifier: GPL-3.0-or-later
int unit() { return 0; }
