#include "app/shell/Favorite.h"

#include "app/shell/ProgramLog.h"
#include "platform/core/Failure.h"
#include "platform/widgets/ListBar.h"

#include <QSettings>
#include <cmath>

namespace {

const QString FavoritesGroup = QStringLiteral("FAVORITEN");

// Slot n: the key of its item in the favourites group and the key of the page's own item, which
// lends its caption and icons. Slots 3 and 4 do not follow "FAV_" plus the page's key.
struct SlotKeys
{
    const char *favKey;
    const char *sourceKey;
};
constexpr SlotKeys Slots[Favorites::SlotCount] = {
    {"FAV_AUSWAHL", "AUSWAHL"},
    {"FAV_SUCHEN_ANALYSE", "SUCHEN_ANALYSE"},
    {"FAV_SUCHEN_EIGENSCHAFTEN", "SUCHEN_MECH_EIGENSCHAFTEN"},
    {"FAV_ANALYSE", "CHEM_ANALYSE"},
    {"FAV_LIEFERFIRMEN", "LIEFERFIRMEN"},
    {"FAV_MECH_EIGENSCHAFTEN", "MECH_EIGENSCHAFTEN"},
    {"FAV_PHYS_EIGENSCHAFTEN", "PHYS_EIGENSCHAFTEN"},
    {"FAV_WBH_EIGENSCHAFTEN", "WBH_EIGENSCHAFTEN"},
    {"FAV_INFO", "INFO"},
    {"FAV_NORMENVERGLEICH", "NORMENVERGLEICH"},
};

QString &defaultFile()
{
    static QString file;
    return file;
}

bool validId(qint32 id) { return id >= 1 && id <= Favorites::SlotCount; }

void checkStatus(const QSettings &settings, const char *what)
{
    if (settings.status() != QSettings::NoError)
        throw Failure(Failure::FileNotFound,
                      QStringLiteral("The favourites in %1 cannot be %2.").arg(settings.fileName(), QLatin1String(what)),
                      QStringLiteral("Favorite"));
}

} // namespace

FavoriteStore::FavoriteStore(const QString &file)
{
    const QString path = file.isEmpty() ? defaultFile() : file;
    if (path.isEmpty())
        m_settings = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quarvik2010"),
                                                 QStringLiteral("Quarvik2010"));
    else
        m_settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
}

void FavoriteStore::setDefaultFile(const QString &file)
{
    defaultFile() = file;
}

FavoriteStore::~FavoriteStore() = default;

QString FavoriteStore::keyOf(int slot)
{
    return QStringLiteral("Favorites/Fav%1").arg(slot, 2, 10, QLatin1Char('0'));
}

QVariant FavoriteStore::value(const QString &key) const
{
    checkStatus(*m_settings, "read");
    return m_settings->value(key);
}

void FavoriteStore::setValue(const QString &key, const QString &value)
{
    m_settings->setValue(key, value);
    m_settings->sync();
    checkStatus(*m_settings, "written");
}

Favorites::Favorites(std::shared_ptr<FavoriteStore> store)
    : m_store(store ? std::move(store) : std::make_shared<FavoriteStore>())
{
    for (int i = 1; i <= SlotCount; ++i)
        m_slots[size_t(i)].Key = QString::fromLatin1(Slots[i - 1].favKey);
}

bool Favorites::storedIsFavorite(const QVariant &stored)
{
    if (!stored.isValid())
        return true;
    bool ok = false;
    const double number = stored.toString().trimmed().toDouble(&ok);
    return ok && std::isfinite(number) && std::round(number) != 0.0;
}

bool Favorites::IsFavorite(qint32 id) const
{
    for (const FavoriteSlot &s : m_slots) {
        if (s.Id == id)
            return true;
    }
    return false;
}

void Favorites::LoadFavorites(ListBar &listBar)
{
    // Everything is read before anything changes: a store that fails half-way changes nothing.
    bool favorite[SlotCount + 1] = {};
    for (int i = 1; i <= SlotCount; ++i)
        favorite[i] = storedIsFavorite(m_store->value(FavoriteStore::keyOf(i)));
    for (int i = 1; i <= SlotCount; ++i)
        m_slots[size_t(i)].Id = favorite[i] ? i : 0;
    m_loaded = true;
    fillGroup(listBar, true);
}

void Favorites::RebuildFavorites(ListBar &listBar)
{
    fillGroup(listBar, false);
}

void Favorites::fillGroup(ListBar &listBar, bool makeCurrent)
{
    ListBarGroup *group = listBar.Group(FavoritesGroup);
    if (!group)
        return;
    group->Clear();
    for (int i = 1; i <= SlotCount; ++i) {
        FavoriteSlot &s = m_slots[size_t(i)];
        if (s.Id == 0) {
            s.Caption.clear();
            continue;
        }
        if (i == 1 && makeCurrent)
            listBar.setCurrentGroup(group);
        addItem(listBar, i);
    }
}

void Favorites::addItem(ListBar &listBar, int id)
{
    ListBarGroup *group = listBar.Group(FavoritesGroup);
    const ListBarItem *source = listBar.Item(QString::fromLatin1(Slots[id - 1].sourceKey));
    if (!group || !source)
        return;
    FavoriteSlot &s = m_slots[size_t(id)];
    s.Caption = source->Text();
    const QString key = s.Key.trimmed();
    if (group->Item(key))
        return;
    ListBarItem *item = group->Add(key, s.Caption.trimmed());
    item->setIconLarge(source->IconLarge());
    item->setIconSmall(source->IconSmall());
}

void Favorites::AddFavorite(ListBar &listBar, qint32 id)
{
    if (!validId(id) || IsFavorite(id))
        return;
    m_slots[size_t(id)].Id = id;
    try {
        addItem(listBar, id);
    } catch (const Failure &) {
        Log::ignored(lcProgram());
    }
}

void Favorites::RemoveFavorite(ListBar &listBar, qint32 id)
{
    if (!validId(id) || m_slots[size_t(id)].Id == 0)
        return;
    m_slots[size_t(id)].Id = 0;
    if (ListBarGroup *group = listBar.Group(FavoritesGroup)) {
        if (group->Item(m_slots[size_t(id)].Key.trimmed()))
            group->Remove(m_slots[size_t(id)].Key.trimmed());
    }
}

void Favorites::SaveFavorites()
{
    if (!m_loaded)
        return;
    for (int i = 1; i <= SlotCount; ++i)
        m_store->setValue(FavoriteStore::keyOf(i), QString::number(m_slots[size_t(i)].Id));
}
