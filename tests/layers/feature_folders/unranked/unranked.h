// SPDX-License-Identifier: GPL-3.0-or-later
// A folder the check has no rank for.
