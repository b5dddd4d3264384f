#include "app/shell/Favorite.h"

// Favourites are not kept yet: the group stays empty and nothing is stored.
namespace Favorite {
void LoadFavorites(ListBar &) {}
void SaveFavorites() {}
}
