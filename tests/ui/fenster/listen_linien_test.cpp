// The grid lines of a list box in the four choices of the settings, on a list of rows and on
// a grid of cells, and a later call that replaces them.
#include "ui/fenster/listen_linien.h"

#include "support/listen_linien_pruefung.h"

#include <QApplication>
#include <QTableWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

struct Linien_fall {
    int wagrecht, senkrecht;
    bool zeigt_wagrecht, zeigt_senkrecht;
};
const Linien_fall k_linien_faelle[] = {
    {1, 1, false, false}, {2, 1, true, false}, {1, 2, false, true}, {2, 2, true, true}, {0, 0, false, false},
};

template <class Liste>
void linien_pruefen(Liste* liste)
{
    liste->resize(300, 200);
    liste->show();
    QApplication::processEvents();
    for (const Linien_fall& f : k_linien_faelle) {
        listen_linien::setzen(liste, f.wagrecht, f.senkrecht);
        EXPECT_TRUE(listen_linien_pruefung::zeigt(liste, f.zeigt_wagrecht, f.zeigt_senkrecht))
            << f.wagrecht << "/" << f.senkrecht;
    }
}

TEST(ListenLinien, ZeilenlisteZeigtDieGewaehltenLinien)
{
    QTreeWidget liste;
    liste.setColumnCount(3);
    liste.setRootIsDecorated(false);
    for (int r = 0; r < 4; ++r)
        new QTreeWidgetItem(&liste, {QStringLiteral("Miete"), QStringLiteral("12.50"), QStringLiteral("x")});
    for (int s = 0; s < 3; ++s)
        liste.setColumnWidth(s, 90);
    linien_pruefen(&liste);
}

TEST(ListenLinien, RasterZeigtNurDieGewaehltenLinien)
{
    QTableWidget raster(4, 3);
    for (int r = 0; r < 4; ++r)
        raster.setItem(r, 0, new QTableWidgetItem(QStringLiteral("Januar")));
    linien_pruefen(&raster);
    EXPECT_FALSE(raster.showGrid());
}

} // namespace
