#pragma once

class ListBar;

// The favourite pages of the main window's listbar, kept in the per-user settings.
namespace Favorite {
// Rebuilds the group "FAVORITEN" from the stored favourites.
void LoadFavorites(ListBar &listBar);
// Stores the favourites.
void SaveFavorites();
}
