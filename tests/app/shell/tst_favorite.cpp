#include "app/shell/Favorite.h"
#include "platform/core/Failure.h"
#include "platform/widgets/ListBar.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const char *const SourceKeys[10] = {"AUSWAHL", "SUCHEN_ANALYSE", "SUCHEN_MECH_EIGENSCHAFTEN", "CHEM_ANALYSE",
                                    "LIEFERFIRMEN", "MECH_EIGENSCHAFTEN", "PHYS_EIGENSCHAFTEN",
                                    "WBH_EIGENSCHAFTEN", "INFO", "NORMENVERGLEICH"};
const char *const FavKeys[10] = {"FAV_AUSWAHL", "FAV_SUCHEN_ANALYSE", "FAV_SUCHEN_EIGENSCHAFTEN", "FAV_ANALYSE",
                                 "FAV_LIEFERFIRMEN", "FAV_MECH_EIGENSCHAFTEN", "FAV_PHYS_EIGENSCHAFTEN",
                                 "FAV_WBH_EIGENSCHAFTEN", "FAV_INFO", "FAV_NORMENVERGLEICH"};

// The main window's listbar: the ten pages in two groups and the empty favourites group.
std::unique_ptr<ListBar> makeListBar()
{
    auto bar = std::make_unique<ListBar>();
    ListBarGroup *suchen = bar->AddGroup(QStringLiteral("SUCHEN"), QStringLiteral("Suchen"));
    ListBarGroup *uebersicht = bar->AddGroup(QStringLiteral("UEBERSICHT"), QStringLiteral("Übersicht"));
    bar->AddGroup(QStringLiteral("FAVORITEN"), QStringLiteral("Favoriten"));
    for (int i = 0; i < 10; ++i)
        (i < 3 ? suchen : uebersicht)->Add(QLatin1String(SourceKeys[i]), QStringLiteral("Page %1").arg(i + 1));
    bar->setCurrentGroup(1);
    return bar;
}

QStringList groupKeys(const ListBar &bar)
{
    QStringList keys;
    const ListBarGroup *group = bar.Group(QStringLiteral("FAVORITEN"));
    for (int i = 1; i <= group->Count(); ++i)
        keys << group->Item(i)->Key();
    return keys;
}

QStringList favKeys(std::initializer_list<int> pages)
{
    QStringList keys;
    for (int slot : pages)
        keys << QLatin1String(FavKeys[slot - 1]);
    return keys;
}

// A store that cannot be read from the slot on.
class FailingStore : public FavoriteStore
{
public:
    FailingStore(const QString &file, int failingSlot) : FavoriteStore(file), m_failing(failingSlot) {}
    QVariant value(const QString &key) const override
    {
        if (key == keyOf(m_failing))
            throw Failure(Failure::FileNotFound, QStringLiteral("store unreadable"));
        return FavoriteStore::value(key);
    }

private:
    int m_failing;
};

using Stored = QMap<int, QString>;

} // namespace

