// SPDX-FileCopyrightText: 2026 Brisolt-Software
// SPDX-License-Identifier: GPL-3.0-or-later

// The resources library holds only compiled-in files; this unit gives the library a body.
namespace resources {
int version()
{
    return 1;
}
} // namespace resources
