#pragma once

#include <QString>
#include <QVariant>
#include <array>
#include <memory>

class ListBar;
class QSettings;

// Where the favourites are kept between runs: the per-user settings of application "Quarvik2010",
// section "Favorites", one value "Fav01" to "Fav10" per page. Tests hand in a file of their own.
class FavoriteStore
{
public:
    // Empty: the user's own settings.
    explicit FavoriteStore(const QString &file = QString());
    virtual ~FavoriteStore();

    // An invalid value when nothing is stored. Throws Failure when the store cannot be read.
    virtual QVariant value(const QString &key) const;
    // Throws Failure when the store cannot be written.
    virtual void setValue(const QString &key, const QString &value);

    static QString keyOf(int slot);
    // The file a store made without one uses instead of the user's settings (tests); empty: the
    // user's settings again.
    static void setDefaultFile(const QString &file);

private:
    std::unique_ptr<QSettings> m_settings;
};

// One page's entry in the favourites table; slot n stands for the page of view n.
struct FavoriteSlot
{
    QString Caption;
    QString Key;
    qint32 Id = 0;   // the slot number while the page is a favourite, else 0
};

// The favourite pages: the table of ten slots and the listbar group "FAVORITEN" built from it.
// The table is read from the store once, kept in memory while the program runs, and written back
// at the end; a load that did not complete never leads to a write, so it cannot wipe the store.
class Favorites
{
public:
    static constexpr int SlotCount = 10;

    explicit Favorites(std::shared_ptr<FavoriteStore> store = nullptr);

    // Whether a stored value makes its page a favourite: nothing stored does, a number that rounds
    // to 0 or a value that is no number does not.
    static bool storedIsFavorite(const QVariant &stored);

    bool IsFavorite(qint32 id) const;
    // Reads all ten values, then rebuilds the group; with slot 1 a favourite the group becomes the
    // current one. Throws Failure (and leaves the table and the listbar as they were) when the
    // store cannot be read.
    void LoadFavorites(ListBar &listBar);
    // Builds the group again from the table in memory with the captions the listbar now shows
    // (after a change of language); the current group stays.
    void RebuildFavorites(ListBar &listBar);
    // Ids outside 1 to 10 do nothing; so does adding a favourite twice or removing a page that is none.
    void AddFavorite(ListBar &listBar, qint32 id);
    void RemoveFavorite(ListBar &listBar, qint32 id);
    // Writes every slot; nothing when no load completed. Throws Failure when the store cannot be written.
    void SaveFavorites();

    bool loaded() const { return m_loaded; }
    const FavoriteSlot &slot(int id) const { return m_slots.at(size_t(id)); }

private:
    void fillGroup(ListBar &listBar, bool makeCurrent);
    void addItem(ListBar &listBar, int id);

    std::shared_ptr<FavoriteStore> m_store;
    std::array<FavoriteSlot, SlotCount + 1> m_slots;
    bool m_loaded = false;
};