class TestFavorite : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_file;

    void store(const Stored &values)
    {
        QSettings s(m_file, QSettings::IniFormat);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            s.setValue(FavoriteStore::keyOf(it.key()), it.value());
    }
    QString storedText(int slot) const
    {
        return QSettings(m_file, QSettings::IniFormat).value(FavoriteStore::keyOf(slot)).toString();
    }
    Favorites make() const { return Favorites(std::make_shared<FavoriteStore>(m_file)); }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_file = m_dir->filePath(QStringLiteral("favorites.ini"));
    }

    void storeKeys()
    {
        QCOMPARE(FavoriteStore::keyOf(1), QStringLiteral("Favorites/Fav01"));
        QCOMPARE(FavoriteStore::keyOf(10), QStringLiteral("Favorites/Fav10"));
    }

    // What the store holds decides the group; a value that is no number only takes its own page out.
    void loading_data()
    {
        QTest::addColumn<Stored>("stored");
        QTest::addColumn<QStringList>("group");
        QTest::addColumn<QString>("currentGroup");
        QTest::addColumn<QStringList>("saved");   // Fav01 to Fav10 after a save
        const QStringList all = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
        QTest::newRow("nothing stored") << Stored() << favKeys({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})
                                        << QStringLiteral("FAVORITEN") << all;
        QTest::newRow("0 for the selection page")
            << Stored{{1, "0"}} << favKeys({2, 3, 4, 5, 6, 7, 8, 9, 10}) << QStringLiteral("SUCHEN")
            << QStringList{"0", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
        QTest::newRow("7 for slot 2") << Stored{{1, "0"}, {2, "7"}, {3, "0"}, {4, "0"}, {5, "0"}, {6, "0"}, {7, "0"},
                                               {8, "0"}, {9, "0"}, {10, "0"}}
                                      << favKeys({2}) << QStringLiteral("SUCHEN")
                                      << QStringList{"0", "2", "0", "0", "0", "0", "0", "0", "0", "0"};
        QTest::newRow("x is no favourite") << Stored{{3, "x"}} << favKeys({1, 2, 4, 5, 6, 7, 8, 9, 10})
                                           << QStringLiteral("FAVORITEN")
                                           << QStringList{"1", "2", "0", "4", "5", "6", "7", "8", "9", "10"};
        QTest::newRow("70000 beyond 16 bits") << Stored{{4, "70000"}} << favKeys({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})
                                              << QStringLiteral("FAVORITEN") << all;
        QTest::newRow("0.4 rounds to 0") << Stored{{5, "0.4"}, {6, " 2 "}} << favKeys({1, 2, 3, 4, 6, 7, 8, 9, 10})
                                         << QStringLiteral("FAVORITEN")
                                         << QStringList{"1", "2", "3", "4", "0", "6", "7", "8", "9", "10"};
    }
    void loading()
    {
        QFETCH(Stored, stored);
        QFETCH(QStringList, group);
        QFETCH(QString, currentGroup);
        QFETCH(QStringList, saved);
        store(stored);
        auto bar = makeListBar();
        Favorites favorites = make();
        favorites.LoadFavorites(*bar);
        QCOMPARE(groupKeys(*bar), group);
        QCOMPARE(bar->CurrentGroup()->Key(), currentGroup);
        favorites.SaveFavorites();
        QStringList written;
        for (int i = 1; i <= 10; ++i)
            written << storedText(i);
        QCOMPARE(written, saved);
    }

    void captionsFollowThePages()
    {
        auto bar = makeListBar();
        Favorites favorites = make();
        favorites.LoadFavorites(*bar);
        QCOMPARE(bar->Item(QStringLiteral("FAV_ANALYSE"))->Text(), QStringLiteral("Page 4"));
        QCOMPARE(favorites.slot(4).Caption, QStringLiteral("Page 4"));
    }

    // Adding and removing twice changes the group once; ids outside 1 to 10 change nothing; an
    // added favourite stands at the end until the next start puts it in page order.
    void addRemoveAndRestart()
    {
        store(Stored{{2, "0"}, {5, "0"}});
        auto bar = makeListBar();
        Favorites favorites = make();
        favorites.LoadFavorites(*bar);
        const QStringList loaded = favKeys({1, 3, 4, 6, 7, 8, 9, 10});
        QCOMPARE(groupKeys(*bar), loaded);

        for (int id : {0, -1, 11, 70000}) {
            favorites.AddFavorite(*bar, id);
            favorites.RemoveFavorite(*bar, id);
        }
        QCOMPARE(groupKeys(*bar), loaded);

        favorites.AddFavorite(*bar, 5);
        favorites.AddFavorite(*bar, 5);
        favorites.AddFavorite(*bar, 2);
        QCOMPARE(groupKeys(*bar), favKeys({1, 3, 4, 6, 7, 8, 9, 10, 5, 2}));
        favorites.RemoveFavorite(*bar, 9);
        favorites.RemoveFavorite(*bar, 9);
        QCOMPARE(groupKeys(*bar), favKeys({1, 3, 4, 6, 7, 8, 10, 5, 2}));
        QVERIFY(!favorites.IsFavorite(9));
        QVERIFY(favorites.IsFavorite(5));
        favorites.SaveFavorites();

        auto next = makeListBar();
        Favorites restarted = make();
        restarted.LoadFavorites(*next);
        QCOMPARE(groupKeys(*next), favKeys({1, 2, 3, 4, 5, 6, 7, 8, 10}));
    }

    // A rebuild (after a change of language) keeps what was added and removed since the start,
    // takes the new captions and leaves the current group alone.
    void rebuildKeepsTheTable()
    {
        auto bar = makeListBar();
        Favorites favorites = make();
        favorites.LoadFavorites(*bar);
        favorites.RemoveFavorite(*bar, 4);
        bar->Item(QStringLiteral("INFO"))->setText(QStringLiteral("Information"));
        bar->setCurrentGroup(QStringLiteral("UEBERSICHT"));
        favorites.RebuildFavorites(*bar);
        QCOMPARE(groupKeys(*bar), favKeys({1, 2, 3, 5, 6, 7, 8, 9, 10}));
        QCOMPARE(bar->Item(QStringLiteral("FAV_INFO"))->Text(), QStringLiteral("Information"));
        QCOMPARE(bar->CurrentGroup()->Key(), QStringLiteral("UEBERSICHT"));
    }

    // A load that fails leaves the listbar as it was and keeps a later save from wiping the store.
    void failedLoadKeepsTheStore()
    {
        store(Stored{{1, "0"}, {2, "0"}, {3, "3"}});
        auto bar = makeListBar();
        bar->Group(QStringLiteral("FAVORITEN"))->Add(QStringLiteral("FAV_INFO"), QStringLiteral("before"));
        Favorites favorites(std::make_shared<FailingStore>(m_file, 7));
        QVERIFY_THROWS_EXCEPTION(Failure, favorites.LoadFavorites(*bar));
        QVERIFY(!favorites.loaded());
        QCOMPARE(groupKeys(*bar), QStringList{QStringLiteral("FAV_INFO")});
        favorites.AddFavorite(*bar, 1);
        favorites.SaveFavorites();
        QCOMPARE(storedText(1), QStringLiteral("0"));
        QCOMPARE(storedText(2), QStringLiteral("0"));
        QCOMPARE(storedText(3), QStringLiteral("3"));
        QCOMPARE(storedText(4), QString());
    }
};

QTEST_MAIN(TestFavorite)
#include "tst_favorite.moc"
